#pragma once
/// Number count-ups for text labels: the shown value eases from one number to another, fast at first, and lands
/// exactly on the target.
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace Widgets::ScriptedAnimations {

/// How a count-up writes the number it shows.
using CountText = std::string (*)(float value);
/// The number rounded to a whole one ("{0:0}").
std::string WholeNumberText(float value);

/// A routine that counts `targetText` from `fromValue` to `toValue` within `durationTime` seconds (plus one frame),
/// one step a frame in real time, so a slowed ride does not stretch it. It ends early if the label goes.
engine::Routine NumbersCountTextAnim_int(engine::Ref<engine::Text> targetText, std::int64_t fromValue,
                                         std::int64_t toValue, float durationTime, CountText text = WholeNumberText);

}  // namespace Widgets::ScriptedAnimations
