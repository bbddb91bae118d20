// The drift scorer and its live credits, on a car whose readings the test sets frame by frame, and once on a real
// car that slides on a real road.
#include <gtest/gtest.h>

#include <vector>

#include "app_services/remote_config/balance_settings.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "ride_world.h"
#include "rides/boosters/available_boosters.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"

using Gameplay::Scoring::DriftPointsCollecting;
using Gameplay::Scoring::DriftPointsCollectingSettings;
using Gameplay::Scoring::DriftPtsMoneyEquivalentProcessor;
using ride_testing::RideWorld;
using Ground = RideWorld::Ground;

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// What the scorer announced, in order.
struct Heard {
  std::vector<std::string> events;
  std::vector<int> totals;
  std::vector<float> multipliers;
  int maxReached = 0;

  // The handlers capture the address of this object, so it must stay where it is while they are
  // subscribed. Assigning a fresh value to it in place keeps them working.
  void Listen(DriftPointsCollecting& scorer, const engine::Lifetime& owner) {
    scorer.OnComboInit.Add(owner, [this] { events.push_back("init"); });
    scorer.OnComboDowntime.Add(owner, [this] { events.push_back("downtime"); });
    scorer.OnComboFailed.Add(owner, [this] { events.push_back("failed"); });
    scorer.OnResetAllProgress.Add(owner, [this] { events.push_back("reset"); });
    scorer.OnTotalPointsAdded.Add(owner, [this](int total) {
      events.push_back("total");
      totals.push_back(total);
    });
    // Multiplier steps and maximum announcements stay out of the event list, so tests can compare
    // the order of a combo's stages exactly.
    scorer.OnComboMultiplierChanged.Add(owner, [this](float m) { multipliers.push_back(m); });
    scorer.OnMaxMultiplierReached.Add(owner, [this] { ++maxReached; });
  }
};

class DriftScoring : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cases count points as raw drift angles, whatever factor the balance ships with.
    RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsFactor = 1;
    world.SpawnDrivenCar();
    world.FreezeCar();
    engine::GameObject& screen = engine::CreateGameObject("Screen");
    scorer = &screen.AddComponent<DriftPointsCollecting>();
    // The readings used by the tests sit on either side of this: 80 counts as fast enough, 19 does
    // not.
    scorer->speedThreshold = 20;
    // Listening begins before the first frame, so an announcement made during it would show up in
    // the idle test.
    heard.Listen(*scorer, owner);
    world.Frames(1);
  }

  /// Drifts at `angle` for `frames` frames at 80 km/h on the road.
  void Drift(float angle, int frames) {
    world.SetReadings(80, angle);
    world.Frames(frames);
  }
  // The speed stays at 80 km/h, so the zero angle alone stops the scoring.
  void Straight(double seconds) {
    world.SetReadings(80, 0);
    world.Seconds(seconds);
  }
  // Raises the collision event by hand, without any contact in the physics. Impulse and relative
  // speed are separate arguments because either one can make a hit hard.
  void Hit(float impulse, float relativeSpeed) {
    engine::Collision hit;
    hit.impulse = {0, 0, impulse};
    hit.relativeVelocity = {relativeSpeed, 0, 0};
    VehiclePhysics::OnDravikPlayerCollision().Raise(world.car(), hit);
  }

  // Declared first, the world is torn down last, after the recorder and the lifetime its
  // subscriptions were given.
  RideWorld world;
  engine::Lifetime owner;
  DriftPointsCollecting* scorer = nullptr;
  Heard heard;
};

TEST_F(DriftScoring, ACreatedScorerIsIdleWithItsOwnSettings) {
  EXPECT_EQ(scorer->settings, DriftPointsCollectingSettings::BuiltIn());
  EXPECT_FALSE(scorer->IsStarted());
  // This angle and speed would score in a started session, so the zero below is down to the
  // missing start.
  Drift(1, 30);
  EXPECT_EQ(scorer->CollectedPointsInCurrentCombo(), 0) << "nothing is scored before a start";
  EXPECT_TRUE(heard.events.empty());
}

TEST_F(DriftScoring, AComboGrowsPerFrameClosesThreeSecondsAfterItsLastDriftAndIsBanked) {
  // The second value scales the progress: 0.5 x angle 0.5 gives 0.25 a frame. Four frames fill it
  // to 1 and the fifth takes the step and empties it, so the next step comes on frame 10.
  scorer->SetSettings({0.21F, 0.5F, 1, 5, 1, true});
  scorer->StartNewCalculating();
  // Drops whatever the start itself announced, so the lists below begin with the combo.
  heard.events.clear();
  // Angle 0.5: each frame adds 0.5 x multiplier points and 0.25 progress, so the multiplier steps on frame 5 and 10.
  Drift(0.5F, 10);
  EXPECT_EQ(heard.events, std::vector<std::string>({"init"}));
  EXPECT_EQ(heard.multipliers, std::vector<float>({2, 3}));
  // Frames 1-5 at x1, 6-10 at x2 (the step applies from the frame after it).
  EXPECT_FLOAT_EQ(scorer->CollectedPointsInCurrentCombo(), 5 * 0.5F + 5 * 1.0F);
  EXPECT_FLOAT_EQ(scorer->TotalCollectedPoints(), 0);
  // The sum is a whole number and cuts the fraction off: 7.5 becomes 7, where rounding would give
  // 8.
  EXPECT_EQ(scorer->GetSumOfAllPoints(), 7);

  // 2.9 s and then 3.1 s in all put the two checks on either side of the 3 s limit.
  Straight(2.9);
  EXPECT_TRUE(scorer->ComboIsOpen()) << "still inside the 3 s downtime";
  Straight(0.2);
  EXPECT_FALSE(scorer->ComboIsOpen());
  EXPECT_EQ(heard.events, std::vector<std::string>({"init", "total", "downtime"}));
  EXPECT_EQ(heard.totals, std::vector<int>({7}));
  // The announcement carried 7, but the scorer keeps the fraction in its own total.
  EXPECT_FLOAT_EQ(scorer->TotalCollectedPoints(), 7.5F);
  EXPECT_FLOAT_EQ(scorer->CurrentDriftComboMultiplier(), 1);
  EXPECT_FLOAT_EQ(scorer->ProgressOfNextMultiplier(), 0);

  // The 2 s cool-down: drifting in it opens nothing.
  Drift(0.5F, 60);
  EXPECT_FALSE(scorer->ComboIsOpen());
  // The combo closed about 0.1 s before the first drift. With that second of drifting 1.1 s of the
  // cool-down have passed, and 61 more frames bring it to about 2.1 s, just past the end.
  Drift(0.5F, 61);
  EXPECT_TRUE(scorer->ComboIsOpen());
}

TEST_F(DriftScoring, OnlyACombOfAWholePointIsBanked) {
  // With the progress scale at 0 the multiplier stays at 1, so the points are simply angle x
  // frames.
  scorer->SetSettings({0.21F, 0, 1, 5, 0.1F, true});
  for (const auto& [angle, frames, banked] :
       std::vector<std::tuple<float, int, bool>>{{0.3F, 3, false}, {0.25F, 4, true}}) {
    // The start also clears the cool-down left by the previous round, which would otherwise
    // swallow this round's drift.
    scorer->StartNewCalculating();
    heard = {};
    // Handlers from earlier rounds write into the same object, so an announcement may be recorded
    // more than once. The checks below therefore look at the last event and at whether there is a
    // total, not at counts.
    heard.Listen(*scorer, owner);
    Drift(angle, frames);  // 0.9 and 1.0 points
    Straight(3.1);
    // The end of the downtime is announced even when the combo was too small to bank.
    EXPECT_EQ(heard.events.back(), "downtime");
    EXPECT_EQ(!heard.totals.empty(), banked) << angle * static_cast<float>(frames) << " points";
    EXPECT_FLOAT_EQ(scorer->TotalCollectedPoints(), banked ? 1 : 0);
  }
}

TEST_F(DriftScoring, SlidesThatDoNotCountLeaveTheComboAlone) {
  scorer->SetSettings(DriftPointsCollectingSettings::Defaults());
  scorer->StartNewCalculating();
  heard.events.clear();
  struct Case {
    const char* what;
    float speed, angle;
    Ground ground;
  };
  // Each row breaks one condition and meets the other two, so a score would point at the check
  // that failed.
  for (const Case& c : {Case{"below the angle", 80, 0.2F, Ground::Road}, Case{"too slow", 19, 1, Ground::Road},
                        Case{"on the grass", 80, 1, Ground::Grass}}) {
    world.SetReadings(c.speed, c.angle, c.ground);
    world.Frames(10);
    EXPECT_EQ(scorer->CollectedPointsInCurrentCombo(), 0) << c.what;
  }
  EXPECT_TRUE(heard.events.empty());
  // A negative angle (a slide to the left) counts by its size.
  Drift(-0.5F, 1);
  EXPECT_FLOAT_EQ(scorer->CollectedPointsInCurrentCombo(), 0.5F);
}

TEST_F(DriftScoring, InTheAirNothingRunsNotTheDowntimeNorTheCoolDown) {
  scorer->StartNewCalculating();
  Drift(1, 10);
  const float points = scorer->CollectedPointsInCurrentCombo();
  world.SetReadings(80, 1, Ground::Air);
  // Longer than both the 3 s downtime and the 2 s cool-down, so either would have ended here had
  // it been running.
  world.Seconds(5);
  EXPECT_FLOAT_EQ(scorer->CollectedPointsInCurrentCombo(), points);
  EXPECT_TRUE(scorer->ComboIsOpen()) << "the downtime does not run in the air";
  Straight(3.1);
  EXPECT_FALSE(scorer->ComboIsOpen());
  world.SetReadings(80, 1, Ground::Air);
  world.Seconds(5);
  // Ten frames are far too short for the cool-down by themselves; a combo could open here only if
  // the time in the air had counted.
  Drift(1, 10);
  EXPECT_FALSE(scorer->ComboIsOpen()) << "the cool-down did not run in the air either";
}

TEST_F(DriftScoring, AtTheTopTheMaximumIsAnnouncedEveryDriftingFrame) {
  // Progress grows by 1 x angle 1 a frame and the maximum is 2, so one frame fills the progress
  // and the next one takes the step.
  scorer->SetSettings({0.21F, 1, 1, 2, 1, true});
  scorer->StartNewCalculating();
  Drift(1, 2);  // full progress, then the step to 2
  EXPECT_EQ(heard.multipliers, std::vector<float>({2}));
  Drift(1, 1);  // full progress again
  // At the maximum the full progress has nowhere to go: it stays at 1, and each of these five
  // frames announces the maximum.
  Drift(1, 5);
  EXPECT_EQ(heard.maxReached, 5);
  EXPECT_FLOAT_EQ(scorer->CurrentDriftComboMultiplier(), 2);
  EXPECT_FLOAT_EQ(scorer->ProgressOfNextMultiplier(), 1);

  scorer->IncreaseMaxComboMultiplier();
  EXPECT_TRUE(scorer->GetIncreaseMaxComboMultiplier());
  // One frame is enough because the progress was still full when the maximum was raised.
  Drift(1, 1);
  EXPECT_FLOAT_EQ(scorer->CurrentDriftComboMultiplier(), 3) << "the raised maximum lets it grow again";
}

TEST_F(DriftScoring, AHardHitBanksTheComboFailsItAndStartsTheCoolDown) {
  scorer->SetSettings({0.21F, 0, 1, 5, 0.1F, true});
  scorer->StartNewCalculating();
  Drift(1, 40);
  heard.events.clear();
  // Just under both limits, 4300 for the impulse and 25 for the relative speed.
  Hit(4299, 24.9F);  // soft
  EXPECT_TRUE(scorer->ComboIsOpen());
  // Exactly at the impulse limit with no speed at all: reaching one limit is enough.
  Hit(4300, 0);
  EXPECT_EQ(heard.events, std::vector<std::string>({"total", "failed"}));
  // 40 frames x angle 1 x multiplier 1.
  EXPECT_EQ(heard.totals, std::vector<int>({40}));
  EXPECT_FLOAT_EQ(scorer->CurrentDriftComboMultiplier(), 1);
  // 119 frames are 1.98 s, one frame short of the 2 s cool-down.
  Drift(1, 119);
  EXPECT_EQ(scorer->CollectedPointsInCurrentCombo(), 0) << "nothing is scored in the 2 s cool-down";
  Drift(1, 3);  // frame 120 ends the cool-down, give or take the rounding of 120 frame times
  EXPECT_GT(scorer->CollectedPointsInCurrentCombo(), 0);

  heard.events.clear();
  Hit(0, 25);
  // Just the last event is compared, because the points gathered since the cool-down depend on the
  // frame in which it ended.
  EXPECT_EQ(heard.events.back(), "failed") << "a fast hit is hard too";
  scorer->settings.detectCollision = false;
  heard.events.clear();
  Hit(10000, 50);
  EXPECT_TRUE(heard.events.empty()) << "with collisions off a hit does nothing";
}

TEST_F(DriftScoring, AStopDropsTheComboAndAStartClearsAnOldCoolDown) {
  scorer->StartNewCalculating();
  Drift(1, 30);
  scorer->StopCalculating();
  EXPECT_EQ(heard.events.back(), "reset");
  EXPECT_TRUE(heard.totals.empty()) << "a stop banks nothing";
  EXPECT_EQ(scorer->GetSumOfAllPoints(), 0);
  Hit(5000, 0);  // a cool-down begun while stopped
  scorer->StartNewCalculating();
  // A single frame is used so that scoring has to begin at once; a longer drift could hide a
  // leftover cool-down.
  Drift(1, 1);
  EXPECT_GT(scorer->CollectedPointsInCurrentCombo(), 0) << "the new session does not inherit the cool-down";

  scorer->PauseCalculating();
  // Unlike a stop, a pause keeps the open combo, and resuming goes on adding to it.
  const float points = scorer->CollectedPointsInCurrentCombo();
  Drift(1, 10);
  EXPECT_FLOAT_EQ(scorer->CollectedPointsInCurrentCombo(), points);
  scorer->ResumeCalculating();
  Drift(1, 1);
  EXPECT_GT(scorer->CollectedPointsInCurrentCombo(), points);
}

class LiveCredits : public DriftScoring {
 protected:
  void SetUp() override {
    // The base has to run first, since it creates the scorer that is handed to the processor
    // below.
    DriftScoring::SetUp();
    engine::GameObject& go = engine::CreateGameObject("Money");
    text = &go.AddComponent<engine::Text>();
    indicator = &engine::CreateGameObject("Booster");
    processor = &go.AddComponent<DriftPtsMoneyEquivalentProcessor>();
    // The references are wired up before the frame at the end of SetUp, so the processor has them
    // by the time it runs.
    processor->driftPointsCollecting = scorer;
    processor->moneyText = text;
    processor->moneyBoosterIndicatorGO = indicator;
    RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = 100;
    world.Frames(1);
  }
  // Announces a total directly, without any drifting. The total is a running one, as the scorer
  // sends it: the processor pays for the difference from the previous announcement.
  void Bank(int total) { scorer->OnTotalPointsAdded.Raise(total); }

  engine::Text* text = nullptr;
  engine::GameObject* indicator = nullptr;
  DriftPtsMoneyEquivalentProcessor* processor = nullptr;
};

TEST_F(LiveCredits, EachBankIsRoundedHalfToEvenOnItsOwn) {
  EXPECT_EQ(text->text(), "0");
  EXPECT_FALSE(indicator->activeSelf());
  Bank(250);  // 2.5 -> 2
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 2);
  // 600 - 250 = 350 new points, which is 3.5 credits. Rounding halves upwards would have paid 3 +
  // 4 = 7 in all instead of 6.
  Bank(600);  // 3.5 -> 4
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 6);
  EXPECT_EQ(text->text(), "6");
}

TEST_F(LiveCredits, TheMoneyBoosterMultipliesWhatItsBanksAreWorthAndCountsThemApart) {
  auto& booster = Gameplay::Boosters::AvailableBoosters::MoneyBooster();
  // The expiry is counted in units of a ten-millionth of a second, so this is one minute from now.
  booster.ActivateBooster(2, Gameplay::Boosters::LocalNow() + 60LL * 10'000'000);
  Bank(300);
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 0);
  // 300 / 100 = 3 credits, doubled to 6 and booked apart from the plain ones, which stay at 0.
  EXPECT_EQ(processor->GetTotalCollectedBoostedMoney(), 6);
  EXPECT_TRUE(indicator->activeSelf());
  engine::Application::Current().wallClock().Advance(61);
  Bank(400);
  // 400 - 300 = 100 new points pay 1 plain credit, as the booster ran out a second ago. The 6
  // boosted credits remain, and the text shows the sum of both, 7.
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 1);
  EXPECT_FALSE(indicator->activeSelf());
  EXPECT_EQ(text->text(), "7");
}

TEST_F(LiveCredits, TheRunningTextShortensThousandsAndStopsAtAMillion) {
  // Two decimals are kept at 1500 and 99999, where 99.999 rounds up to 100.00K, while 150000 is
  // shown without any. 999999 rounds up to 1000K, not to a million.
  for (const auto& [credits, shown] : std::vector<std::pair<int, std::string>>{
           {999, "999"}, {1500, "1.50K"}, {99999, "100.00K"}, {150000, "150K"}, {999999, "1000K"}, {1000000, ""}}) {
    EXPECT_EQ(DriftPtsMoneyEquivalentProcessor::MoneyTextFor(credits), shown) << credits;
  }
  RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = 1;
  Bank(999999);
  EXPECT_EQ(text->text(), "1000K");
  // Adds 1000001 - 999999 = 2 credits, which takes the sum past a million.
  Bank(1000001);
  EXPECT_EQ(text->text(), "1000K") << "from a million on the text stays";
}

TEST_F(LiveCredits, ABadDividerPaysNothingAndHugeBanksDoNotWrap) {
  // Neither an infinite nor a negative payment may come of these dividers.
  for (float divider : {0.0F, -10.0F}) {
    RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = divider;
    Bank(1000);
    EXPECT_EQ(processor->GetTotalCollectedMoney(), 0) << "divider " << divider;
  }
  // Millions of points divided by a millionth come to trillions of credits, far beyond an int. The
  // sum stops at the largest int, and the second bank must not push it over into negative numbers.
  RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = 1e-6F;
  Bank(2000000);
  Bank(2100000000);
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 2147483647);
}

TEST_F(LiveCredits, TheOpenComboIsConvertedAtTheEndAndAResetZeroesEverything) {
  scorer->SetSettings({0.21F, 0, 1, 5, 0.1F, true});
  scorer->StartNewCalculating();
  Drift(1, 30);
  Straight(3.1);  // 30 banked
  // Without this wait the next drift would fall into the cool-down and open no combo.
  Straight(2.1);  // the cool-down
  RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsConvertDivider = 10;
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 0) << "the first bank was converted with divider 100: 0.3 -> 0";
  Drift(1, 20);  // an open combo of 20
  // Converts the 20 points still open with the new divider, 20 / 10 = 2. The 30 banked earlier are
  // not converted again.
  processor->CalculateTotalProfits();
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 2);
  EXPECT_EQ(text->text(), "0") << "the end conversion leaves the text";
  scorer->StopCalculating();
  // Stopping the scorer zeroes the credits and the text as well; the processor itself is not
  // called here.
  EXPECT_EQ(processor->GetTotalCollectedMoney(), 0);
  EXPECT_EQ(text->text(), "0");
}

}  // namespace

namespace {

TEST(DriftOnARealRoad, ASlideBuildsAComboThatIsBankedAfterItAndAWallFailsTheNext) {
  RideWorld world;
  VehiclePhysics& car = world.SpawnDrivenCar({20, 0.6F, -250});
  VehiclePhysicsSceneManager::RegisterPlayer(&car);
  // A wall, out of the way until it is needed.
  engine::GameObject& wall = engine::CreateGameObject("Wall");
  wall.transform().SetPosition({0, 1, 290});
  // The box is 40 wide, 2 high and 2 thick, so turned to face the car it spans far more than the
  // car's width.
  wall.AddComponent<engine::BoxCollider>(engine::Vector3(0), engine::Vector3(40, 2, 2));

  auto& scorer = engine::CreateGameObject("Screen").AddComponent<DriftPointsCollecting>();
  scorer.speedThreshold = 20;
  Heard heard;
  engine::Lifetime owner;
  heard.Listen(scorer, owner);
  // Gives the car time to settle on the road before any scoring begins.
  world.Seconds(0.5);
  scorer.SetSettings(DriftPointsCollectingSettings::Defaults());
  scorer.StartNewCalculating();
  heard.events.clear();

  car.inputs.SetThrottleInput(1);
  ASSERT_TRUE(world.RunUntil([&] { return car.speed >= 60; }, 20));
  EXPECT_TRUE(heard.events.empty()) << "driving straight is no drift";
  car.inputs.SetSteerInput(1);
  world.Seconds(4);
  ASSERT_FALSE(heard.events.empty());
  EXPECT_EQ(heard.events.front(), "init");
  // The bounds are loose because the exact points depend on the simulated slide.
  EXPECT_GT(scorer.CollectedPointsInCurrentCombo(), 10);
  EXPECT_GT(scorer.CurrentDriftComboMultiplier(), 1);

  // Let go: the slide dies, and 3 s after its last drifting frame the combo is banked.
  car.inputs.SetSteerInput(0);
  car.inputs.SetThrottleInput(0);
  car.inputs.SetBrakeInput(1);
  // The 8 s have to cover the end of the slide as well as the 3 s downtime after it.
  ASSERT_TRUE(world.RunUntil([&] { return !scorer.ComboIsOpen(); }, 8));
  EXPECT_EQ(heard.events, std::vector<std::string>({"init", "total", "downtime"}));
  ASSERT_EQ(heard.totals.size(), 1U);
  EXPECT_GT(heard.totals[0], 10);
  EXPECT_EQ(static_cast<int>(scorer.TotalCollectedPoints()), heard.totals[0]);

  // Slide again, then meet a wall that appears across the car's path.
  world.Seconds(2.5);
  car.inputs.SetBrakeInput(0);
  car.inputs.SetThrottleInput(1);
  ASSERT_TRUE(world.RunUntil([&] { return car.speed >= 60; }, 20));
  car.inputs.SetSteerInput(1);
  // The totals are left in place, because the first bank is compared with the final total at the
  // end.
  heard.events.clear();
  ASSERT_TRUE(world.RunUntil([&] { return scorer.ComboIsOpen(); }, 5));
  // A second of further sliding gives the combo enough points to be banked when it fails.
  world.Seconds(1);
  // The direction of travel is taken from the velocity because a sliding car does not move where
  // it points. The vertical part is removed so that the wall stands upright.
  engine::Vector3 heading = car.rigid->velocity();
  heading.y = 0;
  heading = glm::normalize(heading);
  // Six units ahead on the car's path, with the wall's thin side along the heading and its wide
  // side across it.
  wall.transform().SetPositionAndRotation(car.transform().position() + heading * 6.0F + engine::Vector3(0, 0.5F, 0),
                                          engine::LookRotation(heading));
  ASSERT_TRUE(world.RunUntil([&] { return !heard.events.empty() && heard.events.back() == "failed"; }, 3))
      << "the wall ends the combo";
  EXPECT_EQ(heard.events.front(), "init");
  EXPECT_GT(scorer.TotalCollectedPoints(), static_cast<float>(heard.totals[0])) << "the failed combo was banked";
}

}  // namespace
