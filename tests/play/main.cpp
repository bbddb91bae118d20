// zarvo-play: the whole game without a window, played from commands through the input path a finger takes.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "play/command.h"
#include "play/player.h"
#include "scenes/game/game.h"
#include "scenes/launch/command_line.h"

int main(int argc, char** argv) {
  Launch::ParseResult parsed = Launch::ParseCommandLine(argc, argv, "zarvo-play", true);
  if (!parsed.options) return parsed.exitCode;
  const Launch::GameOptions& options = *parsed.options;
  const bool fromFile = options.script != "-";
  std::ifstream file;
  if (fromFile) {
    file.open(options.script);
    if (!file) {
      std::fprintf(stderr, "zarvo-play: cannot open %s\n", options.script.c_str());
      return 2;
    }
  }
  std::istream& in = fromFile ? static_cast<std::istream&>(file) : std::cin;
  try {
    Scenes::Game game(options, Scenes::Presentation::Headless);
    game.Start();
    play::Player player(game, options.realtime);
    std::string line;
    while (std::getline(in, line)) {
      const play::ParsedLine parsed = play::ParseCommand(line);
      std::string answer;
      if (parsed.command) {
        answer = player.Run(*parsed.command);
      } else if (!parsed.error.empty()) {
        answer = "error: " + parsed.error;
      } else {
        continue;
      }
      std::cout << answer << std::endl;
      if (fromFile && answer.rfind("error:", 0) == 0) return 1;
      if (game.app().quitRequested()) break;
    }
  } catch (const Scenes::StartError& e) {
    std::fprintf(stderr, "zarvo-play: %s\n", e.what());
    return 1;
  } catch (const engine::HostError& e) {
    std::fprintf(stderr, "zarvo-play: %s\n", e.what());
    return 1;
  }
  return 0;
}
