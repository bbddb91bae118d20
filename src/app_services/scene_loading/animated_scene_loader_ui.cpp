/*
 * Runs a scene change behind a full-screen loading screen. SceneLoader hands a request to the
 * single screen object, which is built from its template when needed; the screen takes on the look
 * and starts one of two routines. Both follow the same path: animate in, load, run the caller's
 * callback, animate out, destroy the screen. The routines write _currentPercent, and LateUpdate
 * carries it to the bar. The load by name copies raw progress, while the load by reference eases
 * the bar and can wait for a condition before the screen goes away.
 */
#include "app_services/scene_loading/animated_scene_loader_ui.h"

#include <cmath>

#include "app_services/scene_loading/loading_pictures.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"

namespace SceneLoading {

AnimatedSceneLoader_UI& AnimatedSceneLoader_UI::Instance() {
  return engine::Instance<AnimatedSceneLoader_UI>([]() -> AnimatedSceneLoader_UI& {
    const std::string& name = UIShared::UIResources::Instance().animatedSceneLoader;
    // The template is registered on first need only; a template already registered under this name
    // is used as it is. Its root must carry this component, since the result of GetComponent is
    // dereferenced unchecked.
    if (!engine::Templates::Has(name)) {
      engine::Templates::Register({name, [](engine::GameObject& root) { BuildScreen(root); }});
    }
    return *engine::Templates::Instantiate(name).GetComponent<AnimatedSceneLoader_UI>();
  });
}

// The screen has to outlive the old scene, because its own routine performs the change. No scene
// unload removes it, so both routines end by destroying the object themselves.
void AnimatedSceneLoader_UI::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AnimatedSceneLoader_UI::AnimateSceneLoading(const std::string& targetSceneName,
                                                 const LoadingScreenAppearance& loadingScreenAppearance,
                                                 std::function<void()> onSceneLoaded) {
  SetAppearance(loadingScreenAppearance);
  StartRoutine(LoadByName(targetSceneName, std::move(onSceneLoaded)));
}

void AnimatedSceneLoader_UI::AnimateSceneLoading(const SceneReference& targetScene,
                                                 const LoadingScreenAppearance& loadingScreenAppearance,
                                                 std::function<void()> onSceneLoaded,
                                                 std::function<bool()> dissolveCondition) {
  SetAppearance(loadingScreenAppearance);
  StartRoutine(LoadByReference(targetScene, std::move(onSceneLoaded), std::move(dissolveCondition)));
}

void AnimatedSceneLoader_UI::SetAppearance(const LoadingScreenAppearance& appearance) {
  // Each part is optional: a screen without one of these references still loads, just without
  // showing that part.
  if (backgroundImage)
    LoadingPictures::Show(*backgroundImage, appearance.BackgroundSprite(), appearance.specificGradient);
  if (titleText) titleText->SetText(appearance.title);
  if (descriptionText) descriptionText->SetText(appearance.description);
  if (splitLineGradient) {
    splitLineGradient->color = {1, 1, 1, 1};
    // The last flag is false to run the colours across the line; the loading pictures pass true
    // for a wash from top to bottom.
    splitLineGradient->gradient = {true, appearance.specificGradient.from, appearance.specificGradient.to, false};
  }
}

void AnimatedSceneLoader_UI::ResetSceneLoadingProgressBar() {
  _fillSpeed = 0;
  _maxValue = 100;
  _currentPercent = 0;
}

void AnimatedSceneLoader_UI::LateUpdate() {
  // The bar takes a fraction: 45 of 100 becomes 0.45. A maximum of zero gives 0 instead of a
  // division by zero.
  if (sceneLoadingProgressBar) sceneLoadingProgressBar->SetValue(_maxValue > 0 ? _currentPercent / _maxValue : 0);
}

// Waits until the animator reports the state, then for the state's length in real time, so a
// paused game clock does not hold the screen. Call Play with the same name first: a state that is
// never entered keeps this waiting. Without an animator it ends at once and the load goes on
// unanimated.
engine::Routine AnimatedSceneLoader_UI::WaitForAnimatorState(std::string state) {
  if (!animator) co_return;
  while (animator->currentStateName() != state) co_await engine::NextFrame();
  co_await engine::WaitForSecondsRealtime(animator->currentStateLength());
}

// An exception derived from std::exception is logged and swallowed here, so that a failing
// callback cannot stop the routine before it removes the screen.
void AnimatedSceneLoader_UI::InvokeLoaded(const std::function<void()>& onSceneLoaded) {
  if (!onSceneLoaded) return;
  try {
    onSceneLoaded();
  } catch (const std::exception& e) {
    engine::Log::Info("scene loaded callback failed: {}", e.what());
  }
}

namespace {
/// How much of the scene is ready, 0..1; activation waiting counts as ready.
float PercentComplete(const engine::AsyncOperation& op) {
  // Progress stops at 0.9 while activation is held back, so it is rescaled: 0.45 gives 0.5 and 0.9
  // gives 1. The cap keeps values above 0.9 from passing 1.
  return op.isDone() ? 1.0F : std::min(1.0F, op.progress() / 0.9F);
}
}  // namespace

// The bar moves in two stages: up to about 90 while the scene loads, then to 100 once it is
// active. The arguments are taken by value because the routine outlives the call that started it.
engine::Routine AnimatedSceneLoader_UI::LoadByReference(SceneReference targetScene, std::function<void()> onSceneLoaded,
                                                        std::function<bool()> dissolveCondition) {
  ResetSceneLoadingProgressBar();
  if (animator) animator->Play(FrowardAnimationName);
  // The load starts only after the screen has fully come in, so the change of scene happens out of
  // sight.
  co_await WaitForAnimatorState(FrowardAnimationName);

  std::shared_ptr<engine::AsyncOperation> load =
      engine::Application::Current().scenes().LoadSceneAsync(targetScene.sceneName);
  // With no load handle the routine ends without the callback and without the closing animation.
  if (!load) {
    // An unknown scene never loads; the screen must not hold the game for ever.
    engine::Destroy(gameObject());
    co_return;
  }
  // Holding activation back keeps the old scene in place until the bar has come close to 90; it is
  // released below.
  load->allowSceneActivation = false;
  while (PercentComplete(*load) < 1 && !load->isDone()) {
    // The goal stays 10 below the real progress to leave room for activation: half ready gives a
    // goal of 40. Each frame covers a share of the gap equal to the frame time, so a 0.02 s frame
    // moves the bar from 0 to 0.8.
    _currentPercent = engine::Lerp(_currentPercent, PercentComplete(*load) * 100 - 10, engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  // Easing closes a share of the gap each frame and may never land exactly on 90, so being within
  // 1 is enough. This also lets the bar catch up after a fast load.
  while (std::abs(_currentPercent - 90) > 1) {
    _currentPercent = engine::Lerp(_currentPercent, 90, 2 * engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  load->allowSceneActivation = true;
  while (!load->isDone()) co_await engine::NextFrame();

  // Made after activation so that the object belongs to the new scene. It keeps a share of the
  // handle after this routine has ended, until that scene is unloaded.
  engine::CreateGameObject("AutoRelease").AddComponent<AutoReleaseHandle>().handle = load;

  while (std::abs(_currentPercent - 100) > 1) {
    _currentPercent = engine::Lerp(_currentPercent, 100, 3 * engine::Time::deltaTime());
    co_await engine::NextFrame();
  }
  // The loop stops up to 1 short, so the bar is set to exactly full before it is shown for one
  // real second.
  _currentPercent = 100;
  co_await engine::WaitForSecondsRealtime(1);

  // The callback runs while the screen still covers the new scene, and before the condition is
  // first asked, so it can start the work that the condition waits for.
  InvokeLoaded(onSceneLoaded);
  // Asked once per frame; the screen stays up for as long as it returns false. Without a condition
  // the screen leaves straight away.
  if (dissolveCondition) {
    while (!dissolveCondition()) co_await engine::NextFrame();
  }
  if (animator) animator->Play(BackwardAnimationName);
  co_await WaitForAnimatorState(BackwardAnimationName);
  engine::Destroy(gameObject());
}

// The simpler load: no easing, no pause at a full bar and no condition to wait for. The scene is
// activated as soon as it is ready.
engine::Routine AnimatedSceneLoader_UI::LoadByName(std::string targetSceneName, std::function<void()> onSceneLoaded) {
  co_await engine::NextFrame();
  ResetSceneLoadingProgressBar();
  if (animator) animator->Play(FrowardAnimationName);
  co_await WaitForAnimatorState(FrowardAnimationName);

  std::shared_ptr<engine::AsyncOperation> load =
      engine::Application::Current().scenes().LoadSceneAsync(targetSceneName);
  if (!load) {
    engine::Destroy(gameObject());
    co_return;
  }
  load->allowSceneActivation = false;
  // Cleared for this load so that the branch below can release activation once.
  readyToTransition = false;
  while (!load->isDone()) {
    // Below 0.9 the bar shows raw progress, so 0.45 gives 45. On reaching 0.9 it jumps to 100 and
    // activation is released; later passes only wait for the load to finish.
    if (load->progress() < 0.9F) {
      _currentPercent = load->progress() * 100;
      co_await engine::NextFrame();
    } else if (!readyToTransition) {
      readyToTransition = true;
      _currentPercent = 100;
      load->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }
  InvokeLoaded(onSceneLoaded);
  if (animator) animator->Play(BackwardAnimationName);
  co_await WaitForAnimatorState(BackwardAnimationName);
  engine::Destroy(gameObject());
}

// The callback may be null, in which case InvokeLoaded skips it.
void SceneLoader::LoadSceneAnimated(const std::string& targetSceneName,
                                    const LoadingScreenAppearance& loadingScreenAppearance,
                                    std::function<void()> onSceneLoaded) {
  AnimatedSceneLoader_UI::Instance().AnimateSceneLoading(targetSceneName, loadingScreenAppearance,
                                                         std::move(onSceneLoaded));
}

void SceneLoader::LoadSceneAnimated(const SceneReference& targetScene,
                                    const LoadingScreenAppearance& loadingScreenAppearance,
                                    std::function<void()> onSceneLoaded, std::function<bool()> dissolveCondition) {
  AnimatedSceneLoader_UI::Instance().AnimateSceneLoading(targetScene, loadingScreenAppearance, std::move(onSceneLoaded),
                                                         std::move(dissolveCondition));
}

// The picture is chosen anew on each activation, so a look with useRandom can show a different one
// each time.
void ServicesInitializationDynamicBackground::OnEnable() {
  if (backgroundImage) {
    LoadingPictures::Show(*backgroundImage, loadingScreenAppearance.BackgroundSprite(),
                          loadingScreenAppearance.specificGradient);
  }
}

}  // namespace SceneLoading
