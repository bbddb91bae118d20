/*
 * Checks amounts against their text with commas between thousands, from 0 and 999, which need
 * none, to the smallest 64-bit number, whose positive does not fit the type.
 */
#include "scenes/garage/balance_label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(BalanceLabel, GroupsThousands) {
  const struct {
    std::int64_t amount;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1,000"},
      {5000, "5,000"},
      {123456, "123,456"},
      {1234567, "1,234,567"},
      {-1000, "-1,000"},
      {std::numeric_limits<std::int32_t>::max(), "2,147,483,647"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Scenes::BalanceLabel::GroupThousands(c.amount), c.text) << c.amount;
}

}  // namespace
