#include "scenes/game/game.h"

#include <cstdlib>

#include "engine/audio/audio_module.h"
#include "engine/host/frame_limiter.h"
#include "engine/host/host_module.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "scenes/game/scene_catalogue.h"

namespace Scenes {

Game::Game(const Launch::GameOptions& options, Presentation presentation) {
  if (presentation == Presentation::Headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::HostOptions hostOptions;
  hostOptions.width = options.width;
  hostOptions.height = options.height;
  hostOptions.fullscreen = options.fullscreen && presentation == Presentation::Window;
  _host = std::make_unique<engine::Host>(hostOptions);

  engine::ApplicationOptions appOptions;
  appOptions.dataDir = options.dataDir;
  appOptions.contentDir = options.contentDir;
  appOptions.config = options.config;
  appOptions.seed = presentation == Presentation::Headless ? 1 : static_cast<std::uint64_t>(std::random_device{}());
  _app = std::make_unique<engine::Application>(std::move(appOptions));

  // Modules take their turns in this order: the window pumps events into the input module, physics steps, sound
  // follows the listener after LateUpdate, the renderer draws (the UI as its overlay), and the window swaps last.
  _input = &_app->AddModule<engine::Input>();
  engine::Input* input = _input;
  _renderer = &_app->AddModule<engine::Renderer>(_host->drawableWidth(), _host->drawableHeight());
  _app->AddModule<engine::PhysicsWorld>();
  engine::AudioModuleOptions audio;
  audio.output = presentation == Presentation::Headless ? engine::AudioOutput::None : engine::AudioOutput::Device;
  _app->AddModule<engine::AudioModule>(audio);
  _app->AddModule<engine::HostModule>(
      *_host, [input](const engine::InputEvent& e) { input->HandleEvent(e); }, _renderer);

  engine::QualitySettings::SetQualityLevel(_app->config().GetInt("quality"));
  engine::FrameRate::SetTarget(_app->config().GetInt("frameRateCap"));
  RegisterScenes(*_app);
}

Game::~Game() {
  _app.reset();  // everything that draws goes before the GL context
  _host.reset();
}

void Game::Start() { _app->scenes().LoadScene(kFirstScene); }

void Game::RunRealtime() { engine::RunRealtime(*_app, *_host); }

}  // namespace Scenes
