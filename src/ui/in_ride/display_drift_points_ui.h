#pragma once
/// The combo display of drift rides: the open combo's points and multiplier while a combo runs, the banked total
/// counting up, and a shake that grows livelier with the multiplier.
#include "engine/scene/component.h"
#include "engine/ui/feedback_sequence.h"
#include "engine/ui/text.h"
#include "engine/ui/wiggle.h"

namespace Gameplay::Scoring {
class DriftPointsCollecting;
}

namespace InRideUI {

class DisplayDriftPointsUI : public engine::Component {
 public:
  /// Seconds a change of the total takes to count up.
  static constexpr float kTotalCountUpSeconds = 1;

  engine::Ref<Gameplay::Scoring::DriftPointsCollecting> driftPointsCollecting;
  engine::Ref<engine::Text> totalCollectedPointsText;
  engine::Ref<engine::Text> pointsInComboText;
  engine::Ref<engine::Text> comboMultiplierText;
  engine::Ref<engine::GameObject> pointsDisplayObject;      // hidden until the first combo
  engine::Ref<engine::FeedbackSequence> biDirectionalInit;  // forward as a combo opens, backward as it closes
  engine::Ref<engine::FeedbackSequence> comboMultiplierChangedFeedbacks;
  engine::Ref<engine::FeedbackSequence> addedTotalCollectedPointsFeedbacks;
  engine::Ref<engine::Wiggle> wiggle;

  /// The shake's maximum frequency (Hz) for multiplier `m` of at most `maxMultiplier`.
  static float WiggleFrequency(float m, float maxMultiplier);

  bool pointsIsShowing() const { return _pointsIsShowing; }
  int totalCollectedPoints() const { return _totalCollectedPoints; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnComboInit();
  void OnComboDowntime();
  void OnComboFailed();
  void OnTotalPointsAdded(int value);
  void OnComboMultiplierChanged(float multiplier);
  void OnResetAllProgress();
  void FitTexts();
  void CountTotalTo(int value);
  void Play(const engine::Ref<engine::FeedbackSequence>& sequence, bool forward = true);

  int _totalCollectedPoints = 0;
  float _wiggleFrequency = 0;
  bool _pointsIsShowing = false;
  bool _isInit = false;
  bool _pointsObjectActiveState = false;
};

}  // namespace InRideUI
