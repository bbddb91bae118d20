#include "scenes/online/online_cars.h"

#include <gtest/gtest.h>

#include <optional>

#include "app_services/profile/local_user_runtime_profile.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/model/car_entities_holder.h"
#include "engine/scene/game_object.h"

namespace {

using namespace Car::Management;

TEST(OnlineCars, ACopyIsTheCatalogueCarWithThePaintAndWheelsItWasSentAndTheDrivenCarIsTheProfiles) {
  testing_support::TempDir dir;
  cars_testing::CarsWorld world(dir.path());
  Scenes::Online::OnlineCars cars;
  EXPECT_FALSE(cars.DrivenCar().has_value()) << "no car placed yet";

  const CarEntity& coupe = CarEntitiesHolder::Instance().GetCarEntity("kestrel");
  SavableCarTuningDataset sent;
  sent.savableCarVisualConfig.bodyPaintID = "Black";
  sent.savableCarVisualConfig.frontVisualWheelsEntityID = "wheel-mesh";
  sent.savableCarVisualConfig.rearVisualWheelsEntityID = "wheel-five-spoke";
  sent.savableCarVisualConfig.frontVisualWheelPaintParts.primaryPaintID = "Yellow";
  sent.savableCarVisualConfig.rearVisualWheelPaintParts.primaryPaintID = "Teal";
  std::optional<Multiplayer::OnlineCar> copy;
  cars.CreateInstanceWithLayering(coupe, sent, {5, 0.6F, 0}, engine::Quaternion(1, 0, 0, 0), 11, 10,
                                  [&copy](Multiplayer::OnlineCar c) { copy = c; });
  world.Frames(30);
  EXPECT_FALSE(copy.has_value()) << "a copy settles for a second before it is handed over";
  world.Frames(60);
  ASSERT_TRUE(copy.has_value());
  ASSERT_TRUE(copy->IsAlive());
  EXPECT_EQ(copy->carEntity, &coupe);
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
  CarEntityReader& own = world.Spawn(CarEntitiesHolder::Instance().GetDefaultCarEntity());
  UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&own);
  ASSERT_TRUE(cars.DrivenCar().has_value());
  EXPECT_EQ(cars.DrivenCar()->gameObject.get(), &own.gameObject());
}

}  // namespace
