/*
 * The tests resize the screen and listen to ScreenOrientationObserver, which looks at the
 * orientation every three seconds of game time and reports it only when it differs from the last
 * report. The running times are chosen to end shortly before or after a poll.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/screen.h"
#include "support/test_app.h"
#include "ui/orientation/screen_orientation_observer.h"

namespace {

using ScreenSafeAreaTools::ScreenOrientation;
using ScreenSafeAreaTools::ScreenOrientationObserver;

class OrientationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    engine::Screen::SetSize(1280, 720);
    ScreenOrientationObserver::Instance().OnScreenOrientationChanged.Add(
        listener, [this](ScreenOrientation o) { heard.push_back(o); });
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  engine::Lifetime listener;
  std::vector<ScreenOrientation> heard;
};

TEST_F(OrientationTest, AStillDeviceIsReportedOnceAtTheFirstPoll) {
  testing_support::RunSeconds(*app, 2.9);
  EXPECT_TRUE(heard.empty());
  // This takes the clock from 2.9 s to 3.1 s, just past the first poll. That poll reports even
  // though nothing has turned.
  testing_support::RunSeconds(*app, 0.2);
  EXPECT_EQ(heard, std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft});
  testing_support::RunSeconds(*app, 9);
  EXPECT_EQ(heard.size(), 1U);
  EXPECT_EQ(&ScreenOrientationObserver::Instance(), &ScreenOrientationObserver::Instance());
}

TEST_F(OrientationTest, ATurnIsHeardAtTheNextPollAndATurnBackInBetweenIsNot) {
  testing_support::RunSeconds(*app, 3.1);
  // The screen is upright from 3.1 s to 4.1 s only, so the poll at 6 s finds landscape again and
  // stays silent. The turn at 6.6 s is caught by the poll at 9 s.
  engine::Screen::SetSize(720, 1280);
  testing_support::RunSeconds(*app, 1);
  engine::Screen::SetSize(1280, 720);
  testing_support::RunSeconds(*app, 2.5);
  EXPECT_EQ(heard.size(), 1U) << "turned and back within one interval";
  engine::Screen::SetSize(720, 1280);
  testing_support::RunSeconds(*app, 3);
  EXPECT_EQ(heard.back(), ScreenOrientation::Portrait);
  EXPECT_EQ(heard.size(), 2U);
}

TEST_F(OrientationTest, PollingWaitsWhileTimeStands) {
  // At scale 0 ten seconds of frames bring the poll no closer. Once time runs again, the full
  // three seconds are still to wait.
  engine::Time::SetTimeScale(0);
  testing_support::RunSeconds(*app, 10);
  EXPECT_TRUE(heard.empty());
  engine::Time::SetTimeScale(1);
  testing_support::RunSeconds(*app, 3.1);
  EXPECT_EQ(heard.size(), 1U);
}

}  // namespace
