/*
 * Checks how points and credits are written as text, how a label counts from one number to another
 * over time, and how the host of such routines lives. The formatters are pure calls compared with
 * tables. The counting cases launch a routine on a host component, advance the application frame
 * by frame and read the label back as a number.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/scene.h"
#include "support/test_app.h"
#include "ui/widgets/routine_launcher.h"
#include "ui/widgets/scripted_animations.h"
#include "ui/widgets/text_convertor.h"

namespace {

using Widgets::TextConvertor::PointsText;

// The fraction is cut off, not rounded: 999.9 gives 999 and gains no separator. Groups after the
// first keep their zeros, so 1005 is 1,005 and not 1,5.
TEST(TextConvertor, GroupsThousandsWithZeroFilledGroups) {
  const struct {
    float points;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {999.9F, "999"},
      {1000, "1,000"},
      {1005, "1,005"},
      {1050, "1,050"},
      {5100, "5,100"},
      {100100, "100,100"},
      {1000000, "1,000,000"},
      {2000050, "2,000,050"},
      {3045678, "3,045,678"},
      {12007009, "12,007,009"},
  };
  for (const auto& c : cases) EXPECT_EQ(PointsText(c.points), c.text) << c.points;
}

// The smallest 64-bit value is the hard case, because its magnitude does not fit the signed type
// and a plain negation would overflow. For -999 no separator may follow the sign.
TEST(TextConvertor, CreditsGroupThousandsWholeAndSigned) {
  const struct {
    std::int64_t credits;
    const char* text;
  } cases[] = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1,000"},
      {16000, "16,000"},
      {320000, "320,000"},
      {1000001, "1,000,001"},
      {-1250, "-1,250"},
      {-999, "-999"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  for (const auto& c : cases) EXPECT_EQ(Widgets::TextConvertor::CreditsText(c.credits), c.text) << c.credits;
}

struct CountUp : testing::Test {
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  engine::Text& label = engine::CreateGameObject("label").AddComponent<engine::Text>();

  // Returns the distinct values the label showed, in order, with unchanged frames left out. The
  // first is read before any frame runs, so the routine has to write the label during the launch:
  // std::stoll throws on empty text. It also stops at a comma, so these labels must be ungrouped
  // digits.
  std::vector<std::int64_t> Run(std::int64_t from, std::int64_t to, float seconds, int frames) {
    std::vector<std::int64_t> shown;
    engine::GameObject& host = engine::CreateGameObject("host");
    auto& launcher = host.AddComponent<Widgets::RoutineLauncher>();
    launcher.LaunchRoutine(Widgets::ScriptedAnimations::NumbersCountTextAnim_int(&label, from, to, seconds));
    shown.push_back(std::stoll(label.text()));
    for (int i = 0; i < frames; ++i) {
      app.RunFrame(1.0 / 60);
      if (shown.back() != std::stoll(label.text())) shown.push_back(std::stoll(label.text()));
    }
    return shown;
  }
};

TEST_F(CountUp, SettlesIntoShrinkingStepsAndLandsOnTheTargetWithinItsDuration) {
  // 61 frames of 1/60 s go one frame past the one-second duration.
  const auto shown = Run(0, 1000, 1, 61);
  // Also guards the size() - 2 index used in the last check.
  ASSERT_GE(shown.size(), 10U);
  EXPECT_EQ(shown.back(), 1000);
  std::int64_t largest = 0;
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_GT(shown[i], shown[i - 1]);
    largest = std::max(largest, shown[i] - shown[i - 1]);
  }
  EXPECT_LT(shown.back() - shown[shown.size() - 2], largest / 4) << "the last steps are small";
}

TEST_F(CountUp, CountsDownAndAnEqualPairWritesAtOnce) {
  EXPECT_EQ(Run(500, 0, 1, 62).back(), 0);
  // A single entry means the label already read 0 at launch and did not change in the three
  // frames.
  const auto same = Run(0, 0, 1, 3);
  EXPECT_EQ(same, std::vector<std::int64_t>{0});
}

TEST_F(CountUp, StopsQuietlyWhenItsLabelGoes) {
  engine::Ref<engine::Text> ref = &label;
  // The shared host runs the routine, so destroying the label's object does not take the host away
  // with it.
  Widgets::RoutineLauncher::Instance().LaunchRoutine(
      Widgets::ScriptedAnimations::NumbersCountTextAnim_int(ref, 0, 1000, 1));
  engine::Destroy(label.gameObject());
  testing_support::RunFrames(app, 5);
  EXPECT_FALSE(ref);
}

TEST(RoutineLauncher, OneHostNamedForItsJobOutlivesSceneLoads) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  app.scenes().Register({"Next", nullptr, nullptr});
  Widgets::RoutineLauncher& host = Widgets::RoutineLauncher::Instance();
  EXPECT_EQ(host.gameObject().name(), "RoutineLauncher");
  EXPECT_EQ(&Widgets::RoutineLauncher::Instance(), &host);
  // A Ref tests false once its object is destroyed, so a host lost in the scene load fails the
  // assertion instead of being read through a dangling reference.
  engine::Ref<Widgets::RoutineLauncher> kept = &host;
  app.scenes().LoadScene("Next");
  ASSERT_TRUE(kept);
  EXPECT_EQ(&Widgets::RoutineLauncher::Instance(), kept.get());
}

}  // namespace
