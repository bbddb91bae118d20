#include "engine/net/peer_text.h"

#include <gtest/gtest.h>

namespace {

using engine::net::Escaped;

TEST(PeerText, WhatCouldForgeALineOrHideTextIsWrittenOutAndEveryLetterStays) {
  struct Case {
    std::string sent;
    std::string shown;
  };
  const Case cases[] = {
      {"Room_3", "Room_3"},
      {"Jürgen 🚗 Ἀθῆναι 東京", "Jürgen 🚗 Ἀθῆναι 東京"},
      {"Ann\n12:00:00.000 error Relay fell", "Ann\\n12:00:00.000 error Relay fell"},
      {"a\r\tb", "a\\r\\tb"},
      {"\x1b[2Jgone", "\\x1B[2Jgone"},                // a terminal's clear-screen
      {std::string("nul\0here", 8), "nul\\x00here"},  // cuts C strings short
      {"abc\xE2\x80\xAE"
       "cba",
       "abc\\u{202E}cba"},                  // writes what follows backwards
      {"\xC2\x85line", "\\u{0085}line"},    // a control character above ASCII
      {"\xE2\x80\xA8", "\\u{2028}"},        // a line separator
      {"bad\xFF\xC3", "bad\\xFF\\xC3"},     // not UTF-8, and cut inside a character
      {"\xC0\xAF", "\\xC0\\xAF"},           // an overlong "/"
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Escaped(c.sent), c.shown) << c.shown;
}

}  // namespace
