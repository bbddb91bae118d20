/*
 * Checks the table that maps ride mode names to loading screen looks, both as authored and after a
 * trip through JSON. The fixture starts an application on a temporary folder, and the tests query
 * the shared holder or fill holders of their own. JSON carries the table as parallel lists of
 * modes and looks, so a round trip needs OnBeforeSerialize before the JSON is made and
 * OnAfterDeserialize after it is read.
 */
#include <gtest/gtest.h>

#include <set>

#include "app_services/scene_loading/loading_screens_appearance_holder.h"
#include "support/test_app.h"

namespace {

using SceneLoading::LoadingScreenAppearance;
using SceneLoading::LoadingScreensAppearanceHolder;

class AppearanceTest : public ::testing::Test {
 protected:
  // Members are built in order and destroyed in reverse: the path is ready when app takes its
  // options, and the folder outlives the application.
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
};

TEST_F(AppearanceTest, AuthoredTableGivesEachRideModeItsLookAndOthersNone) {
  const auto& holder = LoadingScreensAppearanceHolder::Instance();
  ASSERT_EQ(holder.loadingScreensAppearanceData.size(), 3U);
  EXPECT_TRUE(holder.tempLoadingScreensAppearanceData.empty()) << "the lists are emptied once the table stands";
  LoadingScreenAppearance look;
  ASSERT_TRUE(holder.TryGetAppearanceData("RacingRideMode", look));
  EXPECT_EQ(look.title, "RACING");
  // `look` still holds the RACING look here, so the empty title checked next shows that a failed
  // lookup resets the output.
  EXPECT_FALSE(holder.TryGetAppearanceData("FreeRoamRideMode", look));
  EXPECT_TRUE(look.title.empty());
  EXPECT_FALSE(holder.DefaultAppearance().backgroundSprites.empty());
}

TEST_F(AppearanceTest, TableRoundTripsThroughItsAuthoredForm) {
  LoadingScreensAppearanceHolder written;
  LoadingScreenAppearance a, b;
  a.title = "A";
  b.title = "B";
  written.loadingScreensAppearanceData = {{"DriftRideMode", a}, {"RacingRideMode", b}};
  written.OnBeforeSerialize();
  nlohmann::json j = written;

  LoadingScreensAppearanceHolder read;
  engine::OverwriteFromJson(j, read);
  read.OnAfterDeserialize();
  ASSERT_EQ(read.loadingScreensAppearanceData.size(), 2U);
  EXPECT_EQ(read.loadingScreensAppearanceData[0].first, "DriftRideMode");
  EXPECT_EQ(read.loadingScreensAppearanceData[1].second.title, "B");

  // A look list shorter than the mode list leaves the extra modes out instead of reading past its end.
  j["tempLoadingScreensAppearanceData"].erase(1);
  LoadingScreensAppearanceHolder shorter;
  engine::OverwriteFromJson(j, shorter);
  shorter.OnAfterDeserialize();
  EXPECT_EQ(shorter.loadingScreensAppearanceData.size(), 1U);
}

TEST_F(AppearanceTest, RandomLooksShowEveryPictureAndFixedLooksTheFirst) {
  LoadingScreenAppearance look;
  look.backgroundSprites = {"a", "b", "c"};
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) seen.insert(look.BackgroundSprite());
  EXPECT_EQ(seen, (std::set<std::string>{"a"}));
  look.useRandom = true;
  seen.clear();
  // With even draws, the chance that 200 of them miss one of three pictures is about 10^-35, so
  // this check is stable although it is random.
  for (int i = 0; i < 200; ++i) seen.insert(look.BackgroundSprite());
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
