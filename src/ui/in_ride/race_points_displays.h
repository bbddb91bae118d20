#pragma once
/// The points displays of the racing scorer (points, multiplier, progress to the next step) and of the older drift
/// scorer (points, factor and its progress). Both read their scorer every frame.
#include "engine/scene/component.h"
#include "engine/ui/feedback_sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/text.h"

namespace Gameplay::Scoring {
class RacePointsCalculation;
class DriftPointsCalculation;
}  // namespace Gameplay::Scoring

namespace InRideUI {

class RacePointsCalculationDisplay_UI : public engine::Component {
 public:
  engine::Ref<Gameplay::Scoring::RacePointsCalculation> racePointsCalculation;
  engine::Ref<engine::FeedbackSequence> multiplierChangedFeedbacks;
  engine::Ref<engine::ProgressBar> progressSlider;  // 0..1
  engine::Ref<engine::Text> racePointsText;
  engine::Ref<engine::Text> racePointsFactorText;

 protected:
  void Start() override;
  void Update() override;
};

class DriftPointsCalculationDisplay_UI : public engine::Component {
 public:
  engine::Ref<Gameplay::Scoring::DriftPointsCalculation> driftPointsCalculation;
  engine::Ref<engine::Text> driftPointsText;
  engine::Ref<engine::Text> driftPointsFactorText;
  engine::Ref<engine::Image> driftPointsFactorIndicator;  // its fill shows the progress

 protected:
  void Update() override;
};

}  // namespace InRideUI
