/*
 * Both panels work in two steps: SetCollectedData only stores numbers, and AnimateResults writes
 * the stored numbers into whichever texts are assigned. The racing panel starts the second step
 * itself each time it is enabled, through a routine that waits one frame. The drift panel has no
 * such trigger, so its texts change only when AnimateResults is called from outside.
 */
#include "ui/in_ride/results_panels.h"

#include <cmath>

#include "ui/widgets/scripted_animations.h"
#include "ui/widgets/text_convertor.h"

namespace InRideUI {

namespace {

using Widgets::TextConvertor::CreditsText;

// The count-up passes fractional in-between values, so each is rounded to the nearest whole credit
// before formatting, halves away from zero: 1234.5 becomes 1235.
std::string CountedCredits(float value) { return CreditsText(std::llround(value)); }

}  // namespace

void BaseEndSession_UI::SetCollectedData(int collectedPoints, int convertedPointsToMoney,
                                         float totalMoneyBoostersFactor, int totalEarnedMoney) {
  _collectedPoints = collectedPoints;
  _convertedPointsToMoney = convertedPointsToMoney;
  _totalMoneyBoostersFactor = totalMoneyBoostersFactor;
  _totalEarnedMoney = totalEarnedMoney;
}

void BaseEndSession_UI::AnimateResults() {
  if (collectedPointsText) {
    StartRoutine(Widgets::ScriptedAnimations::NumbersCountTextAnim_int(collectedPointsText, 0, _collectedPoints,
                                                                       kCountUpSeconds));
  }
  if (convertedPointsToMoneyText) {
    StartRoutine(Widgets::ScriptedAnimations::NumbersCountTextAnim_int(
        convertedPointsToMoneyText, 0, _convertedPointsToMoney, kCountUpSeconds, CountedCredits));
  }
  if (totalMoneyBoosterFactorText) {
    // A factor of exactly 1 leaves the money as it was, so a dash stands in for it; 1.5 is written
    // as a number.
    if (_totalMoneyBoostersFactor != 1) {
      totalMoneyBoosterFactorText->SetFormatted("{0:2}", _totalMoneyBoostersFactor);
    } else {
      totalMoneyBoosterFactorText->SetText("-");
    }
  }
  if (totalEarnedMoneyText) totalEarnedMoneyText->SetFormatted("EARNED CR. {0}", CreditsText(_totalEarnedMoney));
}

void BaseEndSession_UI::OnEnable() { StartRoutine(AnimateWhenFilled()); }

// The wait leaves the rest of the frame for SetCollectedData. Without it, the counts would start
// with the field defaults or with numbers stored for an earlier showing.
engine::Routine BaseEndSession_UI::AnimateWhenFilled() {
  co_await engine::NextFrame();
  AnimateResults();
}

void RodeZuzovRideResultsPanel::SetCollectedData(int collectedPoints, int convertedPointsToMoney, int boostedMoney,
                                                 int totalEarnedMoney) {
  _collectedPoints = collectedPoints;
  _convertedPointsToMoney = convertedPointsToMoney;
  _boostedCollectedMoney = boostedMoney;
  _totalEarnedMoney = totalEarnedMoney;
}

void RodeZuzovRideResultsPanel::AnimateResults() {
  if (collectedPointsText) collectedPointsText->SetFormatted("{0}", _collectedPoints);
  if (convertedPointsToMoneyText) convertedPointsToMoneyText->SetText(CreditsText(_convertedPointsToMoney));
  if (boostedCollectedMoneyText) boostedCollectedMoneyText->SetText(CreditsText(_boostedCollectedMoney));
  if (totalEarnedMoneyText) totalEarnedMoneyText->SetFormatted("EARNED CR. {0}", CreditsText(_totalEarnedMoney));
}

void RodeZuzovRideResultsPanel::DisableSessionBehavioursButtons() {
  if (sessionBehavioursButtons) sessionBehavioursButtons->SetActive(false);
}

}  // namespace InRideUI
