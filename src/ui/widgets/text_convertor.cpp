#include "ui/widgets/text_convertor.h"

#include <cmath>

#include "engine/core/text_format.h"

namespace Widgets::TextConvertor {

namespace {

/// "{i}" for a full group, "0{i}" or "00{i}" for one that needs zeros in front to fill three digits.
std::string Group(int index, float value) {
  std::string slot = "{" + std::to_string(index) + "}";
  if (value >= 100) return slot;
  if (value >= 10) return "0" + slot;
  return "00" + slot;
}

}  // namespace

std::string PointsText(float value) {
  // Single precision throughout, as the display has always computed it.
  const float m = std::floor(value / 1000000.0F);
  const float k = std::floor((value - m * 1000000.0F) / 1000.0F);
  const float u = std::floor(value - (m * 1000000.0F + k * 1000.0F));
  if (m <= 0 && k <= 0) return engine::Format("{0}", u);
  if (m <= 0) return engine::Format("{0}," + Group(1, u), k, u);
  return engine::Format("{0}," + Group(1, k) + "," + Group(2, u), m, k, u);
}

void ConvertPoints(engine::Text& targetText, float value) { targetText.SetText(PointsText(value)); }

std::string CreditsText(std::int64_t credits) {
  // Through the unsigned magnitude, so that the most negative value has one too.
  const bool negative = credits < 0;
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(credits) : static_cast<std::uint64_t>(credits);
  std::string digits;
  for (int n = 0; magnitude > 0 || n == 0; ++n, magnitude /= 10) {
    if (n > 0 && n % 3 == 0) digits.insert(digits.begin(), ',');
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
  }
  return negative ? "-" + digits : digits;
}

}  // namespace Widgets::TextConvertor
