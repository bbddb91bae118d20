#pragma once
/// Points as players read them: whole points with comma-separated thousands groups ("12,005", "2,000,050").
#include <string>

#include "engine/ui/text.h"

namespace Widgets::TextConvertor {

/// The text for `value` points; fractions are dropped.
std::string PointsText(float value);
/// Writes PointsText(value) into the label.
void ConvertPoints(engine::Text& targetText, float value);

}  // namespace Widgets::TextConvertor
