#pragma once
/// The application: owns the scenes, the clock, randomness, the main-thread queue, the routines and the engine's
/// modules, and runs frames. There is one at a time; ending it clears all process-wide state, so a test restarts
/// the game by making a new application on the same data folder.
///
/// A frame: main-thread queue and scene loads, input, 0..n physics steps (components' FixedUpdate, then the modules'
/// fixed step: wheels, solver, collision reports), the modules' after-steps turn (interpolated poses), Update,
/// routines, LateUpdate, draw, end-of-frame routines, deferred destruction.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/config.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/scene.h"

namespace engine {

/// An engine part that takes its turn in each frame (physics, drawing, sound, input, the window).
class Module {
 public:
  virtual ~Module() = default;
  /// Start of a frame: read devices.
  virtual void OnInput() {}
  /// After the components' FixedUpdate in each physics step, with the step length in seconds.
  virtual void OnFixedStep(float /*dt*/) {}
  /// After the frame's physics steps (there may have been none) and before Update; `interpolation` is how far (0..1)
  /// the clock is between the last physics step and the next.
  virtual void OnFixedStepsDone(float /*interpolation*/) {}
  /// After LateUpdate; `interpolation` is how far (0..1) the clock is between the last physics step and the next.
  virtual void OnDraw(float /*interpolation*/) {}
  /// After the end-of-frame routines.
  virtual void OnFrameEnd() {}
};

struct TimeState {
  double time = 0;                // scaled seconds since start
  double unscaledTime = 0;        // real seconds since start
  float deltaTime = 0;            // scaled seconds of this frame
  float unscaledDeltaTime = 0;    // real seconds of this frame
  float fixedDeltaTime = 0.02F;   // physics step length, scaled seconds
  double fixedTime = 0;           // scaled time of the last physics step
  float timeScale = 1;            // 0 stops scaled time
  float maximumDeltaTime = 0.1F;  // longest scaled frame the physics catches up on
  float interpolation = 0;        // 0..1 between the last two physics steps
  std::uint64_t frameCount = 0;
  bool inFixedStep = false;
  double accumulator = 0;
};

struct ApplicationOptions {
  std::filesystem::path dataDir;     // where saves, photos and logs go
  std::filesystem::path contentDir;  // authored data
  std::uint64_t seed = 1;
  bool simulatedWallClock = false;
  std::int64_t simulatedUtcTicks = 0;
  std::int64_t simulatedLocalOffsetSeconds = 0;
  std::string version = ZARVO_VERSION;  // the project version of the build
  Config config;
};

class Application {
 public:
  explicit Application(ApplicationOptions options);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  static Application& Current();
  static bool Exists();

  const ApplicationOptions& options() const { return _options; }
  const Config& config() const { return _options.config; }
  const std::filesystem::path& dataDir() const { return _options.dataDir; }
  const std::string& version() const { return _options.version; }

  TimeState& time() { return _time; }
  Random& random() { return _random; }
  WallClock& wallClock() { return _wallClock; }
  MainThreadQueue& mainThread() { return _mainThread; }
  RoutineRunner& routines() { return _routines; }
  SceneManager& scenes() { return *_scenes; }
  RoutineRunner::Clock routineClock() const { return {_time.time, _time.unscaledTime, _time.frameCount}; }

  /// Adds a module; modules take their turns in the order they were added.
  template <class M, class... A>
  M& AddModule(A&&... args) {
    auto owned = std::make_unique<M>(std::forward<A>(args)...);
    M& ref = *owned;
    _modules.push_back({typeid(M), std::move(owned)});
    return ref;
  }
  template <class M>
  M* GetModule() const {
    for (const auto& m : _modules) {
      if (auto* t = dynamic_cast<M*>(m.module.get())) return t;
    }
    return nullptr;
  }

  /// Runs one frame that took `realDeltaSeconds` of real time.
  void RunFrame(double realDeltaSeconds);

  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }

  // Life-cycle plumbing for the scene; not for game code.
  void WakeComponent(Component& c);
  void EnableComponent(Component& c);
  void DisableComponent(Component& c);
  void RequestDestroy(GameObject& go);
  void RequestDestroy(Component& c);
  /// Destroys everything requested so far (end of frame; also when a scene unloads).
  void FlushDestroyed();
  /// Destroys a whole scene's objects at once (scene unload, application end).
  void DestroyAll(Scene& scene);

 private:
  void RunPendingStarts();
  void FixedStep();
  template <class F>
  void ForEachLive(F&& f);
  void DestroyNow(GameObject& go);
  void DestroyComponentNow(Component& c);

  ApplicationOptions _options;
  TimeState _time;
  Random _random;
  WallClock _wallClock;
  MainThreadQueue _mainThread;
  RoutineRunner _routines;
  std::unique_ptr<SceneManager> _scenes;
  struct ModuleEntry {
    std::type_index type;
    std::unique_ptr<Module> module;
  };
  std::vector<ModuleEntry> _modules;
  std::vector<Component*> _live;  // awoken components, in wake order
  std::vector<Ref<GameObject>> _destroyObjects;
  std::vector<Ref<Component>> _destroyComponents;
  bool _quitRequested = false;
  bool _ending = false;
};

/// The frame clock, as components read it. Inside a physics step deltaTime is the step length.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static double time();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::uint64_t frameCount();
};

}  // namespace engine
