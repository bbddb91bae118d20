/*
 * Checks three small core helpers: dates packed into a signed 64-bit number, the seeded random
 * source and the store of globals kept by type.
 */
#include <gtest/gtest.h>

#include "engine/core/globals.h"
#include "engine/core/random.h"
#include "engine/core/wall_clock.h"

namespace {

TEST(BinaryDate, RoundTripsAndSetsTheTopBit) {
  const std::int64_t ticks = engine::WallClock::kUnixEpochTicks + 123456789;
  const std::int64_t binary = engine::ToBinaryDate(ticks);
  // The top bit of a signed 64-bit number is its sign, so a marked date reads as negative.
  EXPECT_LT(binary, 0) << "the top bit marks the local-time kind";
  EXPECT_EQ(engine::FromBinaryDate(binary), ticks);
}

TEST(Random, SameSeedSameSequenceAndGuidShape) {
  engine::Random a(42);
  engine::Random b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  const std::string guid = a.Guid22();
  EXPECT_EQ(guid.size(), 22U);
  EXPECT_EQ(guid.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos);
  for (int i = 0; i < 100; ++i) {
    const int v = a.Range(3, 5);
    EXPECT_TRUE(v == 3 || v == 4) << "the upper bound of an int range is excluded";
  }
}

struct Counter {
  int value = 0;
};

TEST(Globals, ClearGivesAFreshStart) {
  engine::Globals::Get<Counter>().value = 5;
  EXPECT_EQ(engine::Globals::Get<Counter>().value, 5);
  engine::Globals::Clear();
  EXPECT_EQ(engine::Globals::Find<Counter>(), nullptr);
  // Get makes a default Counter when none is stored, so the old 5 is gone; Find above returns null
  // instead.
  EXPECT_EQ(engine::Globals::Get<Counter>().value, 0);
  engine::Globals::Clear();
}

}  // namespace
