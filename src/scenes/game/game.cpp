#include "scenes/game/game.h"

#include <cstdlib>

#include "engine/audio/audio_module.h"
#include "engine/host/frame_limiter.h"
#include "engine/host/host_module.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_bridge.h"
#include "engine/ui/ui_system.h"
#include "platform/storage/data_folder_lock.h"
#include "scenes/game/scene_catalogue.h"

namespace Scenes {

Game::Game(const Launch::GameOptions& options, Presentation presentation) {
  std::string lockError;
  _lock = platform::DataFolderLock::Acquire(options.dataDir, lockError);
  if (!_lock) throw StartError(lockError);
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

  // Modules take their turns in this order. The renderer comes first so that the window can keep it sized; the
  // window then pumps its events into the input module, which applies them in its own turn, and the screens read
  // them after it. Physics writes interpolated poses before Update, sound follows the listener after LateUpdate,
  // the renderer draws the 3D picture with the screens as its overlay, and the window swaps at the frame's end.
  _renderer = &_app->AddModule<engine::Renderer>(_host->drawableWidth(), _host->drawableHeight());
  _app->AddModule<engine::HostModule>(
      *_host, [this](const engine::InputEvent& e) { _input->HandleEvent(e); }, _renderer);
  _input = &_app->AddModule<engine::Input>();
  engine::UiSystem& ui = _app->AddModule<engine::UiSystem>();
  engine::ConnectToInput(ui, *_input);
  ui.AttachTo(*_renderer);
  _app->AddModule<engine::PhysicsWorld>();
  // Without a window the sound is mixed into memory on the game's own clock, so that it can be recorded.
  engine::AudioModuleOptions audio;
  audio.output = presentation == Presentation::Headless ? engine::AudioOutput::Loopback : engine::AudioOutput::Device;
  audio.followGameClock = presentation == Presentation::Headless;
  _app->AddModule<engine::AudioModule>(audio);

  engine::QualitySettings::SetQualityLevel(_app->config().GetInt("quality"));
  engine::FrameRate::SetTarget(_app->config().GetInt("frameRateCap"));
  RegisterScenes(*_app);
}

Game::~Game() {
  _app.reset();  // everything that draws goes before the GL context
  _host.reset();
  _lock.reset();
}

void Game::Inject(const engine::InputEvent& event) { _input->HandleEvent(event); }

void Game::Start() { _app->scenes().LoadScene(kFirstScene); }

void Game::RunRealtime() { engine::RunRealtime(*_app, *_host); }

}  // namespace Scenes
