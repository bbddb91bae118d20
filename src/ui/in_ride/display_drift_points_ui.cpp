/*
 * Follows the scorer through six events and one poll per frame. An opening combo shows the panel,
 * fills the texts and plays the intro forward; downtime, failure or a reset plays it backward.
 * While a combo is open, the poll keeps its points current, and it sets the shake from the
 * multiplier whether or not one is open. A new total arrives by event and is counted up from the
 * last one kept here.
 */
#include "ui/in_ride/display_drift_points_ui.h"

#include "engine/scene/game_object.h"
#include "rides/scoring/drift_points_collecting.h"
#include "ui/widgets/feedback_sequence_extensions.h"
#include "ui/widgets/routine_launcher.h"
#include "ui/widgets/scripted_animations.h"
#include "ui/widgets/text_convertor.h"

namespace InRideUI {

namespace {
constexpr float kCalmFrequency = 0.01F;
constexpr float kLivelyFrequency = 0.05F;
constexpr float kWildFrequency = 0.1F;
}  // namespace

float DisplayDriftPointsUI::WiggleFrequency(float m, float maxMultiplier) {
  // With a maximum of 5 the bands end at 1.5 and 3, each end included: 1 is calm, 2 is lively and
  // 4 is wild.
  if (m <= 0.3F * maxMultiplier) return kCalmFrequency;
  if (m <= 0.6F * maxMultiplier) return kLivelyFrequency;
  // The top band keeps the highest frequency: the shake is at its wildest near the maximum.
  return kWildFrequency;
}

void DisplayDriftPointsUI::Awake() {
  if (pointsDisplayObject) pointsDisplayObject->SetActive(false);
  _pointsObjectActiveState = false;
}

void DisplayDriftPointsUI::Start() {
  auto* scorer = driftPointsCollecting.get();
  if (!scorer) return;
  scorer->OnComboInit.Add(*this, [this] { OnComboInit(); });
  scorer->OnComboDowntime.Add(*this, [this] { OnComboDowntime(); });
  scorer->OnComboFailed.Add(*this, [this] { OnComboFailed(); });
  scorer->OnTotalPointsAdded.Add(*this, [this](int value) { OnTotalPointsAdded(value); });
  scorer->OnComboMultiplierChanged.Add(*this, [this](float m) { OnComboMultiplierChanged(m); });
  scorer->OnResetAllProgress.Add(*this, [this] { OnResetAllProgress(); });
}

void DisplayDriftPointsUI::OnDestroy() {
  auto* scorer = driftPointsCollecting.get();
  // The scorer may already be gone when the screen is torn down. If it is still there, all six
  // handlers must come off, since they capture this object.
  if (!scorer) return;
  scorer->OnComboInit.RemoveAll(*this);
  scorer->OnComboDowntime.RemoveAll(*this);
  scorer->OnComboFailed.RemoveAll(*this);
  scorer->OnTotalPointsAdded.RemoveAll(*this);
  scorer->OnComboMultiplierChanged.RemoveAll(*this);
  scorer->OnResetAllProgress.RemoveAll(*this);
}

void DisplayDriftPointsUI::Update() {
  auto* scorer = driftPointsCollecting.get();
  if (!scorer) return;
  // After downtime the text is left alone, so the closing sequence plays over the combo's last
  // points.
  if (_isInit && pointsInComboText) {
    Widgets::TextConvertor::ConvertPoints(*pointsInComboText, scorer->CollectedPointsInCurrentCombo());
  }
  _wiggleFrequency = WiggleFrequency(scorer->CurrentDriftComboMultiplier(), scorer->settings.maxComboMultiplier);
  if (wiggle) wiggle->SetMaxPositionFrequency(_wiggleFrequency);
}

void DisplayDriftPointsUI::OnComboInit() {
  // The panel is switched on once, at the first combo. Closing only plays the sequence backward
  // and leaves the object active, so later combos skip this step.
  if (!_pointsObjectActiveState && pointsDisplayObject) {
    pointsDisplayObject->SetActive(true);
    _pointsObjectActiveState = true;
  }
  // The texts are filled before the sequence starts, so it does not open on the previous combo's
  // numbers.
  FitTexts();
  Play(biDirectionalInit);
  _pointsIsShowing = true;
  _isInit = true;
}

void DisplayDriftPointsUI::OnComboDowntime() {
  Play(biDirectionalInit, false);
  _pointsIsShowing = false;
  _isInit = false;
}

void DisplayDriftPointsUI::OnComboFailed() {
  // A combo already closed by downtime must not play the closing sequence a second time.
  if (!_pointsIsShowing) return;
  OnComboDowntime();
}

void DisplayDriftPointsUI::OnTotalPointsAdded(int value) {
  // The count starts from _totalCollectedPoints, so the field may only be updated afterwards.
  // Going from 300 to 450, storing first would count from 450 to 450.
  CountTotalTo(value);
  Play(addedTotalCollectedPointsFeedbacks);
  _totalCollectedPoints = value;
}

void DisplayDriftPointsUI::OnComboMultiplierChanged(float multiplier) {
  if (totalCollectedPointsText && driftPointsCollecting) {
    totalCollectedPointsText->SetFormatted("{0:0}", driftPointsCollecting->TotalCollectedPoints());
  }
  if (comboMultiplierText) comboMultiplierText->SetFormatted("{0:1}", multiplier);
  Play(comboMultiplierChangedFeedbacks);
}

void DisplayDriftPointsUI::OnResetAllProgress() {
  // Unlike a failure, a reset closes without checking that the display is showing. The stored
  // total is zeroed last, so that the text counts down from its old value.
  Play(biDirectionalInit, false);
  _pointsIsShowing = false;
  _isInit = false;
  FitTexts();
  CountTotalTo(0);
  Play(addedTotalCollectedPointsFeedbacks);
  _totalCollectedPoints = 0;
}

void DisplayDriftPointsUI::FitTexts() {
  auto* scorer = driftPointsCollecting.get();
  if (!scorer) return;
  if (pointsInComboText) {
    Widgets::TextConvertor::ConvertPoints(*pointsInComboText, scorer->CollectedPointsInCurrentCombo());
  }
  if (comboMultiplierText) comboMultiplierText->SetFormatted("{0:1}", scorer->CurrentDriftComboMultiplier());
}

// The count-up runs on the persistent host, so it lands even if this screen goes first.
void DisplayDriftPointsUI::CountTotalTo(int value) {
  if (!totalCollectedPointsText) return;
  Widgets::RoutineLauncher::Instance().LaunchRoutine(Widgets::ScriptedAnimations::NumbersCountTextAnim_int(
      totalCollectedPointsText, _totalCollectedPoints, value, kTotalCountUpSeconds));
}

void DisplayDriftPointsUI::Play(const engine::Ref<engine::FeedbackSequence>& sequence, bool forward) {
  if (!sequence) return;
  if (forward) {
    Widgets::FeedbackSequenceExtensions::PlayFeedbacksForward(*sequence);
  } else {
    Widgets::FeedbackSequenceExtensions::PlayFeedbacksBackward(*sequence);
  }
}

}  // namespace InRideUI
