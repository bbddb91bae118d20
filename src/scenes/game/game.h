#pragma once
/// The whole game on one application: the window (or an offscreen surface), the engine's modules in the order they
/// take their turns, and the game's scenes and templates. Made by the `zarvo` executable and by the headless player.
#include <memory>
#include <stdexcept>

#include "engine/host/host.h"
#include "engine/scene/application.h"
#include "scenes/launch/command_line.h"

namespace engine {
class Renderer;
class Input;
class PhysicsWorld;
class AudioModule;
}  // namespace engine

namespace platform {
class DataFolderLock;
}

namespace Scenes {

/// The game cannot start; what() is one line for the player.
class StartError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Presentation {
  Window,    // a real window with sound: the game as a player runs it
  Headless,  // offscreen drawing, sound mixed into memory, for the headless player and tests
};

class Game {
 public:
  /// Throws StartError when another game holds the data folder, engine::HostError when there is no display or no
  /// OpenGL ES 3.0.
  Game(const Launch::GameOptions& options, Presentation presentation);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  engine::Application& app() { return *_app; }
  engine::Host& host() { return *_host; }
  engine::Renderer& renderer() { return *_renderer; }
  engine::Input& input() { return *_input; }

  /// Hands a device event to the game as the window would.
  void Inject(const engine::InputEvent& event);

  /// Loads the first scene.
  void Start();
  /// Runs in real time until the window closes or the game quits.
  void RunRealtime();

 private:
  std::unique_ptr<platform::DataFolderLock> _lock;
  std::unique_ptr<engine::Host> _host;
  std::unique_ptr<engine::Application> _app;
  engine::Renderer* _renderer = nullptr;
  engine::Input* _input = nullptr;
};

}  // namespace Scenes
