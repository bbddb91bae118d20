/*
 * The tests cover the drift combo display and the two results panels shown at the end of a ride.
 * For the combo, the test raises the scorer's events itself, and the display answers by playing
 * one feedback sequence forwards to open and backwards to close, and by counting its total text
 * towards a new target. The results panels take their figures through SetCollectedData. One then
 * counts up over time, while the other shows its values as soon as AnimateResults is called.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "rides/scoring/drift_points_collecting.h"
#include "support/test_app.h"
#include "ui/in_ride/display_drift_points_ui.h"
#include "ui/in_ride/results_panels.h"

namespace {

using InRideUI::DisplayDriftPointsUI;

// The rows sit around the changes of band: 1.5 still wiggles like 1, 2 and 3 share the middle
// frequency, and 4.5 is already in the top band. A multiplier equal to the second argument, 5,
// stays there too.
TEST(DriftWiggle, FrequencyFollowsTheMultiplierAndTheTopBandStaysWild) {
  const struct {
    float multiplier;
    float frequency;
  } cases[] = {{1, 0.01F}, {1.5F, 0.01F}, {2, 0.05F}, {3, 0.05F}, {4.5F, 0.1F}, {4.6F, 0.1F}, {5, 0.1F}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(DisplayDriftPointsUI::WiggleFrequency(c.multiplier, 5), c.frequency);
}

/// A combo display wired to a scorer that the test drives through its events.
struct ComboDisplay : testing::Test {
  // The folder stands above the application because the options need its path. It is also
  // destroyed after the application, so the path stays valid for the application's whole life.
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  engine::GameObject& screen = engine::CreateGameObject("screen");
  Gameplay::Scoring::DriftPointsCollecting& scorer = screen.AddComponent<Gameplay::Scoring::DriftPointsCollecting>();
  engine::GameObject& group = engine::CreateGameObject("combo");
  // These are pointers because the constructor body fills them in, once the display's object has
  // been switched off.
  DisplayDriftPointsUI* display = nullptr;
  engine::Text* total = nullptr;
  engine::FeedbackSequence* opening = nullptr;

  ComboDisplay() {
    engine::GameObject& go = engine::CreateGameObject("display");
    go.SetActive(false);  // wired first, as a template is
    display = &go.AddComponent<DisplayDriftPointsUI>();
    display->driftPointsCollecting = &scorer;
    display->pointsDisplayObject = &group;
    total = &engine::CreateGameObject("total").AddComponent<engine::Text>();
    display->totalCollectedPointsText = total;
    display->pointsInComboText = &group.AddComponent<engine::Text>();
    opening = &engine::CreateGameObject("opening").AddComponent<engine::FeedbackSequence>();
    opening->feedbacks.push_back({engine::Feedback::Kind::Scale, &group, 0, 0.2F});
    display->biDirectionalInit = opening;
    // The display wakes with its references set, and the frame after it lets it settle. By then it
    // has hidden the group, which was created active.
    go.SetActive(true);
    Frame();
  }
  void Frame() { app.RunFrame(1.0 / 60); }
};

TEST_F(ComboDisplay, HiddenUntilTheFirstComboThenShowsAndClosesWithIt) {
  EXPECT_FALSE(group.activeSelf());
  // No frame runs between an event and its checks, so the display must react inside Raise.
  scorer.OnComboInit.Raise();
  EXPECT_TRUE(group.activeSelf());
  EXPECT_TRUE(display->pointsIsShowing());
  EXPECT_EQ(opening->direction, engine::FeedbackSequence::Direction::TopToBottom);
  // Closing has no sequence of its own: the opening one plays in reverse, and pointsIsShowing
  // turns false at once rather than when it ends.
  scorer.OnComboDowntime.Raise();
  EXPECT_FALSE(display->pointsIsShowing());
  EXPECT_EQ(opening->direction, engine::FeedbackSequence::Direction::BottomToTop);
}

TEST_F(ComboDisplay, AFailureWhileHiddenPlaysNothing) {
  scorer.OnComboFailed.Raise();
  EXPECT_FALSE(opening->isPlaying());
  scorer.OnComboInit.Raise();
  // The wait gives the opening time to finish, so the sequence that plays after the failure is the
  // closing one.
  testing_support::RunSeconds(app, 0.5);
  scorer.OnComboFailed.Raise();
  EXPECT_TRUE(opening->isPlaying());
  EXPECT_EQ(opening->direction, engine::FeedbackSequence::Direction::BottomToTop);
}

TEST_F(ComboDisplay, TwoQuickBanksCountOnFromTheFirstTarget) {
  // The event carries the new total, not the amount added: 400 followed by 1000 ends at 1000, not
  // 1400.
  scorer.OnTotalPointsAdded.Raise(400);
  // At 0.3 s the count is still under way, so the second bank arrives in the middle of the first
  // animation.
  testing_support::RunSeconds(app, 0.3);
  const int midway = std::stoi(total->text());
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 400);
  scorer.OnTotalPointsAdded.Raise(1000);
  // The stored total jumps to the target at once. Only the text takes time to follow.
  EXPECT_EQ(display->totalCollectedPoints(), 1000);
  testing_support::RunSeconds(app, 1.1);
  EXPECT_EQ(total->text(), "1000");
  // A reset uses the same count, now downwards, so the text needs time to reach 0.
  scorer.OnResetAllProgress.Raise();
  testing_support::RunSeconds(app, 1.1);
  EXPECT_EQ(total->text(), "0");
}

struct Results : testing::Test {
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  engine::Text& Label() { return engine::CreateGameObject("label").AddComponent<engine::Text>(); }
};

TEST_F(Results, RacingPanelCountsUpWhenShownAndShowsTheFactorOnlyWhenItCounts) {
  engine::GameObject& panel = engine::CreateGameObject("results");
  // The panel stays inactive until its texts are wired, so that it does not wake without them.
  panel.SetActive(false);
  auto& results = panel.AddComponent<InRideUI::BaseEndSession_UI>();
  results.collectedPointsText = &Label();
  results.convertedPointsToMoneyText = &Label();
  results.totalMoneyBoosterFactorText = &Label();
  results.totalEarnedMoneyText = &Label();

  panel.SetActive(true);  // shown first, filled right after, as the racing finish does
  results.SetCollectedData(3700, 37, 1, 37);
  // Half a second in, the collected points are still counting while the factor and the earned sum
  // already show their final text. A factor of 1 changes nothing and is shown as a dash.
  testing_support::RunSeconds(app, 0.5);
  EXPECT_EQ(results.totalMoneyBoosterFactorText->text(), "-");
  EXPECT_EQ(results.totalEarnedMoneyText->text(), "EARNED CR. 37");
  EXPECT_LT(std::stoi(results.collectedPointsText->text()), 3700);
  testing_support::RunSeconds(app, 3);
  EXPECT_EQ(results.collectedPointsText->text(), "3700");
  EXPECT_EQ(results.convertedPointsToMoneyText->text(), "37");

  results.SetCollectedData(3700, 37, 1.15F, 43);
  // The panel is already visible and will not be activated again, so the new figures are played by
  // hand. The factor text is there without a frame.
  results.AnimateResults();
  EXPECT_EQ(results.totalMoneyBoosterFactorText->text(), "1.15");
}

TEST_F(Results, DriftPanelShowsItsValuesAtOnceAndCanHideItsButtons) {
  auto& results = engine::CreateGameObject("results").AddComponent<InRideUI::RodeZuzovRideResultsPanel>();
  results.collectedPointsText = &Label();
  results.convertedPointsToMoneyText = &Label();
  results.boostedCollectedMoneyText = &Label();
  results.totalEarnedMoneyText = &Label();
  engine::GameObject& buttons = engine::CreateGameObject("buttons");
  results.sessionBehavioursButtons = &buttons;
  results.SetCollectedData(112, 1, 0, 1);
  EXPECT_EQ(results.collectedPointsText->text(), "") << "stored only";
  // No frame follows this call, which shows that this panel writes final values instead of
  // counting up.
  results.AnimateResults();
  EXPECT_EQ(results.collectedPointsText->text(), "112");
  EXPECT_EQ(results.boostedCollectedMoneyText->text(), "0");
  EXPECT_EQ(results.totalEarnedMoneyText->text(), "EARNED CR. 1");
  results.DisableSessionBehavioursButtons();
  EXPECT_FALSE(buttons.activeSelf());
}

}  // namespace
