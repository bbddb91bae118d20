#include "online/records/fixed_string.h"

#include "engine/core/utf8.h"

namespace Multiplayer::fixed_string_detail {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsValidCodePoint(std::uint32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

/// One code point from the front of `text`, which is advanced past it; a broken sequence is one U+FFFD.
char32_t NextCodePoint(std::string_view& text) {
  char32_t c = 0;
  std::size_t expected = 1;
  const std::size_t length = engine::Utf8Sequence(text, c, &expected);
  if (length > 0) {
    text.remove_prefix(length);
    return c;
  }
  // The lead byte and the continuation bytes that followed it, up to the length it announced.
  std::size_t used = 1;
  while (used < expected && used < text.size() && (static_cast<unsigned char>(text[used]) & 0xC0) == 0x80) ++used;
  text.remove_prefix(used);
  return kReplacement;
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
