/*
 * Checks that an alert shown with no presenter is kept, and handed over inside the SetPresenter
 * call without a frame being run.
 */
#include "platform/alerts/native_alert.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace {

TEST(NativeAlerts, AnAlertShownBeforeThePresenterWaitsForIt) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  int pressed = 0;
  platform::NativeAlerts::Show({"Auth warning", "text", {{"OK, NEXT", [&pressed] { ++pressed; }}}});
  EXPECT_EQ(platform::NativeAlerts::WaitingCount(), 1U);

  std::vector<platform::NativeAlert> shown;
  platform::NativeAlerts::SetPresenter([&shown](const platform::NativeAlert& a) { shown.push_back(a); });
  ASSERT_EQ(shown.size(), 1U);
  EXPECT_EQ(platform::NativeAlerts::WaitingCount(), 0U);
  EXPECT_EQ(shown[0].title, "Auth warning");
  // The test stands in for the player's press by calling the button's action itself.
  shown[0].buttons.at(0).action();
  EXPECT_EQ(pressed, 1);

  // With a presenter in place, Show delivers at once.
  platform::NativeAlerts::Show({"Second", "", {}});
  EXPECT_EQ(shown.size(), 2U);
}

}  // namespace
