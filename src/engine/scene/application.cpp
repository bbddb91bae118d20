/*
 * Drives the engine: RunFrame advances the clocks, runs as many fixed steps as the elapsed time
 * covers, then updates, draws and destroys. Components enter the live list when woken, and the
 * loops call them in that order. Destruction is in two stages: a request marks and queues, and
 * FlushDestroyed later tears down what was queued. The Time functions read the current
 * application's clock state, so they throw when there is none.
 */
#include "engine/scene/application.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace engine {
namespace {
Application* g_current = nullptr;

// Runs one component callback and logs a std::exception from it, so that one failing component
// does not stop the loop for the others.
template <class F>
void Guarded(const char* what, Component& c, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error("{} of {} failed: {}", what, c.gameObject().name(), e.what());
  }
}
}  // namespace

Application::Application(ApplicationOptions options)
    : _options(std::move(options)),
      _random(_options.seed),
      _wallClock(_options.simulatedWallClock
                     ? WallClock::Simulated(_options.simulatedUtcTicks, _options.simulatedLocalOffsetSeconds)
                     : WallClock::Real()) {
  if (g_current) throw std::logic_error("only one application may exist at a time");
  // Set before the scene manager is made, so that code run by its construction can already call
  // Current().
  g_current = this;
  if (!_options.contentDir.empty()) Assets::SetContentRoot(_options.contentDir);
  _scenes = std::make_unique<SceneManager>();
}

Application::~Application() {
  _ending = true;
  // Objects go while g_current, the scenes and the modules still exist, because OnDisable and
  // OnDestroy may use them.
  DestroyAll(_scenes->activeScene());
  DestroyAll(_scenes->persistentScene());
  _scenes.reset();
  _routines.Clear();
  // Modules go before process-wide state: they may hold engine resources that the state does not own.
  while (!_modules.empty()) _modules.pop_back();
  Globals::Clear();
  g_current = nullptr;
}

Application& Application::Current() {
  if (!g_current) throw std::logic_error("no application is running");
  return *g_current;
}

bool Application::Exists() { return g_current != nullptr; }

template <class F>
void Application::ForEachLive(F&& f) {
  // Components woken during the loop wait for the next one.
  const std::size_t count = _live.size();
  // Goes by index because a callback may wake components, and the push_back can reallocate the
  // list. Null slots belong to components destroyed since the last compaction.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = _live[i];
    if (c && c->isActiveAndEnabled()) f(*c);
  }
}

void Application::RunPendingStarts() {
  // The size is read again on each pass, so a component woken by another's Start is started in
  // this same call.
  for (std::size_t i = 0; i < _live.size(); ++i) {
    Component* c = _live[i];
    if (c && !c->_started && c->isActiveAndEnabled()) {
      // Set before the call: a Start that throws is not tried again.
      c->_started = true;
      Guarded("Start", *c, [c] { c->Start(); });
    }
  }
}

void Application::FixedStep() {
  // While this is set, Time::deltaTime returns the fixed step, so the same movement code works in
  // FixedUpdate and Update.
  _time.inFixedStep = true;
  RunPendingStarts();
  ForEachLive([](Component& c) { Guarded("FixedUpdate", c, [&c] { c.FixedUpdate(); }); });
  for (auto& m : _modules) m.module->OnFixedStep(_time.fixedDeltaTime);
  _time.fixedTime += _time.fixedDeltaTime;
  _routines.Tick(RoutineRunner::Phase::FixedStep, routineClock());
  _time.inFixedStep = false;
}

void Application::RunFrame(double realDeltaSeconds) {
  realDeltaSeconds = std::max(0.0, realDeltaSeconds);
  ++_time.frameCount;
  _time.unscaledDeltaTime = static_cast<float>(realDeltaSeconds);
  _time.unscaledTime += realDeltaSeconds;
  // The cap limits how many fixed steps a long stall can trigger. Unscaled time and the wall clock
  // still get the full delta.
  const double scaled = std::min<double>(realDeltaSeconds, _time.maximumDeltaTime) * _time.timeScale;
  _time.deltaTime = static_cast<float>(scaled);
  _time.time += scaled;
  _wallClock.Advance(realDeltaSeconds);

  _mainThread.Drain();
  _scenes->Tick();
  for (auto& m : _modules) m.module->OnInput();

  _time.accumulator += scaled;
  // With a step of 0.02 and 0.05 accumulated, two steps run and about 0.01 stays for the next
  // frame, giving an interpolation of about 0.5. A step of zero would never drain the accumulator,
  // hence the second test.
  while (_time.accumulator >= _time.fixedDeltaTime && _time.fixedDeltaTime > 0) {
    _time.accumulator -= _time.fixedDeltaTime;
    FixedStep();
  }
  _time.interpolation =
      _time.fixedDeltaTime > 0 ? static_cast<float>(std::clamp(_time.accumulator / _time.fixedDeltaTime, 0.0, 1.0)) : 0;
  for (auto& m : _modules) m.module->OnFixedStepsDone(_time.interpolation);

  // A short frame may run no fixed step, so new components must also get their Start here, before
  // their first Update.
  RunPendingStarts();
  ForEachLive([](Component& c) { Guarded("Update", c, [&c] { c.Update(); }); });
  _routines.Tick(RoutineRunner::Phase::Frame, routineClock());
  ForEachLive([](Component& c) { Guarded("LateUpdate", c, [&c] { c.LateUpdate(); }); });
  for (auto& m : _modules) m.module->OnDraw(_time.interpolation);
  _routines.Tick(RoutineRunner::Phase::EndOfFrame, routineClock());
  for (auto& m : _modules) m.module->OnFrameEnd();
  // Comes last, so that objects whose destruction was requested during the update are still there
  // for drawing.
  FlushDestroyed();
}

void Application::WakeComponent(Component& c) {
  if (c._awoken) return;
  c._awoken = true;
  _live.push_back(&c);
  Guarded("Awake", c, [&c] { c.Awake(); });
}

void Application::EnableComponent(Component& c) {
  if (c._enabledCalled || c._destroyRequested) return;
  // Pairs OnEnable with OnDisable: neither runs twice in a row, even if the callback itself
  // enables the component again.
  c._enabledCalled = true;
  Guarded("OnEnable", c, [&c] { c.OnEnable(); });
}

void Application::DisableComponent(Component& c) {
  if (!c._enabledCalled) return;
  c._enabledCalled = false;
  Guarded("OnDisable", c, [&c] { c.OnDisable(); });
}

void Application::RequestDestroy(GameObject& go) {
  if (go._destroyRequested) return;
  go._destroyRequested = true;
  scene_detail::HierarchyChanged();
  // The whole subtree is marked at once, so its components can no longer be enabled, though their
  // OnDestroy waits for the flush.
  for (Transform* child : go.transform().children()) RequestDestroy(child->gameObject());
  for (auto& c : go._components) c->_destroyRequested = true;
  _destroyObjects.emplace_back(&go);
}

void Application::RequestDestroy(Component& c) {
  if (c._destroyRequested) return;
  c._destroyRequested = true;
  scene_detail::HierarchyChanged();
  _destroyComponents.emplace_back(&c);
}

void Application::DestroyComponentNow(Component& c) {
  // The order matters to components: OnDisable, then their routines stop, then OnDestroy, which is
  // skipped if Awake was never called.
  DisableComponent(c);
  _routines.StopAll(&c);
  if (c._awoken) Guarded("OnDestroy", c, [&c] { c.OnDestroy(); });
  auto it = std::find(_live.begin(), _live.end(), &c);
  // The slot is emptied, not erased, because a loop over the live list may be running and its
  // indices must stay valid.
  if (it != _live.end()) *it = nullptr;
}

void Application::DestroyNow(GameObject& go) {
  // Children first, so a parent's OnDestroy still sees a consistent world above it.
  while (!go.transform().children().empty()) {
    DestroyNow(go.transform().children().back()->gameObject());
  }
  for (auto& c : go._components) DestroyComponentNow(*c);
  // Detaching takes this object off its parent's child list, which is what lets the parent's loop
  // above come to an end.
  go.transform().Detach();
  // The scene gives up the object here; go must not be used after this.
  if (Scene* s = go._scene) s->Release(go).reset();
}

void Application::FlushDestroyed() {
  // Destroying may request more destruction; repeat until quiet.
  while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
    std::vector<Ref<Component>> components;
    // Swapped out first, so that requests made by callbacks land in the emptied queue for the next
    // round instead of changing the list being walked.
    components.swap(_destroyComponents);
    for (Ref<Component>& ref : components) {
      Component* c = ref.get();
      if (!c || c->_gameObject->_destroyRequested) continue;  // goes with its object
      DestroyComponentNow(*c);
      auto& list = c->_gameObject->_components;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
      scene_detail::HierarchyChanged();
    }
    std::vector<Ref<GameObject>> objects;
    objects.swap(_destroyObjects);
    for (Ref<GameObject>& ref : objects) {
      GameObject* go = ref.get();
      // Only roots of destroyed subtrees: children go with their parent.
      if (!go) continue;
      Transform* parent = go->transform().parent();
      if (parent && parent->gameObject()._destroyRequested) continue;
      DestroyNow(*go);
    }
  }
  std::erase(_live, nullptr);
}

void Application::DestroyAll(Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects()) RequestDestroy(*root);
  FlushDestroyed();
}

float Time::deltaTime() {
  const TimeState& t = Application::Current().time();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return Application::Current().time().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return Application::Current().time().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { Application::Current().time().fixedDeltaTime = seconds; }
double Time::time() { return Application::Current().time().time; }
double Time::unscaledTime() { return Application::Current().time().unscaledTime; }
float Time::timeScale() { return Application::Current().time().timeScale; }
// Negative scales become 0, so game time can stand still but not run backwards.
void Time::SetTimeScale(float scale) { Application::Current().time().timeScale = std::max(0.0F, scale); }
std::uint64_t Time::frameCount() { return Application::Current().time().frameCount; }

}  // namespace engine
