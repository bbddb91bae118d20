/*
 * Decodes the UTF-8 sequence at the front of a text: the lead byte gives the length and the top
 * bits, each continuation byte adds six bits, and the finished value is checked last.
 */
#include "engine/core/utf8.h"

namespace engine {

std::size_t Utf8Sequence(std::string_view text, char32_t& c, std::size_t* expected) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 1;
  c = lead;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  }
  if (expected) *expected = length;
  if (lead < 0x80) return 1;
  if (length == 1 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  // Indexed by length: the bytes C0 AF decode to 0x2F, below 0x80, so they are refused as
  // overlong.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  return length;
}

}  // namespace engine
