/*
 * Turns banked drift points into money during the ride and shows the running sum. Every new total
 * from the scorer is compared with the last one seen, and only the difference is converted. The
 * result goes into a plain or a boosted sum, depending on whether the booster is active at that
 * moment, and the text shows both together. A reset of the scorer clears the sums and the
 * remembered total along with it.
 */
#include "rides/scoring/drift_pts_money_equivalent_processor.h"

#include <cmath>
#include <string>

#include "app_services/remote_config/balance_settings.h"
#include "engine/core/text_format.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/money_booster.h"
#include "rides/scoring/points_conversion.h"

namespace Gameplay::Scoring {

void DriftPtsMoneyEquivalentProcessor::Start() {
  ShowBoosterIndicator(MoneyBoosterIsActive());
  gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
  if (DriftPointsCollecting* scorer = driftPointsCollecting.get()) {
    scorer->OnResetAllProgress.Add(*this, [this] { ResetAll(); });
    scorer->OnTotalPointsAdded.Add(*this, [this](int total) { OnTotalPointsChanged(total); });
    _subscribed = true;
  }
  ResetAll();
}

void DriftPtsMoneyEquivalentProcessor::OnDestroy() {
  // Handlers are removed only if Start added them and the scorer still exists.
  if (DriftPointsCollecting* scorer = driftPointsCollecting.get(); scorer && _subscribed) {
    scorer->OnResetAllProgress.RemoveAll(*this);
    scorer->OnTotalPointsAdded.RemoveAll(*this);
  }
  _subscribed = false;
}

void DriftPtsMoneyEquivalentProcessor::ResetAll() {
  if (moneyText) moneyText->SetText("0");
  _totalCollectedMoney = 0;
  _totalCollectedBoostedMoney = 0;
  // The remembered total must go back to 0 with the scorer's, or the first bank of a new run would
  // be measured against the old run.
  tempTotalPts = 0;
}

void DriftPtsMoneyEquivalentProcessor::ShowBoosterIndicator(bool active) {
  if (moneyBoosterIndicatorGO) moneyBoosterIndicatorGO->SetActive(active);
}

void DriftPtsMoneyEquivalentProcessor::CalculateTotalProfits() {
  const DriftPointsCollecting* scorer = driftPointsCollecting.get();
  if (!scorer) return;
  // Counts the open combo as well. If 100 banked and 50 open points are converted here and the
  // combo is later banked at 70, only the remaining 20 are converted then. The text is not
  // updated.
  Calculate(static_cast<int>(std::floor(scorer->TotalCollectedPoints() + scorer->CollectedPointsInCurrentCombo())));
}

void DriftPtsMoneyEquivalentProcessor::Calculate(int newTotalPts) {
  // Fetched here too, so a call that comes before Start still has the settings.
  if (!gameBalanceSettings) gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
  // Totals of 300 and then 500 convert 300 first and 200 next, so no point is paid twice.
  const float change = static_cast<float>(newTotalPts) - tempTotalPts;
  tempTotalPts = static_cast<float>(newTotalPts);
  const std::int32_t money = ConvertPointsToCredits(change, gameBalanceSettings->driftPointsConvertDivider);
  // Asked at every change, so money earned before the booster became active stays in the plain
  // sum.
  const bool boosted = MoneyBoosterIsActive();
  ShowBoosterIndicator(boosted);
  if (boosted) {
    const float factor = MoneyBoosterFactor();
    _totalCollectedBoostedMoney =
        SaturatingAdd(_totalCollectedBoostedMoney, RoundHalfToEven(static_cast<float>(money) * factor));
  } else {
    _totalCollectedMoney = SaturatingAdd(_totalCollectedMoney, money);
  }
}

// From 1000 up the number is given in thousands: 1500 is formatted from 1.5 and 250000 from 250.
// Above 999999 the result is empty, which the caller takes as a sign to keep the text already
// shown.
std::string DriftPtsMoneyEquivalentProcessor::MoneyTextFor(std::int32_t credits) {
  if (credits < 1000) return engine::Format("{0}", credits);
  if (credits < 100000) return engine::Format("{0:2}K", static_cast<float>(credits) / 1000.0F);
  if (credits <= 999999) return engine::Format("{0:0}K", static_cast<float>(credits) / 1000.0F);
  return {};
}

void DriftPtsMoneyEquivalentProcessor::OnTotalPointsChanged(int newTotalPoints) {
  // Has to run first, since the sum below reads the totals it updates.
  Calculate(newTotalPoints);
  const std::int32_t sum = SaturatingAdd(_totalCollectedMoney, _totalCollectedBoostedMoney);
  const std::string text = MoneyTextFor(sum);
  if (!text.empty() && moneyText) moneyText->SetText(text);
}

}  // namespace Gameplay::Scoring
