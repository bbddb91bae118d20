/*
 * Feeds two point displays by reading their calculations every frame; each text, slider or
 * indicator is optional and skipped when unset. The race factor is the exception: it is written by
 * the change event, so its feedback plays once per change and not per frame.
 */
#include "ui/in_ride/race_points_displays.h"

#include "rides/scoring/drift_points_calculation.h"
#include "rides/scoring/race_points_calculation.h"
#include "ui/widgets/text_convertor.h"

namespace InRideUI {

void RacePointsCalculationDisplay_UI::Start() {
  if (!racePointsCalculation) return;
  racePointsCalculation->onMultiplierChanged.Add(*this, [this](float multiplier) {
    if (racePointsFactorText) racePointsFactorText->SetFormatted("X{0}", multiplier);
    if (multiplierChangedFeedbacks) multiplierChangedFeedbacks->Play();
  });
}

void RacePointsCalculationDisplay_UI::Update() {
  if (!racePointsCalculation) return;
  if (racePointsText) Widgets::TextConvertor::ConvertPoints(*racePointsText, racePointsCalculation->CollectedPoints());
  if (progressSlider) progressSlider->SetValue(racePointsCalculation->CurrentProgress());
}

void DriftPointsCalculationDisplay_UI::Update() {
  if (!driftPointsCalculation) return;
  if (driftPointsText) driftPointsText->SetFormatted("{0:0} PTS", driftPointsCalculation->CollectedPoints());
  if (driftPointsFactorText) {
    // This factor is polled, so it is right from the first frame without waiting for a change
    // event.
    driftPointsFactorText->SetFormatted("X{0}", driftPointsCalculation->CollectedDriftPointsFactor());
  }
  if (driftPointsFactorIndicator) {
    driftPointsFactorIndicator->fillAmount = driftPointsCalculation->CurrentProgressOfNextPointsFactor();
  }
}

}  // namespace InRideUI
