#include "online/records/fixed_string.h"

namespace Multiplayer::fixed_string_detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsValidCodePoint(std::uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

/// One code point from the front of `text`, which is advanced past it.
char32_t NextCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  int extra = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    text.remove_prefix(1);
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    c = lead & 0x07;
  } else {
    text.remove_prefix(1);
    return kReplacement;
  }
  std::size_t used = 1;
  for (; used <= static_cast<std::size_t>(extra); ++used) {
    if (used >= text.size() || (static_cast<unsigned char>(text[used]) & 0xC0) != 0x80) break;
    c = (c << 6) | (static_cast<unsigned char>(text[used]) & 0x3F);
  }
  text.remove_prefix(used);
  if (used != static_cast<std::size_t>(extra) + 1) return kReplacement;
  // Overlong forms would let two byte strings name one text.
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[extra] || !IsValidCodePoint(c)) return kReplacement;
  return c;
}

void Append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::int32_t DecodeUtf8(std::string_view text, char32_t* out, std::int32_t capacity) {
  std::int32_t count = 0;
  while (!text.empty() && count < capacity) out[count++] = NextCodePoint(text);
  return count;
}

std::string EncodeUtf8(const std::uint32_t* slots, std::int32_t length, std::int32_t capacity) {
  const std::int32_t used = length < 0 ? 0 : (length > capacity ? capacity : length);
  std::string out;
  out.reserve(static_cast<std::size_t>(used));
  for (std::int32_t i = 0; i < used; ++i) {
    // A NUL inside the text would cut it short wherever it is used as a C string.
    Append(out, IsValidCodePoint(slots[i]) && slots[i] != 0 ? static_cast<char32_t>(slots[i]) : kReplacement);
  }
  return out;
}

}  // namespace Multiplayer::fixed_string_detail
