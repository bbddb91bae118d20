// The drift preset on flat ground: held slides that score, swinging from one side to the other, straightening up,
// and a handbrake tap that breaks the rear loose. The racing preset stays nearly straight at full lock.
#include <gtest/gtest.h>

#include "car_fixture.h"

using car_testing::BodySlipDegrees;
using car_testing::CarWorld;

namespace {
// Least magnitude of CurrentDriftAngle() that counts as a slide, itself included.
// BodySlipDegrees() is measured in degrees and is never compared with it.
constexpr float kScoringAngle = 0.21F;

// Totals over one Hold() call. minSpeed starts far above any road speed so that the first frame
// replaces it.
struct SlideStats {
  int frames = 0;
  int scored = 0;
  float maxSlip = 0;  // degrees, largest body slip either way
  float minSpeed = 1e9F;
};

// Only samples: the caller sets throttle and steering first, and Hold() leaves them as they are.
SlideStats Hold(CarWorld& world, VehiclePhysics& car, double seconds) {
  SlideStats s;
  world.Run(seconds, [&](double) {
    ++s.frames;
    if (std::fabs(car.CurrentDriftAngle()) >= kScoringAngle) ++s.scored;
    s.maxSlip = std::max(s.maxSlip, std::fabs(BodySlipDegrees(car)));
    s.minSpeed = std::min(s.minSpeed, car.speed);
  });
  return s;
}
}  // namespace

TEST(Drift, HeldThrottleAndLockScoreMostFramesWithoutSpinning) {
  // Buttons give full lock or none; both directions.
  for (float steer : {1.0F, -1.0F}) {
    // A new world for each direction, so the second run inherits no speed or yaw from the first.
    CarWorld world;
    world.AddGround(1000, 1000);
    VehiclePhysics& car = world.SpawnCar(0);
    world.Run(0.5);
    world.AccelerateTo(car, 60);
    car.inputs.SetSteerInput(steer);
    const SlideStats s = Hold(world, car, 15);
    // With 900 frames and 720 scored the share is exactly the 0.8 limit. With no frames it is 0/0,
    // a NaN, which fails the check below.
    const float share = static_cast<float>(s.scored) / static_cast<float>(s.frames);
    std::printf("steer %+.0f: scores in %.0f %% of frames, body slip up to %.0f degrees, speed at least %.0f km/h\n",
                steer, 100 * share, s.maxSlip, s.minSpeed);
    EXPECT_GE(share, 0.8F) << "steer " << steer;
    EXPECT_LT(s.maxSlip, 75) << "a spin, steering " << steer;
    EXPECT_GT(s.minSpeed, 30) << "steer " << steer;
  }
}

TEST(Drift, SwingsFromALeftSlideToARightOneAndStraightensWhenLetGo) {
  CarWorld world;
  world.AddGround(1000, 1000);
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(0.5);
  world.AccelerateTo(car, 60);
  car.inputs.SetSteerInput(-1);
  world.Run(5);
  const float first = car.CurrentDriftAngle();
  car.inputs.SetSteerInput(1);
  world.Run(5);
  const float second = car.CurrentDriftAngle();
  std::printf("drift angle %.2f steering left, %.2f after swinging right\n", first, second);
  EXPECT_GE(std::fabs(first), kScoringAngle);
  EXPECT_GE(std::fabs(second), kScoringAngle);
  // The magnitudes alone would pass if the car kept sliding one way; the product is negative only
  // when the signs differ, as in -0.4 * 0.4 = -0.16.
  EXPECT_LT(first * second, 0) << "the slide changed sides";

  car.inputs.SetSteerInput(0);
  car.inputs.SetThrottleInput(0);
  // Both conditions are needed: a car swinging from side to side passes through zero slip while
  // still turning fast, and the yaw rate rules that moment out.
  const double straight = world.RunUntil(
      [&] { return std::fabs(BodySlipDegrees(car)) < 3 && std::fabs(car.rigid->angularVelocity().y) < 0.1F; }, 8);
  std::printf("straight again %.2f s after letting go, at %.0f km/h\n", straight, car.speed);
  EXPECT_LT(straight, 4.0);
}

TEST(Drift, AHandbrakeTapStartsASlide) {
  float peak[2] = {0, 0};
  // Both runs get the same throttle and half lock, so the handbrake is the one difference; tap
  // also indexes peak.
  for (int tap : {0, 1}) {
    CarWorld world;
    world.AddGround(1000, 1000);
    VehiclePhysics& car = world.SpawnCar(0);
    world.Run(0.5);
    world.AccelerateTo(car, 70);
    car.inputs.SetThrottleInput(0.4F);
    car.inputs.SetSteerInput(0.5F);
    car.inputs.SetHandbrakeInput(tap ? 1.0F : 0.0F);
    world.Run(0.3);
    car.inputs.SetHandbrakeInput(0);
    // Sampled only after the release, so angles reached during the tap itself do not count.
    world.Run(2, [&](double) { peak[tap] = std::max(peak[tap], std::fabs(car.CurrentDriftAngle())); });
  }
  std::printf("half lock at 70 km/h: peak drift angle %.2f without the handbrake, %.2f after a 0.3 s tap\n", peak[0],
              peak[1]);
  EXPECT_LT(peak[0], kScoringAngle);
  EXPECT_GE(peak[1], kScoringAngle);
}

TEST(Racing, StaysUnder10DegreesOfSlipAtFullLock) {
  CarWorld world;
  world.AddGround(1000, 1000);
  VehiclePhysics& car = world.SpawnCar(1);
  world.Run(0.5);
  world.AccelerateTo(car, 60);
  car.inputs.SetSteerInput(1);
  const SlideStats s = Hold(world, car, 15);
  std::printf("racing, full throttle and lock for 15 s: body slip up to %.1f degrees\n", s.maxSlip);
  EXPECT_LT(s.maxSlip, 10);
}
