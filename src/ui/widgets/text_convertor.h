#pragma once
/// Points and credits as players read them: whole numbers with comma-separated thousands groups ("12,005",
/// "2,000,050").
#include <cstdint>
#include <string>

#include "engine/ui/text.h"

namespace Widgets::TextConvertor {

/// The text for `value` points; fractions are dropped.
std::string PointsText(float value);
/// Writes PointsText(value) into the label.
void ConvertPoints(engine::Text& targetText, float value);
/// A whole number of credits, grouped the same way ("16,000", "-1,250"); every credit figure a screen shows is
/// written with it.
std::string CreditsText(std::int64_t credits);

}  // namespace Widgets::TextConvertor
