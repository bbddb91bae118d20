// The racing scorer and the older drift scorer, on a car whose readings the test sets; and the conversions.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "app_services/remote_config/balance_settings.h"
#include "ride_world.h"
#include "rides/scoring/drift_points_calculation.h"
#include "rides/scoring/points_conversion.h"
#include "rides/scoring/race_points_calculation.h"

using Gameplay::Scoring::DriftPointsCalculation;
using Gameplay::Scoring::RacePointsCalculation;
using ride_testing::RideWorld;
using Ground = RideWorld::Ground;

namespace {

// The car is frozen, so the tests set speed and ground through SetReadings and can work out a
// score frame by frame. The owner of the multiplier subscription is declared after world, so it is
// destroyed before it.
class RaceScoring : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SpawnDrivenCar();
    world.FreezeCar();
    scorer = &engine::CreateGameObject("Screen").AddComponent<RacePointsCalculation>();
    scorer->onMultiplierChanged.Add(owner, [this](float m) { multipliers.push_back(m); });
    world.Frames(1);
  }
  RideWorld world;
  engine::Lifetime owner;
  RacePointsCalculation* scorer = nullptr;
  std::vector<float> multipliers;
};

TEST_F(RaceScoring, TheMultiplierIsEarnedOnTheRoadAtSixtyAndPaysPerFrame) {
  scorer->StartNewCalculating();
  world.SetReadings(100, 0);
  // Sixty frames are one second, and the factor gains 0.5 a second on the road at speed. The
  // multiplier is the whole part of the factor, so 0.5 reads as 0.
  world.Frames(60);  // the factor reaches 0.5: multiplier 0, no points
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 0);
  EXPECT_EQ(scorer->CollectedPoints(), 0);
  // One entry for sixty frames: the event is raised when the multiplier changes, not once a frame.
  EXPECT_EQ(multipliers, std::vector<float>({0}));
  // 121 frames give 121 / 60 x 0.5 = 1.008. The extra frame keeps rounding from leaving the factor
  // just under 1.
  world.Frames(61);  // past 2 s: multiplier 1
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 1);
  const float before = scorer->CollectedPoints();
  world.Frames(1);
  // racingPointsFactor 1: speed x multiplier x 0.1 per frame.
  EXPECT_NEAR(scorer->CollectedPoints() - before, 10, 1e-3);
  // 60 + 61 + 1 = 122 frames have run, so the factor is 1.0167 and the progress, a 25th of it,
  // about 0.041.
  EXPECT_NEAR(scorer->CurrentProgress(), (122.0 / 60 * 0.5) / 25, 1e-3);
}

TEST_F(RaceScoring, SlowOrOffTheRoadTheFactorFallsAndNothingScores) {
  scorer->StartNewCalculating();
  world.SetReadings(100, 0);
  world.Seconds(6.1);  // factor 3.05
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 3);
  // Each row has one cause: too slow on the road, then fast on grass, then fast in the air. The
  // rows build on each other: a fall of 1 a second takes 3.05 to 2.05, 1.05 and 0.05, read as 2, 1
  // and 0. A fourth row would expect -1, so it would need a longer build-up.
  for (const auto& [speed, ground] :
       std::vector<std::pair<float, Ground>>{{59, Ground::Road}, {120, Ground::Grass}, {120, Ground::Air}}) {
    const float points = scorer->CollectedPoints();
    const int multiplier = scorer->CurrentPointsMultiplier();
    world.SetReadings(speed, 0, ground);
    world.Seconds(1);
    EXPECT_EQ(scorer->CollectedPoints(), points) << speed;
    EXPECT_EQ(scorer->CurrentPointsMultiplier(), multiplier - 1) << "one step a second";
  }
}

TEST_F(RaceScoring, AStartBeginsFromNothingAndAStopScoresNoMore) {
  scorer->StartNewCalculating();
  world.SetReadings(100, 0);
  world.Seconds(10);
  scorer->StopCalculating();
  // No frame runs in between: stopping clears the points at once, so a caller that wants the total
  // must read it first.
  EXPECT_EQ(scorer->CollectedPoints(), 0);
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 1);
  world.Seconds(1);
  EXPECT_EQ(scorer->CollectedPoints(), 0);
  scorer->StartNewCalculating();
  // Ten seconds had brought the factor to about 5. One frame from zero gives 0.008, so a
  // multiplier of 0 shows that nothing was carried over.
  world.Frames(1);
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 0) << "the factor of the last session is gone";
  scorer->PauseCalculating();
  // Three running seconds would add 1.5 to the factor and lift the multiplier to 1, so a 0 shows
  // that a pause holds the factor too.
  world.Seconds(3);
  EXPECT_EQ(scorer->CurrentPointsMultiplier(), 0);
}

TEST(OlderDriftScoring, TheFactorStepsUpAfterTenSecondsOfDriftingAndBackDownAfterwards) {
  RideWorld world;
  RemoteConfiguration::TempGameBalanceSettings::Instance().driftPointsFactor = 1;  // points as raw angle x speed
  world.SpawnDrivenCar();
  world.FreezeCar();
  auto& scorer = engine::CreateGameObject("Screen").AddComponent<DriftPointsCalculation>();
  world.Frames(1);
  scorer.StartNewCalculating();
  world.SetReadings(50, 0.5F);
  world.Frames(1);
  // A frame pays angle x speed, 25 here, without scaling by the frame's length.
  EXPECT_FLOAT_EQ(scorer.CollectedPoints(), 0.5F * 50);
  world.Seconds(10.1);
  EXPECT_EQ(scorer.CollectedDriftPointsFactor(), 2);
  // At ten seconds a step, the 0.12 s left over after the step fills only about 0.012 of the next
  // one.
  EXPECT_LT(scorer.CurrentProgressOfNextPointsFactor(), 0.05F);
  const float points = scorer.CollectedPoints();
  world.SetReadings(29, 0.5F);  // too slow: no points, the progress drains, then a factor goes
  world.Seconds(0.5);
  EXPECT_EQ(scorer.CollectedPoints(), points);
  EXPECT_EQ(scorer.CollectedDriftPointsFactor(), 1);
  const float progress = scorer.CurrentProgressOfNextPointsFactor();
  EXPECT_GT(progress, 0.95F) << "a lost factor refills the progress, which drains again";
  EXPECT_LT(progress, 1);
  // Angle and speed are those that scored before, so only the ground can stop the points. The
  // racing factor falls off the road, while this progress stays where it was.
  world.SetReadings(50, 0.5F, Ground::Grass);
  world.Seconds(1);
  EXPECT_EQ(scorer.CollectedPoints(), points) << "off the road nothing changes";
  EXPECT_FLOAT_EQ(scorer.CurrentProgressOfNextPointsFactor(), progress);
}

TEST(PointsConversion, RoundsHalfToEvenAndHoldsTheIntRange) {
  using namespace Gameplay::Scoring;
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // Ties go to the even neighbour, so 2.5 falls and 3.5 rises. Converting an out-of-range double
  // or a NaN to an integer is undefined in C++, so those rows need an answer chosen before the
  // cast.
  for (const auto& [value, whole] :
       std::vector<std::pair<double, std::int32_t>>{{2.5, 2},
                                                    {3.5, 4},
                                                    {-2.5, -2},
                                                    {2.4999, 2},
                                                    {1e12, kMax},
                                                    {-1e12, std::numeric_limits<std::int32_t>::min()},
                                                    {std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(RoundHalfToEven(value), whole) << value;
  }
  EXPECT_EQ(SaturatingAdd(kMax, 1), kMax);
  EXPECT_EQ(ConvertPointsToCredits(250, 100), 2);
  // A divider of zero or less pays nothing instead of dividing.
  EXPECT_EQ(ConvertPointsToCredits(250, 0), 0);
  EXPECT_EQ(ConvertPointsToCredits(250, -1), 0);
  EXPECT_EQ(TruncatedSeconds(90.9F), 90);
  // The fraction is cut towards zero; rounding down would give -1.
  EXPECT_EQ(TruncatedSeconds(-0.5F), 0);

  // 37 converted credits with the money booster at 2 pay 74; off, the factor is 1.
  const SessionEarnings boosted = ConvertSessionPoints(370, 10, 2);
  EXPECT_EQ(boosted.convertedMoney, 37);
  EXPECT_EQ(boosted.totalEarned, 74);
  const SessionEarnings plain = ConvertSessionPoints(125, 10, 1);
  EXPECT_EQ(plain.convertedMoney, 12) << "12.5 -> 12";
  EXPECT_EQ(plain.totalEarned, 12);
  // Dividing by 0.5 doubles the largest int, and the factor of 3 goes further still, so the total
  // has to be held at the limit.
  EXPECT_EQ(ConvertSessionPoints(kMax, 0.5F, 3).totalEarned, kMax);
}

}  // namespace
