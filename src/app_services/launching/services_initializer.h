#pragma once
/// The stage runner of the start-up scene: runs the start-up stages one after another, shows each stage's status
/// text and a smoothed progress bar, loads "Garage", plays its closing animation over the garage and then removes
/// itself. There is no time-out: a stage that never finishes holds the start-up there.
#include <string>
#include <vector>

#include "app_services/launching/initialization_stage.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_animator.h"

namespace Initialization {

/// The start-up bar: a percentage of a maximum, smoothed by the runner rather than by the widget.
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
  engine::Ref<engine::Text> initializationStatusText;                  // shows the running stage's status text
  engine::Ref<engine::ProgressBar> initializationProgressBar;
  engine::Ref<engine::UIAnimator> animator;  // states "In" and "Out"
  float progressBarFillMultiplier = 0.4F;    // speed of the bar's smoothing

  /// The start-up screen under `root`: the status text and the bar at the bottom, fading in and out; the runner
  /// on the same object. Its object survives the load of the garage until the screen has faded out.
  static ServicesInitializer& BuildScreen(engine::GameObject& root);

  /// 0 to 1: the stages' share (0.9) plus the scene load's.
  float initializationProgress() const { return _initializationProgress; }
  const std::string& statusText() const { return _statusText; }
  const ProgressBarState& progressBar() const { return _bar; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine RunStages();
  /// Plays a state of the screen's animator; false when there is none to play.
  bool PlayAnimation(const char* stateName);
  bool AnimationIsPlaying(const char* stateName) const;
  void SmoothBarTowards(float targetPercent, float rate);
  void SetBar(float percent);
  void SetStatusText(const std::string& text);

  float _initializationProgress = 0;
  ProgressBarState _bar;
  std::string _statusText;
};

}  // namespace Initialization
