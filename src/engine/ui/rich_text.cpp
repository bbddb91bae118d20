/*
 * Converts between UTF-8 and code points and splits tagged text into coloured runs. ParseColorTags
 * scans bytes, gathers plain text in a pending buffer and keeps the open colours on a stack; a
 * flush decodes the buffer into a run with the colour on top. StripColorTags reuses that parser,
 * so it removes exactly the tags that the parser accepts.
 */
#include "engine/ui/rich_text.h"

#include <cctype>
#include <optional>

namespace engine {
namespace {

// Reads two digits per channel and leaves alpha at 1 when there are six: "ff8000" gives about (1,
// 0.5, 0, 1). Another length or a non-hex character gives nullopt, which the caller takes as "not
// a tag".
std::optional<Color> ParseHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[k])));
      if (c >= '0' && c <= '9') {
        value = value * 16 + (c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value = value * 16 + (c - 'a' + 10);
      } else {
        return std::nullopt;
      }
    }
    channels[i / 2] = value / 255.0F;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  // Each code point uses up at least one byte, so the byte count is an upper bound.
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c >> 4) == 0xE) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c >> 3) == 0x1E) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) {
        ok = false;
        break;
      }
      // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips the lead byte alone, so a valid character right after a cut sequence survives: E2 82
      // 41 gives U+FFFD, U+FFFD, 'A'.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += 1 + extra;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::vector<TextRun> ParseColorTags(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  // The base colour stays at the bottom: a closing tag pops only while more than one entry is
  // left, so back() is valid throughout.
  std::vector<Color> stack{base};
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    runs.push_back({DecodeUtf8(pending), stack.back()});
    pending.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, kOpen.size(), kOpen) == 0) {
      const std::size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        std::string_view value = text.substr(i + kOpen.size(), end - i - kOpen.size());
        if (!value.empty() && value.front() == '#') value.remove_prefix(1);
        if (auto c = ParseHex(value)) {
          // Flush comes before the push, and before the pop below, because it colours the pending
          // text with the stack's top.
          flush();
          stack.push_back(*c);
          i = end + 1;
          continue;
        }
      }
    } else if (text.compare(i, kClose.size(), kClose) == 0 && stack.size() > 1) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    // Rejected tags land here too: their '<' goes in as text and the scan resumes one byte later.
    pending.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

std::vector<TextRun> PlainRuns(std::string_view text, Color base) {
  if (text.empty()) return {};
  return {{DecodeUtf8(text), base}};
}

std::string StripColorTags(std::string_view text) {
  std::u32string joined;
  for (const TextRun& run : ParseColorTags(text, Color{})) joined += run.text;
  return EncodeUtf8(joined);
}

}  // namespace engine
