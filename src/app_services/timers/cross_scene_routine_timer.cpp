/*
 * Runs countdowns on one persistent component, so a scene change does not end them. Each
 * `StartTimer` call starts a routine with its own time left and callback, so several can run side
 * by side.
 */
#include "app_services/timers/cross_scene_routine_timer.h"

#include "engine/scene/application.h"
#include "engine/scene/single_instance.h"

namespace Timers {

CrossSceneRoutineTimer& CrossSceneRoutineTimer::Instance() { return engine::Instance<CrossSceneRoutineTimer>(); }

void CrossSceneRoutineTimer::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  engine::Globals::Get<engine::InstanceSlot<CrossSceneRoutineTimer>>().instance = this;
}

void CrossSceneRoutineTimer::StartTimer(float minutes, float seconds, float pollingDelay,
                                        std::function<void()> onTimerEnded) {
  CrossSceneRoutineTimer& timer = Instance();
  timer.StartRoutine(timer.Countdown(minutes, seconds, pollingDelay, std::move(onTimerEnded)));
}

engine::Routine CrossSceneRoutineTimer::Countdown(float minutes, float seconds, float pollingDelay,
                                                  std::function<void()> onTimerEnded) {
  if (minutes <= 0 && seconds <= 0) co_return;
  if (pollingDelay <= 0) pollingDelay = 1;
  float left = seconds + minutes * 60;
  while (true) {
    if (left <= 0) {
      if (onTimerEnded) onTimerEnded();
      co_return;
    }
    // Waits a full delay only while it fits. With 2.5 seconds and a delay of 1, `left` goes 2.5,
    // 1.5, 0.5, and the last half second is taken off frame by frame, so the end does not
    // overshoot by most of a delay.
    if (left - pollingDelay < 0) {
      co_await engine::EndOfFrame();
      left -= engine::Time::deltaTime();
    } else {
      co_await engine::WaitForSeconds(pollingDelay);
      left -= pollingDelay;
    }
  }
}

}  // namespace Timers
