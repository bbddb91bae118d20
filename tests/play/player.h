#pragma once
/// Plays the game from commands through the path a finger takes: events go in where the window's would, and
/// answers come from what is on screen. One line out per command: "ok", "error: why", or JSON for `dump`.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "play/command.h"
#include "play/wav_file.h"
#include "scenes/game/game.h"

namespace play {

class Player {
 public:
  Player(Scenes::Game& game, bool realtime);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// Runs one command and returns its answer line; a routine that the engine refused meanwhile makes it an error.
  std::string Run(const Command& command);
  /// Runs one frame while no command is waiting: in real time the game goes on between commands.
  void Idle() { Frame(); }

  /// What `dump` adds beyond the screen (credits, cars): filled in by whoever knows the game's state.
  using DumpExtension = std::function<void(std::string& json)>;

 private:
  std::string Play(const Command& command);
  void Frame();
  void RunFor(double seconds);
  /// The control or text a target names, if it is on screen now; `why` says what is wrong otherwise.
  engine::GameObject* Resolve(const Target& target, std::string& why, bool mustBeTappable);
  void Finger(std::int64_t id, engine::PointerPhase phase, engine::Vector2 at);
  nlohmann::json State();
  std::string Dump();
  std::string Expect(const Command& c);
  /// Moves a finger from `from` by `delta` in even steps, a frame each.
  void Slide(std::int64_t finger, engine::Vector2 from, engine::Vector2 delta);
  /// `record FILE` starts writing what the game sounds like from now on; an empty file stops it.
  std::string Record(const std::string& path);

  /// Routines the engine refused since the last command: what waited on them never happens, so the command fails.
  void NoteLogLine(engine::LogLevel level, std::string_view line);
  std::mutex _refusedMutex;
  std::vector<std::string> _refusedRoutines;

  Scenes::Game& _game;
  bool _realtime;
  double _lastFrame = 0;
  struct HeldFinger {
    std::int64_t id = 0;
    engine::Vector2 at{0};  // where it is on the screen now
  };
  std::map<std::string, HeldFinger> _held;  // pressed targets and their fingers
  std::int64_t _nextFinger = 1;
  std::vector<std::string> _openedLinks;  // links the game asked the host to open, in order
  std::unique_ptr<WavWriter> _recording;
};

}  // namespace play
