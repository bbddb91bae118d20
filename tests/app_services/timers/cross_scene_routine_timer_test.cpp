/*
 * Checks a countdown that runs on through a scene load and calls back once when it ends. The third
 * argument of StartTimer is the polling interval in seconds, and time advances only through
 * RunSeconds.
 */
#include "app_services/timers/cross_scene_routine_timer.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

using Timers::CrossSceneRoutineTimer;

TEST(CrossSceneRoutineTimer, CountsDownAcrossSceneLoads) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  app.scenes().Register({"Other", nullptr, nullptr});
  int ended = 0;
  CrossSceneRoutineTimer::StartTimer(0, 2.5F, 1, [&] { ++ended; });
  testing_support::RunSeconds(app, 1);
  app.scenes().LoadScene("Other");
  // 1 + 1.4 = 2.4 s is still short of 2.5 s, and the next 0.2 s passes it. Whole one-second polls
  // would end only at 3 s.
  testing_support::RunSeconds(app, 1.4);
  EXPECT_EQ(ended, 0);
  testing_support::RunSeconds(app, 0.2);
  EXPECT_EQ(ended, 1) << "the last half second runs frame by frame";
  testing_support::RunSeconds(app, 3);
  EXPECT_EQ(ended, 1);
}

TEST(CrossSceneRoutineTimer, NothingToCountEndsWithoutACallback) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  int ended = 0;
  CrossSceneRoutineTimer::StartTimer(0, 0, 1, [&] { ++ended; });
  CrossSceneRoutineTimer::StartTimer(0, 1, 0, [&] { ended += 10; });  // polling falls back to once a second
  // The timers add 1 and 10, so the final value tells which of them called back: 0 at 0.9 s, then
  // 10 at 1.1 s.
  testing_support::RunSeconds(app, 0.9);
  EXPECT_EQ(ended, 0);
  testing_support::RunSeconds(app, 0.2);
  EXPECT_EQ(ended, 10);
}

}  // namespace
