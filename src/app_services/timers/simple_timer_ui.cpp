/*
 * Drives the ride countdown: `StartTimer` sets the state and launches `Ticking`, which updates the
 * text and indicator each second and finally calls the callback.
 */
#include "app_services/timers/simple_timer_ui.h"

#include <cmath>

#include "engine/core/text_format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Timers {

void SimpleTimer_UI::StartTimer(float time, std::function<void()> onTimerEnded) {
  // Ends any earlier countdown, whose callback is then replaced without being called.
  StopAllRoutines();
  if (fillAmountTimeIndicator) fillAmountTimeIndicator->fillAmount = 0;
  _onTimerEnded = std::move(onTimerEnded);
  _timeLeft = time;
  _imageFillDivider = 1 / time;
  ShowTime(time);
  StartRoutine(Ticking());
}

void SimpleTimer_UI::StopTimer() {
  StopAllRoutines();
  _onTimerEnded = nullptr;
  // Zero time left also keeps `OnEnable` from restarting a stopped countdown.
  _timeLeft = 0;
}

engine::Routine SimpleTimer_UI::Ticking() {
  isPaused = false;
  while (_timeLeft > 0) {
    while (isPaused) co_await engine::NextFrame();
    co_await engine::WaitForSeconds(1);
    _timeLeft -= 1;
    // With 8 seconds set and 6 left, this is 1 - 6 * 0.125 = 0.25, which selects `third`.
    const float elapsed = 1 - _timeLeft * _imageFillDivider;
    if (fillAmountTimeIndicator) {
      fillAmountTimeIndicator->fillAmount = elapsed;
      fillAmountTimeIndicator->color = ColorFor(elapsed);
    }
    ShowTime(_timeLeft);
  }
  // A fractional start time ends below zero: 2.5 goes to -0.5.
  _timeLeft = 0;
  if (_onTimerEnded) {
    // Emptied before the call, so a callback that starts a new countdown does not have its own
    // callback cleared afterwards.
    std::function<void()> ended = std::move(_onTimerEnded);
    _onTimerEnded = nullptr;
    ended();
  }
}

engine::Color SimpleTimer_UI::ColorFor(float elapsed) const {
  if (setCustomColor) return customColor;
  if (elapsed >= 0.75F) return low;
  if (elapsed >= 0.5F) return half;
  if (elapsed >= 0.25F) return third;
  return full;
}

// 125 seconds shows as "2:05".
void SimpleTimer_UI::ShowTime(float time) {
  if (!timerText) return;
  timerText->SetText(
      engine::Format("{0}:{1:00}", static_cast<std::int64_t>(std::floor(time / 60)), std::fmod(time, 60.0F)));
}

void SimpleTimer_UI::OnDisable() {
  // The scene stops this component's routines with it; note that the countdown has time left to run.
  if (_timeLeft > 0) _runAfterDisable = true;
}

void SimpleTimer_UI::OnEnable() {
  if (_runAfterDisable && _timeLeft > 0) {
    _runAfterDisable = false;
    StartRoutine(Ticking());
  }
}

}  // namespace Timers
