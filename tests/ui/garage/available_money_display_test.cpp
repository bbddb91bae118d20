/*
 * Tabulates how a balance is shortened for display, with the font size that goes with each text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "ui/garage/available_money_display_ui.h"

namespace {

using UserInterfaceInteraction::AvailableMoneyDisplay_UI;

TEST(AvailableMoneyDisplay, ShortensTheBalance) {
  // The unit follows the unrounded balance: 999,999 stays in thousands and reads 1000K, while
  // 1,000,000 moves to millions and the smaller size. At 10,000,000 the text is a dash without a
  // size.
  const struct {
    std::int32_t balance;
    const char* text;
    std::optional<float> size;
  } cases[] = {
      {0, "0.0K", 55},           {1'000, "1.0K", 55},        {12'345, "12.3K", 55},           {99'950, "100K", 55},
      {99'999, "100.0K", 55},    {100'000, "100K", 55},      {999'999, "1000K", 55},          {1'000'000, "1.000M", 46},
      {1'500'000, "1.500M", 46}, {9'999'999, "10.000M", 46}, {10'000'000, "-", std::nullopt}, {-500, "-0.5K", 55},
  };
  for (const auto& c : cases) {
    const AvailableMoneyDisplay_UI::ShortBalance shortBalance = AvailableMoneyDisplay_UI::Shorten(c.balance);
    EXPECT_EQ(shortBalance.text, c.text) << c.balance;
    EXPECT_EQ(shortBalance.fontSize, c.size) << c.balance;
  }
}

}  // namespace
