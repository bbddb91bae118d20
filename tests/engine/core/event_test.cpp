/*
 * Checks that an event's handlers may change the subscription list while it is being raised, and
 * that a subscription tied to an engine::Lifetime ends with it.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(Event, RemovingAndAddingDuringRaiseIsSafe) {
  engine::Event<int> e;
  std::vector<int> calls;
  engine::SubscriptionId second = 0;
  e.Add([&](int) {
    calls.push_back(1);
    e.Remove(second);                         // removed before it is reached
    e.Add([&](int) { calls.push_back(3); });  // hears the next raise only
  });
  second = e.Add([&](int) { calls.push_back(2); });
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  calls.clear();
  // The first handler runs again and adds another copy of the third, which has to wait as well, so
  // 3 appears once and not twice.
  e.Raise(7);
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(Event, SubscriptionEndsWithItsOwner) {
  engine::Event<> e;
  int heard = 0;
  auto owner = std::make_unique<engine::Lifetime>();
  e.Add(*owner, [&] { ++heard; });
  e.Raise();
  owner.reset();
  e.Raise();
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(e.Count(), 0U);
}

TEST(Event, HandlerMayRemoveItself) {
  engine::Event<> e;
  int heard = 0;
  engine::SubscriptionId self = 0;
  self = e.Add([&] {
    ++heard;
    e.Remove(self);
  });
  e.Raise();
  e.Raise();
  EXPECT_EQ(heard, 1);
}

}  // namespace
