/*
 * Builds online copies of a catalogue car through OnlineCars and checks what comes out once the
 * world has run some frames. A copy arrives through a callback rather than a return value, so each
 * test keeps it in an optional that stays empty until the hand-over. The first test follows paint
 * and wheels from the sent dataset to the finished car; the second sends extreme physics settings
 * through the network conversion and checks where the cars end up.
 */
#include "scenes/online/online_cars.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app_services/profile/local_user_runtime_profile.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/model/car_entities_holder.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "online/records/car_entity_data_convertor.h"

namespace {

using namespace Car::Management;

TEST(OnlineCars, ACopyIsTheCatalogueCarWithThePaintAndWheelsItWasSentAndTheDrivenCarIsTheProfiles) {
  testing_support::TempDir dir;
  cars_testing::CarsWorld world(dir.path());
  Scenes::Online::OnlineCars cars;
  EXPECT_FALSE(cars.DrivenCar().has_value()) << "no car placed yet";

  const CarEntity& coupe = CarEntitiesHolder::Instance().GetCarEntity("kestrel");
  // Front and rear get different wheels and paints, so a copy that mixed up its axles would fail.
  SavableCarTuningDataset sent;
  sent.savableCarVisualConfig.bodyPaintID = "Black";
  sent.savableCarVisualConfig.frontVisualWheelsEntityID = "wheel-mesh";
  sent.savableCarVisualConfig.rearVisualWheelsEntityID = "wheel-five-spoke";
  sent.savableCarVisualConfig.frontVisualWheelPaintParts.primaryPaintID = "Yellow";
  sent.savableCarVisualConfig.rearVisualWheelPaintParts.primaryPaintID = "Teal";
  std::optional<Multiplayer::OnlineCar> copy;
  // The callback writes to the local by reference, so `copy` has to stay in scope while the frames
  // below run.
  cars.CreateInstanceWithLayering(coupe, sent, {5, 0.6F, 0}, engine::Quaternion(1, 0, 0, 0), 11, 10,
                                  [&copy](const Multiplayer::OnlineCar& c) { copy = c; });
  world.Frames(30);
  EXPECT_FALSE(copy.has_value()) << "a copy settles for a second before it is handed over";
  world.Frames(60);
  ASSERT_TRUE(copy.has_value());
  ASSERT_TRUE(copy->IsAlive());
  // Compared by address: the copy must refer to the catalogue's own entry, not to an equal one.
  EXPECT_EQ(copy->carEntity, &coupe);
  // Read back from the components on the spawned object, so this shows what the car was really
  // configured with, not what was passed in.
  const SavableCarTuningDataset shown =
      copy->gameObject->GetComponent<CarEntityReader>()->CarEntityConfiguring().GetSavableCarTuningDataset();
  EXPECT_EQ(shown.savableCarVisualConfig.bodyPaintID, "Black");
  EXPECT_EQ(shown.savableCarVisualConfig.frontVisualWheelsEntityID, "wheel-mesh");
  EXPECT_EQ(shown.savableCarVisualConfig.rearVisualWheelsEntityID, "wheel-five-spoke");
  EXPECT_EQ(shown.savableCarVisualConfig.frontVisualWheelPaintParts.primaryPaintID, "Yellow");
  EXPECT_EQ(shown.savableCarVisualConfig.rearVisualWheelPaintParts.primaryPaintID, "Teal");
  EXPECT_EQ(cars.GetSavableCarTuningDataset(*copy).savableCarVisualConfig.bodyPaintID, "Black");

  // The player's car is whatever the profile drives, and a copy never becomes it.
  EXPECT_FALSE(cars.DrivenCar().has_value());
  // Spawning a car does not make it the driven one; the profile has to be told on the next line.
  CarEntityReader& own = world.Spawn(CarEntitiesHolder::Instance().GetDefaultCarEntity());
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&own);
  ASSERT_TRUE(cars.DrivenCar().has_value());
  EXPECT_EQ(cars.DrivenCar()->gameObject.get(), &own.gameObject());
}

// Another player's tuning is only numbers it sent: a copy built from absurd ones still stands where it was put, and
// the player's own car beside it is untouched.
TEST(OnlineCars, ACopyBuiltFromAbsurdTuningStandsAndLeavesTheWorldWhole) {
  using Setting = float Multiplayer::Networked_ReplaceableCarPhysicsConfig::*;
  using N = Multiplayer::Networked_ReplaceableCarPhysicsConfig;
  // Pointers to members let one row name the fields to overwrite, front and rear together, with a
  // single value.
  struct Case {
    const char* name;
    std::vector<Setting> settings;
    float value;
  };
  // 3e38 is still a finite float, but close to the largest one (about 3.4e38), so merely doubling
  // it overflows to infinity.
  const Case cases[] = {
      {"huge springs", {&N::frontSpring, &N::rearSpring}, 3e38F},
      {"negative springs", {&N::frontSpring, &N::rearSpring}, -3e38F},
      {"huge dampers", {&N::frontDamping, &N::rearDamping}, 3e38F},
      {"negative dampers", {&N::frontDamping, &N::rearDamping}, -3e38F},
      {"endless travel", {&N::frontSuspensionsDistance, &N::rearSuspensionsDistance}, 3e38F},
      {"negative travel", {&N::frontSuspensionsDistance, &N::rearSuspensionsDistance}, -3e38F},
      {"wide track", {&N::frontWheelbaseWidth, &N::rearWheelbaseWidth}, 3e38F},
      {"camber", {&N::frontCamberAngle, &N::rearCamberAngle}, 3e38F},
  };
  for (const Case& c : cases) {
    // Each case gets its own directory, world and cars, so nothing one case upsets can carry over
    // to the next.
    testing_support::TempDir dir;
    cars_testing::CarsWorld world(dir.path());
    Scenes::Online::OnlineCars cars;
    CarEntityReader& own = world.Spawn(CarEntitiesHolder::Instance().GetDefaultCarEntity(), {-5, 0.6F, 0});
    const CarEntity& coupe = CarEntitiesHolder::Instance().GetCarEntity("kestrel");
    Car::Management::SavableCarTuningDataset honest;
    // Starting from the catalogue's own physics leaves the settings named by the case as the only
    // absurd ones.
    honest.replaceableCarPhysicsConfig = coupe.replaceableCarPhysicsConfig;
    Multiplayer::Networked_SavableCarTuningDataset sent =
        Multiplayer::CarEntityDataConvertor::ConvertToNetworked(honest);
    // The values are written after the conversion to the networked form, so they enter
    // ConvertToLocal just as if another player had sent them.
    for (Setting s : c.settings) sent.ReplaceableCarPhysicsConfig.*s = c.value;
    std::optional<Multiplayer::OnlineCar> copy;
    cars.CreateInstanceWithLayering(
        coupe, Multiplayer::CarEntityDataConvertor::ConvertToLocal(sent, coupe.replaceableCarPhysicsConfig),
        {5, 0.6F, 0}, engine::Quaternion(1, 0, 0, 0), 11, 10,
        [&copy](const Multiplayer::OnlineCar& car) { copy = car; });
    // The first test has its copy after 90 frames; twice that leaves time for the settings to act
    // on the car after the hand-over.
    world.Frames(180);
    ASSERT_TRUE(copy.has_value()) << c.name;
    ASSERT_TRUE(copy->IsAlive()) << c.name;
    const engine::Vector3 at = copy->gameObject->transform().position();
    // The distance includes height, so sinking or being thrown up counts as well as sliding. A
    // position that has become NaN also fails, since NaN is not less than 1.
    EXPECT_LT(glm::distance(at, engine::Vector3(5, 0.6F, 0)), 1.0F)
        << c.name << ": " << at.x << " " << at.y << " " << at.z;
    const engine::Vector3 ownAt = own.gameObject().transform().position();
    EXPECT_LT(glm::distance(ownAt, engine::Vector3(-5, 0.6F, 0)), 1.0F) << c.name;
  }
}

}  // namespace
