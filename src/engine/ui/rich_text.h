#pragma once
/// Colour tags in label texts: "<color=#RRGGBB>..</color>" or "#RRGGBBAA", nested as deep as needed. A tag that
/// does not parse, and a closing tag with nothing open, are shown as written. Texts that come from other players
/// are never run through this: labels take them as plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct TextRun {
  std::u32string text;
  Color color;
};

/// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

/// Splits a tagged text into runs of one colour each; untagged text takes `base`.
std::vector<TextRun> ParseColorTags(std::string_view text, Color base);
/// The whole text as one run, tags and all.
std::vector<TextRun> PlainRuns(std::string_view text, Color base);
/// The text a player reads: tags removed.
std::string StripColorTags(std::string_view text);

}  // namespace engine
