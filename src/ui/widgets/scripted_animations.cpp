/*
 * Moves a label's number towards its target once a frame, passing each value through the caller's
 * text function.
 */
#include "ui/widgets/scripted_animations.h"

#include <cmath>

#include "engine/core/text_format.h"
#include "engine/math/math.h"
#include "engine/scene/application.h"

namespace Widgets::ScriptedAnimations {

std::string WholeNumberText(float value) { return engine::Format("{0:0}", value); }

engine::Routine NumbersCountTextAnim_int(engine::Ref<engine::Text> targetText, std::int64_t fromValue,
                                         std::int64_t toValue, float durationTime, CountText text) {
  const auto target = static_cast<float>(toValue);
  float value = static_cast<float>(fromValue);
  float t = 0;
  while (targetText) {
    if (std::abs(value - target) <= 0.01F) {
      targetText->SetText(text(target));
      co_return;
    }
    t += engine::Time::unscaledDeltaTime() / durationTime;
    // Each step closes a growing share of the remaining gap: from 0 to 100, shares of 0.1 and 0.2
    // give 10, then 28. Once t reaches 1 the whole gap closes, and the next pass writes the target
    // and ends.
    value += (target - value) * engine::Clamp(t, 0.0F, 1.0F);
    targetText->SetText(text(value));
    co_await engine::NextFrame();
  }
}

}  // namespace Widgets::ScriptedAnimations
