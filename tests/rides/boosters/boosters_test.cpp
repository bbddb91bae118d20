/*
 * Follows timed boosters from being taken to running out, across a restart, and into the physics
 * of the driven car. A booster is taken with a factor and an expiry, and the tests then move the
 * app's wall clock and read back what is left. Restart builds a second world on the same folder,
 * so whatever survives it came from storage. The last two tests go through
 * CarPhysicsBoostersProcessor, which has to be called after a booster is taken for the car's
 * values to change.
 */
#include <gtest/gtest.h>

#include "app_services/notifications/notifications_management.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/storage/available_storages.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/model/car_entities_holder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "platform/notifications/notification_center.h"
#include "rides/boosters/available_boosters.h"
#include "rides/boosters/car_physics_boosters_processor.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace Gameplay::Boosters;
using Car::Management::CarEntityReader;

constexpr double kMinute = 60;

class BoostersTest : public ::testing::Test {
 protected:
  // Declared before the world, so the folder exists when the world is built, outlives it, and is
  // kept across Restart.
  testing_support::TempDir dir;
  std::unique_ptr<cars_testing::CarsWorld> world = std::make_unique<cars_testing::CarsWorld>(dir.path());

  void Advance(double seconds) { world->app().wallClock().Advance(seconds); }
  /// Ends the game and starts it again on the same data folder.
  void Restart() {
    // The old world must be gone first: a plain assignment would build the new one while the old
    // still ran on the same folder.
    world.reset();
    world = std::make_unique<cars_testing::CarsWorld>(dir.path());
  }
  /// A configured car that is the driven car.
  CarEntityReader& DrivenCar() {
    CarEntityReader& car = world->Spawn(Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity());
    car.CarEntityConfiguring().SetUpByDefault();
    UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&car);
    return car;
  }
};

TEST_F(BoostersTest, ABoosterRunsFromItsTakingToItsExpiryAndIsNeitherExtendedNorReplaced) {
  SimpleBoosterImpl& money = AvailableBoosters::MoneyBooster();
  EXPECT_FALSE(money.IsActive());
  EXPECT_EQ(money.GetBoosterFactor(), 1);
  EXPECT_EQ(money.GetBoosterFullDurationDateTime(), 0);
  EXPECT_EQ(money.GetBoosterRemainingTimeInSeconds(), 0);

  money.ActivateBooster(2, AvailableBoosters::CreateExpiringDateTime(0, 10));
  Advance(5 * kMinute);
  // Taken while the first booster still runs, this one is ignored: factor 2 stays, and 10 - 5 = 5
  // minutes remain instead of an hour.
  money.ActivateBooster(3, AvailableBoosters::CreateExpiringDateTime(1, 0));
  EXPECT_TRUE(money.IsActive());
  EXPECT_EQ(money.GetBoosterFactor(), 2);
  EXPECT_NEAR(money.GetBoosterRemainingTimeInSeconds(), 5 * kMinute, 1e-3);
  EXPECT_NEAR(money.GetBoosterFullDurationDateTime(), 10 * kMinute, 1e-3);

  // The clock now stands at the 10-minute expiry itself, which already counts as run out.
  Advance(5 * kMinute);
  EXPECT_FALSE(money.IsActive());
  EXPECT_EQ(money.GetBoosterFactor(), 1);
  EXPECT_EQ(money.GetBoosterRemainingTimeInSeconds(), 0);
  EXPECT_NEAR(money.GetBoosterFullDurationDateTime(), 10 * kMinute, 1e-3) << "an expired record keeps its length";

  // Expired, it can be taken again; a clock moved back brings it back.
  money.ActivateBooster(3, AvailableBoosters::CreateExpiringDateTime(0, 20));
  EXPECT_EQ(money.GetBoosterFactor(), 3);
  Advance(25 * kMinute);
  EXPECT_FALSE(money.IsActive());
  // 25 - 10 = 15 minutes into a 20-minute booster, so it is active again. Activity follows from
  // the current clock and the kept record, and having expired once is not remembered.
  Advance(-10 * kMinute);
  EXPECT_TRUE(money.IsActive());
}

TEST_F(BoostersTest, EveryBoosterIsFoundAgainAfterARestartAndAnnouncesItsRefill) {
  // The component has to exist before the boosters are taken, since taking them is what schedules
  // the notifications checked below.
  engine::CreateGameObject("Notifications").AddComponent<Notifications::NotificationsManagement>();
  struct Case {
    // Held as a function and called anew each time, so no reference into the old world is used
    // after Restart.
    SimpleBoosterImpl& (*booster)();
    const char* key;
    float factor;
    double minutes;
    const char* subTitle;
  };
  const Case cases[] = {
      {&AvailableBoosters::MoneyBooster, "MoneyBooster", 2, 30, "+100% to earnings"},
      {&AvailableBoosters::EnginePowerBooster, "EngineBooster", 1.2F, 20, "+20% to max power"},
      {&AvailableBoosters::DriftControlBooster, "DriftControlBooster", 1.15F, 15, "+15% to drift controlling"},
      {&AvailableBoosters::NoCollisionDetectionBooster, "NoCollisionDetectionBooster", 1.5F, 1,
       "No collision detection"},
  };
  for (const Case& c : cases)
    c.booster().ActivateBooster(c.factor, AvailableBoosters::CreateExpiringDateTime(0, c.minutes));
  const auto& scheduled = platform::notifications::NotificationCenter::Get().scheduled();
  ASSERT_EQ(scheduled.size(), 4U);
  EXPECT_EQ(scheduled[0].title, "BOOSTER REFILLED!");
  EXPECT_EQ(scheduled[0].body, "The money booster is refilled. Time to raise the jackpot!");
  EXPECT_EQ(scheduled[0].channel, "DefaultNotificationsChannel");
  // Notifications are listed in the order the boosters were taken, which is why the index can be
  // shared with the table.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(scheduled[i].subtitle, cases[i].subTitle);

  Restart();
  Advance(2 * kMinute);  // the short one has run out
  for (const Case& c : cases) {
    EXPECT_TRUE(StorageServices::AvailableStorages::LocalStorageService().HasKey(c.key)) << c.key;
    // Only the 1-minute booster is over after 2 minutes; the money booster, for example, has 30 -
    // 2 = 28 minutes or 1680 s left.
    const bool active = c.minutes > 2;
    EXPECT_EQ(c.booster().IsActive(), active) << c.key;
    EXPECT_FLOAT_EQ(c.booster().GetBoosterFactor(), active ? c.factor : 1) << c.key;
    EXPECT_NEAR(c.booster().GetBoosterRemainingTimeInSeconds(), active ? (c.minutes - 2) * kMinute : 0, 1e-2) << c.key;
  }
}

TEST_F(BoostersTest, EnginePowerMultipliesTheTunedTorqueOnceWhateverTheNumberOfSessionStarts) {
  CarEntityReader& car = DrivenCar();
  CarPhysicsBoostersProcessor& processor = CarPhysicsBoostersProcessor::Instance();
  const float tuned = car.CarPhysics().maxEngineTorque;
  processor.ProcessEnginePowerBooster();
  EXPECT_FLOAT_EQ(car.CarPhysics().maxEngineTorque, tuned) << "not taken";

  AvailableBoosters::EnginePowerBooster().ActivateBooster(1.2F, AvailableBoosters::CreateExpiringDateTime(1, 0));
  processor.ProcessEnginePowerBooster();
  // The repeated call must start from the tuned torque again; multiplying the boosted value would
  // give 1.2 x 1.2 = 1.44 times.
  processor.ProcessEnginePowerBooster();
  EXPECT_FLOAT_EQ(car.CarPhysics().maxEngineTorque, tuned * 1.2F);
}

TEST_F(BoostersTest, DriftControlActsOnlyInTheDriftPresetAndBoostsEndWithTheRide) {
  world->app().scenes().Register({"Ride", nullptr, [](engine::Scene&) {}});
  world->app().scenes().Register({"Garage", nullptr, [](engine::Scene&) {}});
  world->app().scenes().LoadScene("Ride");
  CarEntityReader& car = DrivenCar();
  // The car has to survive the scene change, because its physics are read after the garage has
  // loaded.
  engine::DontDestroyOnLoad(car.gameObject());
  VehiclePhysics& physics = car.CarPhysics();
  const float tuned = physics.maxEngineTorque;
  AvailableBoosters::DriftControlBooster().ActivateBooster(1.15F, AvailableBoosters::CreateExpiringDateTime(1, 0));
  AvailableBoosters::EnginePowerBooster().ActivateBooster(1.2F, AvailableBoosters::CreateExpiringDateTime(1, 0));
  CarPhysicsBoostersProcessor& processor = CarPhysicsBoostersProcessor::Instance();

  VehiclePhysicsSceneManager::SetBehavior(1);
  // Switching the behavior sets this strength, so the reference value is read after each switch.
  const float racing = physics.tractionHelperStrength;
  processor.ProcessDriftControllingBooster();
  EXPECT_FLOAT_EQ(physics.tractionHelperStrength, racing) << "no effect in a racing session";

  VehiclePhysicsSceneManager::SetBehavior(0);
  const float drift = physics.tractionHelperStrength;
  // Were the preset already at 1, the check for full strength below would prove nothing.
  ASSERT_NE(drift, 1);
  processor.ProcessDriftControllingBooster();
  processor.ProcessEnginePowerBooster();
  EXPECT_FLOAT_EQ(physics.tractionHelperStrength, 1) << "full strength, whatever the factor";
  EXPECT_FLOAT_EQ(physics.maxEngineTorque, tuned * 1.2F);

  // Leaving the ride gives the car its own values back.
  world->app().scenes().LoadScene("Garage");
  // What comes back is the value of the drift preset, read before the booster was applied, not the
  // racing one.
  EXPECT_FLOAT_EQ(physics.tractionHelperStrength, drift);
  EXPECT_FLOAT_EQ(physics.maxEngineTorque, tuned);
}

}  // namespace
