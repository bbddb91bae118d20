// zarvo-play: the whole game without a window, played from commands through the path a finger takes.
//
// With the simulated clock, frames run only while a command plays. With --realtime the game goes on between
// commands too, at 60 frames a second of real time, as it does on screen: a copy that waits for its script's next
// line keeps up with an online session instead of dropping out of it.
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "play/command.h"
#include "play/player.h"
#include "scenes/game/game.h"
#include "scenes/launch/command_line.h"

namespace {

/// Standard input read on a thread of its own, so that the game can run frames while no line has come.
class LineReader {
 public:
  LineReader() : _state(std::make_shared<State>()) {
    // Detached: at the end the thread may still be blocked reading a terminal, and the process ends it.
    std::thread([state = _state] {
      std::string line;
      while (std::getline(std::cin, line)) {
        const std::lock_guard lock(state->mutex);
        state->lines.push_back(std::move(line));
      }
      const std::lock_guard lock(state->mutex);
      state->ended = true;
    }).detach();
  }

  /// The next line if one has come; none with `ended` set once the input is over.
  std::optional<std::string> TryNext(bool& ended) {
    const std::lock_guard lock(_state->mutex);
    ended = false;
    if (!_state->lines.empty()) {
      std::string line = std::move(_state->lines.front());
      _state->lines.pop_front();
      return line;
    }
    ended = _state->ended;
    return std::nullopt;
  }

 private:
  struct State {
    std::mutex mutex;
    std::deque<std::string> lines;
    bool ended = false;
  };
  std::shared_ptr<State> _state;
};

}  // namespace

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
    // A file's lines are all there; standard input in real time is waited for with frames running.
    std::optional<LineReader> reader;
    if (options.realtime && !fromFile) reader.emplace();
    auto next = [&](std::string& line) {
      if (!reader) return static_cast<bool>(std::getline(in, line));
      while (!game.app().quitRequested()) {
        bool ended = false;
        if (std::optional<std::string> got = reader->TryNext(ended)) {
          line = std::move(*got);
          return true;
        }
        if (ended) return false;
        player.Idle();
      }
      return false;
    };
    std::string line;
    while (next(line)) {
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
