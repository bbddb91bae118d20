// What rides pay, measured: the starter car, driven with steering and pedals only, rides a three-minute drift round
// a drift place and a timed race round a racing place, scored by the real scorers and paid through the balance
// settings' conversion. The economy's rules are then checked against those measured pays and the catalogue's prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/remote_config/balance_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "place_fixture.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "rides/scoring/points_conversion.h"
#include "rides/scoring/race_points_calculation.h"
#include "scenes/cars/car_templates.h"
#include "scenes/locations/places.h"
#include "vehicle_physics/car_rig.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using engine::Vector3;
using places_testing::LapLine;
using RemoteConfiguration::TempGameBalanceSettings;
namespace Locations = Scenes::Locations;
namespace Scoring = Gameplay::Scoring;
using namespace Car::Management;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kDriftRide = 180;  // s: the three-minute drift a player is expected to ride

/// A driver round a lap line who aims at a point ahead and picks a speed for the bend coming. The racing style
/// slows for bends and keeps the car tidy. The drift style carries speed into a bend, turns in harder than the
/// line asks and keeps the throttle on through it, so the tail steps out; it brakes only when far too fast.
struct LineDriver {
  const LapLine& lap;
  bool drift = false;
  float along = 0;  // m, the car's place on the lap line

  void Drive(VehiclePhysics& car) {
    const Vector3 position = car.transform().position();
    along = lap.Project(position, along);
    const float speed = car.speed / 3.6F;  // m/s
    const Vector3 target = lap.At(along + std::max(9.0F, speed * 0.75F));
    const Vector3 local = glm::inverse(car.transform().rotation()) * (target - position);
    const float aim = std::atan2(local.x, local.z) * engine::kRad2Deg;
    // How sharply the line turns over the next stretch.
    const Vector3 a = lap.At(along + 5) - lap.At(along), b = lap.At(along + 45) - lap.At(along + 40);
    const float turn =
        std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0F, 1.0F)) * engine::kRad2Deg;
    if (drift) {
      DriveSideways(car, aim, turn);
    } else {
      DriveTidy(car, aim, turn);
    }
  }

  static void DriveTidy(VehiclePhysics& car, float aim, float turn) {
    car.inputs.SetSteerInput(std::clamp(aim / 18, -1.0F, 1.0F));
    const float excess = car.speed - std::clamp(150.0F - 3.2F * turn, 38.0F, 150.0F);  // km/h over the wanted
    car.inputs.SetThrottleInput(excess < 0 ? std::min(1.0F, -excess / 10) : 0.0F);
    car.inputs.SetBrakeInput(excess > 6 ? std::min(1.0F, excess / 25) : 0.0F);
  }

  static void DriveSideways(VehiclePhysics& car, float aim, float turn) {
    const bool bend = turn > 8;
    const float steer = bend ? aim / 10 + std::copysign(0.6F, aim) : aim / 18;
    car.inputs.SetSteerInput(std::clamp(steer, -1.0F, 1.0F));
    const float excess = car.speed - std::clamp(100.0F - 1.2F * turn, 70.0F, 100.0F);  // km/h over the wanted
    car.inputs.SetThrottleInput(excess < 0 ? 1.0F : (bend ? 0.5F : 0.0F));
    car.inputs.SetBrakeInput(excess > (bend ? 15 : 6) ? std::min(1.0F, excess / 25) : 0.0F);
  }
};

/// The starter car as the catalogue builds it, made the driven car so that the scorers follow it.
VehiclePhysics& SpawnStarterCar(const Locations::SpawnPose& pose) {
  const CarEntity& starter = CarEntitiesHolder::Instance().GetDefaultCarEntity();
  const std::string name = "EconomyStarter";
  if (!engine::Templates::Has(name)) {
    CarRigOptions rig = Scenes::CarRigOptionsFor(starter);
    rig.withEngineSound = false;
    CarRig::Register(name, rig);
  }
  engine::GameObject& go = engine::Templates::Instantiate(name, pose.position, pose.rotation());
  VehiclePhysics& car = *go.GetComponent<VehiclePhysics>();
  auto& reader = go.AddComponent<CarEntityReader>();
  reader.SetCarEntity(starter);
  reader.SetReferences(&car, nullptr, &go.transform());
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&reader);
  VehiclePhysicsSceneManager::RegisterPlayer(&car);
  return car;
}

/// One measured ride.
struct RidePay {
  double seconds = 0;
  float points = 0;
  std::int32_t credits = 0;
  float metres = 0;  // driven along the lap line
  double PerMinute() const { return credits * 60 / seconds; }
};

/// A place loaded into a fresh application, the starter car at the start pose of `mode` in the preset of that
/// mode (0 drift, 1 racing), and its driver on the place's first road.
class PlaceRide {
 public:
  PlaceRide(const char* scene, const char* mode, int preset)
      : _app(testing_support::TestOptions(_dir.path())),
        _lap(places_testing::LapOf(Locations::Describe(scene).roads.front())),
        _driver{_lap, preset == 0} {
    places_testing::LoadPlace(_app, scene);
    VehiclePhysicsSceneManager::SetBehavior(preset);
    _car = &SpawnStarterCar(Locations::Describe(scene).Spawn(mode));
    _driver.along = _lap.Project(_car->transform().position(), 0, _lap.length);
    _app.RunFrame(kFrame);
  }

  engine::Application& app() { return _app; }

  /// Drives for `seconds`; returns the metres gone along the lap line.
  float Drive(double seconds) {
    float metres = 0;
    for (double t = 0; t < seconds; t += kFrame) {
      const float before = _driver.along;
      _driver.Drive(*_car);
      _app.RunFrame(kFrame);
      float step = _driver.along - before;
      if (step < -_lap.length / 2) step += _lap.length;
      if (step > 0 && step < 50) metres += step;
    }
    return metres;
  }

 private:
  testing_support::TempDir _dir;
  engine::Application _app;
  LapLine _lap;
  LineDriver _driver;
  VehiclePhysics* _car = nullptr;
};

/// A single-player drift: the launch's scorer settings, the live conversion of every bank, paid at the finish with
/// the open combo converted too.
RidePay RideDrift(const char* scene) {
  PlaceRide ride(scene, "DriftRideMode", 0);
  engine::GameObject& screen = engine::CreateGameObject("DriftScreen");
  auto& scorer = screen.AddComponent<Scoring::DriftPointsCollecting>();
  scorer.speedThreshold = 20;
  auto& money = screen.AddComponent<Scoring::DriftPtsMoneyEquivalentProcessor>();
  money.driftPointsCollecting = &scorer;
  ride.app().RunFrame(kFrame);
  scorer.SetSettings(Scoring::DriftPointsCollectingSettings::Defaults());
  scorer.StartNewCalculating();
  RidePay pay;
  pay.seconds = kDriftRide;
  pay.metres = ride.Drive(kDriftRide);
  pay.points = static_cast<float>(scorer.GetSumOfAllPoints());
  money.CalculateTotalProfits();
  pay.credits = money.GetTotalCollectedMoney() + money.GetTotalCollectedBoostedMoney();
  return pay;
}

/// A racing ride of the balance settings' length, paid by the end-of-ride conversion.
RidePay RideRace(const char* scene) {
  PlaceRide ride(scene, "RacingRideMode", 1);
  auto& scorer = engine::CreateGameObject("RaceScreen").AddComponent<Scoring::RacePointsCalculation>();
  ride.app().RunFrame(kFrame);
  scorer.StartNewCalculating();
  const TempGameBalanceSettings& balance = TempGameBalanceSettings::Instance();
  RidePay pay;
  pay.seconds = balance.racingRideModeSessionDurationTime;
  pay.metres = ride.Drive(pay.seconds);
  pay.points = scorer.CollectedPoints();
  pay.credits =
      Scoring::ConvertSessionPoints(Scoring::RoundHalfToEven(pay.points), balance.racingPointsConvertDivider, 1)
          .totalEarned;
  return pay;
}

struct Measured {
  RidePay drift, race;
};

const Measured& Measure() {
  static const Measured measured = [] {
    Measured m;
    m.drift = RideDrift(Locations::kHarbourScene);
    m.race = RideRace(Locations::kDesertRouteScene);
    std::printf("drift: %.0f points, %d credits in %.0f s over %.0f m: %.0f credits a minute\n", m.drift.points,
                m.drift.credits, m.drift.seconds, m.drift.metres, m.drift.PerMinute());
    std::printf("race: %.0f points, %d credits in %.0f s over %.0f m: %.0f credits a minute\n", m.race.points,
                m.race.credits, m.race.seconds, m.race.metres, m.race.PerMinute());
    return m;
  }();
  return measured;
}

/// What an upgrade costs in the garage: the part's price plus a twentieth of the car's.
std::int32_t UpgradePrice(const TuningComponentBase& part, const CarEntity& car) {
  return Scoring::RoundHalfToEven(static_cast<float>(part.Price()) + static_cast<float>(car.price) * 0.05F);
}

/// The first-level upgrades of the starter car, cheapest first.
std::vector<std::int32_t> StarterUpgradePrices() {
  const CarEntity& starter = CarEntitiesHolder::Instance().GetDefaultCarEntity();
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  std::vector<std::int32_t> prices;
  const auto street = [&](const auto& list) { prices.push_back(UpgradePrice(*list.at(1), starter)); };
  street(parts.GetAllEngineTuningComponents());
  street(parts.GetAllTransmissionTuningComponents());
  street(parts.GetAllSuspensionTuningComponents());
  street(parts.GetAllBrakesTuningComponents());
  street(parts.GetAllBodyTuningComponents());
  std::sort(prices.begin(), prices.end());
  return prices;
}

TEST(RidePay, TheRidesAreDrivenRoundTheRoadNotInPlace) {
  const Measured& m = Measure();
  EXPECT_GT(m.drift.metres, 2000) << "the drift ride must go round the place";
  EXPECT_GT(m.race.metres, 3000);
  EXPECT_GT(m.drift.credits, 0);
  EXPECT_GT(m.race.credits, 0);
}

TEST(RidePay, TheStartingCreditsBuyAFirstUpgradeAndAThreeMinuteDriftTheNext) {
  const Measured& m = Measure();
  const std::vector<std::int32_t> upgrades = StarterUpgradePrices();
  const std::int32_t start = TempGameBalanceSettings::Instance().firstStartWalletAmount;
  EXPECT_GE(start, upgrades[0]) << "the starting credits buy the cheapest upgrade";
  EXPECT_GE(m.drift.credits, upgrades[1]) << "a three-minute drift pays for the next cheapest on its own";
  EXPECT_GE(start - upgrades[0] + m.drift.credits, upgrades[2])
      << "what is left of the start and one drift buy the third";
}

TEST(RidePay, TheSecondCarTakesAQuarterHourOfRidingAndTheLastSeveralHours) {
  const Measured& m = Measure();
  std::vector<std::int32_t> prices;
  for (const CarEntity* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) prices.push_back(car->price);
  std::sort(prices.begin(), prices.end());
  ASSERT_GE(prices.size(), 3U);
  EXPECT_EQ(prices[0], 0) << "the starter car is free";
  for (const RidePay* ride : {&m.drift, &m.race}) {
    const double secondCarMinutes = prices[1] / ride->PerMinute();
    const double lastCarHours = prices.back() / ride->PerMinute() / 60;
    std::printf("second car: %.1f minutes, last car: %.1f hours of riding\n", secondCarMinutes, lastCarHours);
    EXPECT_GE(secondCarMinutes, 12);
    EXPECT_LE(secondCarMinutes, 20);
    EXPECT_GE(lastCarHours, 3);
    EXPECT_LE(lastCarHours, 8);
  }
}

TEST(RidePay, RacingPaysWithinThirtyPercentOfDriftingPerMinute) {
  const Measured& m = Measure();
  const double ratio = m.race.PerMinute() / m.drift.PerMinute();
  EXPECT_GE(ratio, 0.7) << "racing pays " << m.race.PerMinute() << " a minute, drifting " << m.drift.PerMinute();
  EXPECT_LE(ratio, 1.3) << "racing pays " << m.race.PerMinute() << " a minute, drifting " << m.drift.PerMinute();
}

}  // namespace
