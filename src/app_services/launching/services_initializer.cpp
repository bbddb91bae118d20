/*
 * Runs the start-up as a single coroutine launched from Start. Two values carry the progress:
 * _initializationProgress is the real total from 0 to 1, while _bar holds the shown percentage,
 * which chases that total a little each frame. Awake keeps the object alive across the scene
 * change, so the same coroutine can fade the screen out over the new scene before it destroys its
 * own object.
 */
#include "app_services/launching/services_initializer.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"

namespace Initialization {
namespace {
// The two shares add up to 1 and must be changed together. With three stages each is worth 0.3,
// and a scene load at 0.5 adds 0.05.
constexpr float kStagesShare = 0.9F;
constexpr float kLoadShare = 0.1F;
constexpr float kActivationProgress = 0.9F;
constexpr float kFinalFillRate = 5;
}  // namespace

void ServicesInitializer::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void ServicesInitializer::Start() { StartRoutine(RunStages()); }

void ServicesInitializer::SetBar(float percent) {
  _bar.currentPercent = percent;
  if (initializationProgressBar) initializationProgressBar->SetValue(_bar.maximum > 0 ? percent / _bar.maximum : 0);
}

void ServicesInitializer::SmoothBarTowards(float targetPercent, float rate) {
  // Covers a fraction of the remaining gap, so the bar slows as it gets closer. At 60 frames a
  // second and a rate of 0.4 that is about 0.7% of the gap per frame, which is why RunStages has
  // to set 100 itself at the end.
  SetBar(engine::Lerp(_bar.currentPercent, targetPercent, engine::Time::deltaTime() * rate));
}

void ServicesInitializer::SetStatusText(const std::string& text) {
  _statusText = text;
  if (initializationStatusText) initializationStatusText->SetText(text);
}

bool ServicesInitializer::PlayAnimation(const char* stateName) {
  if (!animator) return false;
  animator->Play(stateName);
  return true;
}

bool ServicesInitializer::AnimationIsPlaying(const char* stateName) const {
  return animator && animator->currentStateName() == stateName;
}

engine::Routine ServicesInitializer::RunStages() {
  co_await engine::EndOfFrame();
  _bar = {0, 0, 100};
  SetBar(0);
  _initializationProgress = 0;
  const float divider =
      initializationStages.empty() ? 0 : kStagesShare / static_cast<float>(initializationStages.size());
  if (PlayAnimation(FrowardAnimationName)) {
    while (animator && !AnimationIsPlaying(FrowardAnimationName)) co_await engine::NextFrame();
    // The length is read only once the animator reports the new state; read earlier, it could
    // belong to the state before.
    if (animator) co_await engine::WaitForSecondsRealtime(animator->currentStateLength());
  }

  for (const engine::Ref<InitializationStage>& stage : initializationStages) {
    // An empty reference or a stage that is already initialized is not run, but its share is still
    // added below.
    if (stage && !stage->IsInitialized()) {
      stage->Initialize();
      // A progress of 1 ends the wait even if the stage does not report itself initialized. The
      // reference is tested again after each wait because the stage may be destroyed in between.
      while (stage && !stage->IsInitialized() && stage->Progress() < 1) {
        co_await engine::EndOfFrame();
        if (!stage) break;
        // With three stages, the second one half done gives 0.3 + 0.3 * 0.5, a target of 45.
        SmoothBarTowards((_initializationProgress + divider * stage->Progress()) * 100, progressBarFillMultiplier);
        SetStatusText(stage->StageStatusName());
      }
    }
    _initializationProgress += divider;
    engine::Log::Info("Start-up progress {:.2f}", _initializationProgress);
  }

  SetStatusText(kLaunchStatus);
  const std::shared_ptr<engine::AsyncOperation> load =
      engine::Application::Current().scenes().LoadSceneAsync(kNextSceneName);
  if (!load) co_return;
  // Holds the new scene back until the bar has visibly filled.
  load->allowSceneActivation = false;
  bool ready = false;
  while (!load->isDone()) {
    if (load->progress() < kActivationProgress) {
      co_await engine::NextFrame();
      SmoothBarTowards((_initializationProgress + load->progress() * kLoadShare) * 100, progressBarFillMultiplier);
    } else if (!ready) {
      // Runs once, guarded by ready. At 60 frames a second a rate of 5 closes a twelfth of the gap
      // per frame; within one percent the bar is set to 100 and the scene may activate.
      while (std::fabs(_bar.currentPercent - 100) > 1) {
        co_await engine::EndOfFrame();
        SmoothBarTowards(100, kFinalFillRate);
      }
      SetBar(100);
      _initializationProgress = 1;
      ready = true;
      load->allowSceneActivation = true;
    }
    co_await engine::NextFrame();
  }

  if (PlayAnimation(BackwardAnimationName)) {
    while (animator && !AnimationIsPlaying(BackwardAnimationName)) co_await engine::NextFrame();
    if (animator) co_await engine::WaitForSecondsRealtime(animator->currentStateLength());
  }
  engine::Destroy(gameObject());
}

}  // namespace Initialization
