#include <gtest/gtest.h>

#include "engine/core/text_format.h"

namespace {

using engine::PrintableText;

struct Case {
  std::string sent;
  std::string shown;
};

TEST(PrintableText, WhatCouldForgeALineOrHideTextIsWrittenOutAndEveryLetterStays) {
  const Case cases[] = {
      {"Room_3", "Room_3"},
      {"Jürgen 🚗 Ἀθῆναι 東京", "Jürgen 🚗 Ἀθῆναι 東京"},
      {"Ann\n12:00:00.000 error Relay fell", "Ann\\n12:00:00.000 error Relay fell"},
      {"a\r\tb", "a\\r\\tb"},
      {"\x1b[2Jgone\x7F", "\\x1B[2Jgone\\x7F"},       // a terminal's clear-screen, and DEL
      {std::string("nul\0here", 8), "nul\\x00here"},  // cuts C strings short
      {"abc\xE2\x80\xAE"
       "cba",
       "abc\\u{202E}cba"},                                   // writes what follows backwards
      {"\xE2\x81\xA6x\xE2\x81\xA9", "\\u{2066}x\\u{2069}"},  // a direction isolate
      {"\xC2\x85line", "\\u{0085}line"},                     // a control character above ASCII
      {"\xE2\x80\xA8", "\\u{2028}"},                         // a line separator
      {"bad\xFF\xC3", "bad\\xFF\\xC3"},                      // not UTF-8, and cut inside a character
      {"\xC0\xAF", "\\xC0\\xAF"},                            // an overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},                   // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(PrintableText(c.sent), c.shown) << c.shown;
}

TEST(PrintableText, ALongTextIsCutBetweenWholeCharactersAndMarked) {
  struct Cut {
    std::string sent;
    std::size_t limit;
    std::string shown;
  };
  const Cut cuts[] = {
      {"Jürgen", 2, "J..."},  // "ü" takes two bytes and would not fit
      {"Jürgen", 3, "Jü..."},
      {"Jürgen", 7, "Jürgen"},  // fits exactly: no mark
      {"🚗🚗", 7, "🚗..."},
      {"a\nb", 2, "a\\n..."},  // the limit counts what was sent, not what is shown
      {"ab\xFF\xFF", 3, "ab\\xFF..."},
      {"abc", 0, "..."},
      {"", 0, ""},
  };
  for (const Cut& c : cuts) EXPECT_EQ(PrintableText(c.sent, c.limit), c.shown) << c.sent << " at " << c.limit;
}

}  // namespace
