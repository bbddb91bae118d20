#pragma once
/// The countdown of a timed ride on the in-ride screen: the time left as "m:ss" and an indicator that fills with the
/// elapsed fraction, green, then yellow, orange and red by quarters. It ticks once a second of scaled time; the game
/// goes on while it is paused. Deactivating the screen suspends it; activating it again goes on from where it was.
#include <functional>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
inline namespace graphics {
class Image;
}  // namespace graphics
}  // namespace engine

namespace Timers {

class SimpleTimer_UI : public engine::Component {
 public:
  static constexpr engine::Color full{0.475F, 0.878F, 0.4F, 1};   // green
  static constexpr engine::Color third{0.878F, 0.875F, 0.4F, 1};  // yellow
  static constexpr engine::Color half{0.878F, 0.671F, 0.4F, 1};   // orange
  static constexpr engine::Color low{0.878F, 0.4F, 0.447F, 1};    // red

  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::Image> fillAmountTimeIndicator;  // fill amount = elapsed fraction
  bool setCustomColor = false;
  engine::Color customColor{1, 1, 1, 1};
  bool isPaused = false;

  /// Remaining seconds.
  float TimeLeft() const { return _timeLeft; }

  /// Counts `time` seconds down and then calls `onTimerEnded` once.
  void StartTimer(float time, std::function<void()> onTimerEnded);
  void PauseTimer() { isPaused = true; }
  void ResumeTimer() { isPaused = false; }
  /// Ends the countdown without calling its callback; the text and the indicator stay as they are.
  void StopTimer();

  /// The indicator's colour for an elapsed fraction.
  engine::Color ColorFor(float elapsed) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Ticking();
  void ShowTime(float time);

  float _timeLeft = 0;
  float _imageFillDivider = 0;
  bool _runAfterDisable = false;
  std::function<void()> _onTimerEnded;
  bool _stopTimer = false;  // kept with the countdown's state; nothing reads it
};

}  // namespace Timers
