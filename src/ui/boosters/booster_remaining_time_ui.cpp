#include "ui/boosters/booster_remaining_time_ui.h"

#include <cmath>
#include <cstdint>

#include "engine/core/text_format.h"

namespace UserInterfaceInteraction::BoostersScreen {

const engine::Color BoosterRemainingTime_UI::full{0.475F, 0.878F, 0.4F, 1};
const engine::Color BoosterRemainingTime_UI::third{0.878F, 0.875F, 0.4F, 1};
const engine::Color BoosterRemainingTime_UI::half{0.878F, 0.671F, 0.4F, 1};
const engine::Color BoosterRemainingTime_UI::low{0.878F, 0.4F, 0.447F, 1};

void BoosterRemainingTime_UI::StartTimer(float timeDuration, float fullDurationTime) {
  StopRoutine(_countdown);
  _countdown = 0;
  if (timeDuration <= 0 || fullDurationTime <= 0) return;
  _fullDurationTime = fullDurationTime;
  _imageFillDivider = 1 / fullDurationTime;
  _timeLeft = timeDuration;
  ShowTimeLeft();
  _countdown = StartRoutine(Countdown());
}

engine::Routine BoosterRemainingTime_UI::Countdown() {
  while (_timeLeft > 0) {
    co_await engine::WaitForSeconds(1);
    _timeLeft -= 1;
    ShowTimeLeft();
  }
  _timeLeft = 0;
}

void BoosterRemainingTime_UI::ShowTimeLeft() {
  // The last step of a fractional time goes below 0: it shows as empty.
  const float left = std::fmax(_timeLeft, 0.0F);
  if (fillingImage) {
    fillingImage->color = ColorFor(left);
    fillingImage->fillAmount = left * _imageFillDivider;
  }
  if (!timerText) return;
  // Minutes and seconds come from the same whole second, so a fractional time never reads "6:60".
  const auto whole = static_cast<std::int64_t>(std::floor(left));
  timerText->SetText(engine::Format("{0}:{1:00}", whole / 60, whole % 60));
}

/// A time exactly on a quarter mark already takes the next colour.
engine::Color BoosterRemainingTime_UI::ColorFor(float timeLeft) const {
  const float q = _fullDurationTime * 0.25F;
  if (timeLeft > 3 * q) return full;
  if (timeLeft > 2 * q) return third;
  if (timeLeft > q) return half;
  return low;
}

}  // namespace UserInterfaceInteraction::BoostersScreen
