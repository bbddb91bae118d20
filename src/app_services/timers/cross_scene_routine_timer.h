#pragma once
/// A countdown that survives scene loads: it lives on one persistent object named after the class and polls its
/// time left every `pollingDelay` seconds of scaled time, finishing the last part frame by frame.
#include <functional>

#include "engine/scene/component.h"

namespace Timers {

class CrossSceneRoutineTimer : public engine::Component {
 public:
  /// The persistent instance: found in the loaded scenes (others destroyed) or made on a new object.
  static CrossSceneRoutineTimer& Instance();

  /// Counts `minutes` and `seconds` down, then calls `onTimerEnded`. Nothing happens when both are 0 or less.
  /// A `pollingDelay` of 0 or less polls once a second.
  static void StartTimer(float minutes, float seconds, float pollingDelay, std::function<void()> onTimerEnded);

 protected:
  void Awake() override;

 private:
  engine::Routine Countdown(float minutes, float seconds, float pollingDelay, std::function<void()> onTimerEnded);
};

}  // namespace Timers
