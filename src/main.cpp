// zarvo: the game in a desktop window that stands in for a phone.
#include <cstdio>

#include "engine/core/log.h"
#include "scenes/game/game.h"
#include "scenes/launch/command_line.h"

int main(int argc, char** argv) {
  Launch::ParseResult parsed = Launch::ParseCommandLine(argc, argv, "zarvo", false);
  if (!parsed.options) return parsed.exitCode;
  try {
    Scenes::Game game(*parsed.options, Scenes::Presentation::Window);
    game.Start();
    game.RunRealtime();
  } catch (const Scenes::StartError& e) {
    std::fprintf(stderr, "zarvo: %s\n", e.what());
    return 1;
  } catch (const engine::HostError& e) {
    std::fprintf(stderr, "zarvo: %s\n", e.what());
    return 1;
  }
  return 0;
}
