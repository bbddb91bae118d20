/*
 * Tests a countdown that shows its remaining time as text and its progress as a filled, coloured
 * image. The fixture places the timer on a screen object and wires the text and the image to it by
 * hand. The timer counts in whole seconds, so a pause or a resume takes effect around the second
 * under way, and the expected values follow from that.
 */
#include "app_services/timers/simple_timer_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/test_app.h"

namespace {

using Timers::SimpleTimer_UI;

class SimpleTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject& screen = engine::CreateGameObject("screen");
    timer = &screen.AddComponent<SimpleTimer_UI>();
    timer->timerText = &engine::CreateGameObject("text", &screen.transform()).AddComponent<engine::Text>();
    timer->fillAmountTimeIndicator =
        &engine::CreateGameObject("fill", &screen.transform()).AddComponent<engine::Image>();
  }
  std::string Text() const { return timer->timerText->text(); }
  // Frames of 1/16 s add up exactly, so whole seconds fall on frames.
  void Run(double seconds) { testing_support::RunSeconds(app, seconds, 0.0625); }

  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  // Not owned here: the component belongs to its game object.
  SimpleTimer_UI* timer = nullptr;
  int ended = 0;
};

TEST_F(SimpleTimerTest, CountsDownOnceASecondAndEndsOnce) {
  timer->StartTimer(125, [this] { ++ended; });
  // 125 s is 2 minutes and 5 seconds, with the seconds padded to two digits. The text is set by
  // StartTimer itself, before a frame runs.
  EXPECT_EQ(Text(), "2:05");
  Run(1);
  EXPECT_EQ(Text(), "2:04");
  EXPECT_FLOAT_EQ(timer->TimeLeft(), 124);
  Run(124);
  EXPECT_EQ(Text(), "0:00");
  EXPECT_EQ(ended, 1);
  Run(3);
  EXPECT_EQ(ended, 1);
}

TEST_F(SimpleTimerTest, PauseHoldsAndStopNeverCallsBack) {
  timer->StartTimer(10, [this] { ++ended; });
  Run(2);
  timer->PauseTimer();
  // 10 - 2 = 8 s are left at the pause. The second under way brings that to 7, and the other four
  // seconds count nothing.
  Run(5);
  EXPECT_FLOAT_EQ(timer->TimeLeft(), 7) << "the second under way when paused still counts";
  timer->ResumeTimer();
  // 2.125 s is 34 frames, two more than the 32 needed to go from 7 to 5.
  Run(2.125);  // the countdown notices the resume in the next frame
  EXPECT_FLOAT_EQ(timer->TimeLeft(), 5);
  timer->StopTimer();
  // Zero is also what a stopped timer reports, so it does not prove that the time ran out or that
  // the callback ran.
  EXPECT_EQ(timer->TimeLeft(), 0);
  EXPECT_EQ(Text(), "0:05") << "the text stays";
  Run(10);
  EXPECT_EQ(ended, 0);
}

TEST_F(SimpleTimerTest, DeactivationSuspendsAndActivationResumesUnpaused) {
  timer->StartTimer(10, [this] { ++ended; });
  Run(3);
  timer->PauseTimer();
  timer->gameObject().SetActive(false);
  Run(20);
  EXPECT_FLOAT_EQ(timer->TimeLeft(), 7);
  // Activation clears the pause by itself, so the remaining 7 s run down without a call to
  // ResumeTimer.
  timer->gameObject().SetActive(true);
  EXPECT_FALSE(timer->isPaused);
  Run(7);
  EXPECT_EQ(ended, 1);
}

TEST_F(SimpleTimerTest, IndicatorColourChangesAtEachQuarter) {
  // The argument is the share of time already gone, and a boundary belongs to the next colour:
  // 0.2499 still gives `full`, 0.25 gives `third`.
  EXPECT_EQ(timer->ColorFor(0.2499F), SimpleTimer_UI::full);
  EXPECT_EQ(timer->ColorFor(0.25F), SimpleTimer_UI::third);
  EXPECT_EQ(timer->ColorFor(0.5F), SimpleTimer_UI::half);
  EXPECT_EQ(timer->ColorFor(0.75F), SimpleTimer_UI::low);
  timer->StartTimer(4, nullptr);
  Run(1);
  EXPECT_FLOAT_EQ(timer->fillAmountTimeIndicator->fillAmount, 0.25F);
  EXPECT_EQ(timer->fillAmountTimeIndicator->color, SimpleTimer_UI::third);
  timer->setCustomColor = true;
  timer->customColor = engine::Color(0, 0, 1, 1);
  // Half the time is gone now, which would give `half`; the custom colour takes its place at this
  // update.
  Run(1);
  EXPECT_EQ(timer->fillAmountTimeIndicator->color, engine::Color(0, 0, 1, 1));
}

TEST_F(SimpleTimerTest, ZeroTimeEndsAtOnce) {
  // The callback runs inside StartTimer, before any frame, so whatever it uses must be ready
  // before the call.
  timer->StartTimer(0, [this] { ++ended; });
  EXPECT_EQ(ended, 1);
}

}  // namespace
