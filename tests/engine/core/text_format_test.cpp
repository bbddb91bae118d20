/*
 * Checks how placeholders choose an argument and turn it into text, and that FormatNumber writes
 * very large and very small values without an exponent.
 */
#include "engine/core/text_format.h"

#include <gtest/gtest.h>

namespace {

struct Case {
  const char* pattern;
  double value;
  const char* expected;
};

TEST(TextFormat, NumericPlaceholders) {
  // A run of zeros sets the least number of whole digits, applied after rounding: 4.6 becomes 5,
  // then 05. With no format, 123456789 is rounded to seven significant digits, giving 123456800.
  const Case cases[] = {
      {"{0:1}", 99.999, "100.0"},
      {"{0:2}", 1.5, "1.50"},
      {"{0:1}", 0.95, "1"},
      {"{0}", 12.5, "12.5"},
      {"{0}", 7, "7"},
      {"{0}", -3.25, "-3.25"},
      {"{0:00}", 5, "05"},
      {"{0:00}", 4.6, "05"},
      {"{0:0}", 0.4, "0"},
      {"{0:2}", 2.0, "2.00"},
      {"{0:000}", 12, "012"},
      {"{0}", 0.1, "0.1"},
      {"{0:1}", -0.04, "-0.0"},
      {"{0}", 123456789.0, "123456800"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Format(c.pattern, c.value), c.expected) << c.pattern << " with " << c.value;
  }
}

TEST(TextFormat, CountdownAndMixedArguments) {
  EXPECT_EQ(engine::Format("{0}:{1:00}", 4, 5), "4:05");
  EXPECT_EQ(engine::Format("{0}:{1:00}", 0, 59), "0:59");
  EXPECT_EQ(engine::Format("{0} km/h", std::string("fast")), "fast km/h");
  // Doubled braces stand for one literal brace, so argument 0 goes unused here.
  EXPECT_EQ(engine::Format("{{0}} {1}", 1, 2), "{0} 2");
  EXPECT_EQ(engine::Format("{3}", 1), "{3}") << "a placeholder without an argument stays";
}

TEST(TextFormat, LargeAndTinyValuesKeepTheirMagnitude) {
  EXPECT_EQ(engine::FormatNumber(1e15, ""), "1000000000000000");
  EXPECT_EQ(engine::FormatNumber(2.5e13, "1"), "25000000000000.0");
  EXPECT_EQ(engine::FormatNumber(1.5e-6, ""), "0.0000015");
  EXPECT_EQ(engine::FormatNumber(0.23913, "1"), "0.2");
}

}  // namespace
