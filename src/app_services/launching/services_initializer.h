#pragma once
/// The stage runner of the start-up scene: runs the start-up stages one after another, shows each stage's status
/// text and a smoothed progress bar, loads "Garage", plays its closing animation over the garage and then removes
/// itself. There is no time-out: a stage that never finishes holds the start-up there.
#include <string>
#include <vector>

#include "app_services/launching/initialization_stage.h"
#include "app_services/launching/start_up_animator.h"

namespace Initialization {

/// What the start-up screen's bar shows.
struct ProgressBarState {
  float currentPercent = 0;
  float animationSpeed = 0;  // the widget's own smoothing; the runner smooths instead
  float maximum = 100;
};

class ServicesInitializer : public engine::Component {
 public:
  static constexpr const char* FrowardAnimationName = "In";
  static constexpr const char* BackwardAnimationName = "Out";
  static constexpr const char* kNextSceneName = "Garage";
  static constexpr const char* kLaunchStatus = "LAUNCH";

  std::vector<engine::Ref<InitializationStage>> initializationStages;  // in run order, wired in the scene
  std::string initializationStatusText;                                // the running stage's status text
  ProgressBarState initializationProgressBar;
  engine::Ref<StartUpAnimator> animator;
  float progressBarFillMultiplier = 0.4F;  // speed of the bar's smoothing

  /// 0 to 1: the stages' share (0.9) plus the scene load's.
  float initializationProgress() const { return _initializationProgress; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine RunStages();
  /// Plays a state of the screen's animator; false when there is none to play.
  bool PlayAnimation(const char* stateName);
  bool AnimationIsPlaying(const char* stateName) const;
  void SmoothBarTowards(float targetPercent, float rate);

  float _initializationProgress = 0;
};

}  // namespace Initialization
