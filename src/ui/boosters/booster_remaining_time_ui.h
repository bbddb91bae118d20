#pragma once
/// The countdown of one booster card: a fill that empties with the time left, coloured by quarters of the
/// booster's full length (green, yellow, orange, red), and the time left as minutes:seconds. It counts down in
/// scaled seconds while its object is active; the card goes back to its offer at the screen's next refresh.
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace UserInterfaceInteraction::BoostersScreen {

class BoosterRemainingTime_UI : public engine::Component {
 public:
  static const engine::Color full;   // more than three quarters left
  static const engine::Color third;  // more than half
  static const engine::Color half;   // more than a quarter
  static const engine::Color low;    // a quarter or less

  engine::Ref<engine::Image> fillingImage;  // fill amount = the remaining fraction
  engine::Ref<engine::Text> timerText;      // "{0}:{1:00}"

  /// Shows `timeDuration` seconds left of `fullDurationTime` and counts down from there; does nothing more than
  /// stop the running countdown when either is not above 0.
  void StartTimer(float timeDuration, float fullDurationTime);
  /// Seconds left.
  float TimeLeft() const { return _timeLeft; }

 private:
  engine::Routine Countdown();
  void ShowTimeLeft();
  engine::Color ColorFor(float timeLeft) const;

  float _fullDurationTime = 0;  // s
  float _imageFillDivider = 0;  // 1 / s
  float _timeLeft = 0;          // s
  engine::RoutineId _countdown = 0;
};

}  // namespace UserInterfaceInteraction::BoostersScreen
