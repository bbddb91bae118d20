#pragma once
/// A careless player: random taps, drags and key presses on whatever is on screen, for endurance runs. After each
/// action it checks that the game still offers a way on: some control a finger could work, within the time a
/// loading screen may take.
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/input/input_events.h"
#include "engine/ui/ui_system.h"
#include "scenes/game/game.h"

namespace play {

class Monkey {
 public:
  /// `frame` runs one frame of the game; `finger` and `key` put events in where the window's would.
  struct Hands {
    std::function<void()> frame;
    std::function<void(std::int64_t id, engine::PointerPhase phase, engine::Vector2 at)> finger;
    std::function<void(const std::string& key, bool down)> key;
  };

  Monkey(Scenes::Game& game, Hands hands) : _game(game), _hands(std::move(hands)) {}

  /// Plays `count` actions from `seed`. The answer is JSON with the actions done, the scenes seen and the controls
  /// tapped, or an error that names the scene with no way on.
  std::string Play(std::uint32_t seed, int count);

 private:
  bool HasWayOn();
  const engine::UiSystem::ControlInfo& PickControl(const std::vector<engine::UiSystem::ControlInfo>& controls,
                                                   std::mt19937& random);
  void RunFrames(int frames);

  Scenes::Game& _game;
  Hands _hands;
  std::int64_t _nextFinger = 1000000;  // apart from the scripted fingers
  std::set<std::string> _scenes;
  std::set<std::string> _tapped;  // names of the controls aimed at, to show how far the run went
};

}  // namespace play
