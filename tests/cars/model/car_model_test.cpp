/*
 * Checks the car catalogues, the conversion between stored ids and resolved items, and what is
 * kept per car in the main storage. A dataset holds ids and numbers; the processor turns the ids
 * into catalogue items and packs them back into ids. An id that a catalogue does not hold becomes
 * that catalogue's default, so old or damaged data still gives a usable car. Each fixture test
 * starts an application on its own temporary directory, so no saved state passes from one test to
 * another.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/binary_record.h"
#include "support/test_app.h"

namespace {

using namespace Car::Management;

class CarModelTest : public ::testing::Test {
 protected:
  // Created here, after the directory member exists; on destruction the application goes first,
  // since it is declared after the directory.
  void SetUp() override { app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path())); }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;

  /// A dataset made of non-default items of every catalogue.
  static SavableCarTuningDataset NonDefaultDataset() {
    // Starts from the last car in the catalogue and then replaces values, so that a field lost on
    // the way shows up as a difference from the defaults.
    const CarEntity* car = CarEntitiesHolder::Instance().GetAllCarsEntities().back();
    SavableCarTuningDataset d{car->replaceableCarPhysicsConfig, car->visualConfig.GetDataPack(),
                              car->tuningComponents.GetDataPack()};
    d.replaceableCarPhysicsConfig.brakeBalance = {0.7F, 0.3F};
    d.savableCarVisualConfig.bodyPaintID = "Teal";
    // The order matters: the second name is the secondary paint, which a later test expects to be
    // Purple.
    d.savableCarVisualConfig.rearVisualWheelPaintParts = {"Gold", "Purple"};
    d.savableTuningComponents = {"engine-pro", "transmission-street", "suspension-advanced", "brakes-pro",
                                 "body-street"};
    return d;
  }
};

TEST_F(CarModelTest, CataloguesGiveTheDefaultForAnyIdTheyDoNotHold) {
  const CarEntitiesHolder& cars = CarEntitiesHolder::Instance();
  const PaintsHolder& paints = PaintsHolder::Instance();
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  const VisualWheelsEntitiesHolder& wheels = VisualWheelsEntitiesHolder::Instance();
  for (const std::string id : {"", "no-such-item", "PIPIT"}) {
    // Addresses are compared, so the fallback must be the catalogue's own default item and not a
    // copy with equal content.
    EXPECT_EQ(&cars.GetCarEntity(id), &cars.GetDefaultCarEntity()) << id;
    EXPECT_EQ(&paints.GetPaint(id), &paints.GetDefaultPaint()) << id;
    EXPECT_EQ(&wheels.GetVisualWheelEntity(id), &wheels.GetDefaultVisualWheelEntity()) << id;
    EXPECT_EQ(&parts.GetBrakesTuningComponent(id), &parts.GetDefaultBrakesTuningComponent()) << id;
  }
  EXPECT_EQ(cars.GetCarEntity("bruiser").carName, "Bruiser");
  EXPECT_EQ(parts.GetEngineTuningComponent("engine-pro").ComponentLevel().LevelID(), "Pro");
  EXPECT_EQ(&CarEntitiesHolder::Instance(), &cars);  // loaded once

  // A car's authored look and parts are resolved items of the other catalogues.
  const CarEntity& hatch = cars.GetDefaultCarEntity();
  ASSERT_NE(hatch.visualConfig.bodyPaint, nullptr);
  // The authored look points into the paint catalogue itself, so one paint is one object however
  // many cars use it.
  EXPECT_EQ(hatch.visualConfig.bodyPaint, &paints.GetPaint("White"));
  EXPECT_EQ(hatch.tuningComponents.engine, &parts.GetDefaultEngineTuningComponent());
  EXPECT_EQ(wheels.GetVisualWheelEntity("wheel-mesh").Parts().paintParts.secondaryPaint, &paints.GetPaint("Gold"));
}

TEST_F(CarModelTest, ListsAreNewCopiesInAuthoredOrder) {
  auto first = CarEntitiesHolder::Instance().GetAllCarsEntities();
  auto second = CarEntitiesHolder::Instance().GetAllCarsEntities();
  ASSERT_EQ(first.size(), 6U);
  // The lists hold pointers, so equality means the same car objects in the same order.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.front()->ID(), "pipit");
  EXPECT_EQ(first.back()->ID(), "vyrex");
  // Emptying one returned list must not touch the catalogue or a list returned earlier.
  first.clear();
  EXPECT_EQ(CarEntitiesHolder::Instance().GetAllCarsEntities(), second);
  EXPECT_EQ(TuningComponentsHolder::Instance().GetAllBodyTuningComponents().size(), 4U);
}

TEST_F(CarModelTest, PackingAndResolvingGiveBackTheSameItemsAndNumbers) {
  const SavableCarTuningDataset stored = NonDefaultDataset();
  // Construction resolves each id to its item; packing the result must give back the ids and
  // numbers it began with.
  const CarTuningDatasetProcessor runtime(stored);
  EXPECT_EQ(runtime.GetDataPack(), stored);  // includes the two private floats and the brake balance
  EXPECT_EQ(runtime.carVisualConfig.rearVisualWheelPaintParts.secondaryPaint->colorName, "Purple");

  const auto bytes = engine::ToBytes(stored);
  EXPECT_EQ(engine::FromBytes<SavableCarTuningDataset>(bytes), stored);
  // With the last three bytes cut off, the read gives no dataset instead of a partly filled one.
  EXPECT_FALSE(engine::FromBytes<SavableCarTuningDataset>(engine::Bytes(bytes.begin(), bytes.end() - 3)));
}

TEST_F(CarModelTest, AnUnknownIdFallsBackForItsOwnFieldOnly) {
  SavableCarTuningDataset stored = NonDefaultDataset();
  // Two ids from different catalogues are unknown. Each takes its own default, and the brake
  // balance and remaining parts must come through unchanged.
  stored.savableCarVisualConfig.bodyPaintID = "RemovedPaint";
  stored.savableTuningComponents.suspensionID = "suspension-gone";
  const SavableCarTuningDataset resolved = CarTuningDatasetProcessor(stored).GetDataPack();

  // Built afresh with just these two fields replaced, so one comparison also proves that no
  // neighbouring field was reset.
  SavableCarTuningDataset expected = NonDefaultDataset();
  expected.savableCarVisualConfig.bodyPaintID = PaintsHolder::Instance().GetDefaultPaint().colorName;
  expected.savableTuningComponents.suspensionID =
      TuningComponentsHolder::Instance().GetDefaultSuspensionTuningComponent().ID();
  EXPECT_EQ(resolved, expected);
}

TEST_F(CarModelTest, LastSelectedCarFallsBackToTheDefault) {
  const CarEntity& fallback = CarEntitiesHolder::Instance().GetDefaultCarEntity();
  // Nothing has been stored yet. The empty and the unknown id below are the other two ways to
  // reach the same default.
  EXPECT_EQ(&CarEntityProcessor::GetLastSelectedCarEntity(), &fallback);  // absent
  auto& main = StorageServices::AvailableStorages::MainStorageService();
  for (const char* stored : {"", "removed-car"}) {
    main.SetString("LastSelectedCarEntityID", stored);
    EXPECT_EQ(&CarEntityProcessor::GetLastSelectedCarEntity(), &fallback) << stored;
  }
  const CarEntity& gt = CarEntitiesHolder::Instance().GetCarEntity("aurelle-gt");
  CarEntityProcessor::SetLastSelectedCarEntity(gt);
  // The id is what gets stored, not the car, so the entry must be looked up again on each read.
  EXPECT_EQ(main.GetString("LastSelectedCarEntityID"), "aurelle-gt");
  EXPECT_EQ(&CarEntityProcessor::GetLastSelectedCarEntity(), &gt);
}

TEST_F(CarModelTest, BoughtStatesAreKeptPerCarAndPart) {
  const auto cars = CarEntitiesHolder::Instance().GetAllCarsEntities();
  // One part object is used with both cars below, so a state kept per part alone would wrongly
  // show as bought for the second car.
  const auto& turbo = TuningComponentsHolder::Instance().GetEngineTuningComponent("engine-street");
  EXPECT_FALSE(CarEntityProcessor::GetCarBoughtState(*cars[1]));
  CarEntityProcessor::SetCarBoughtState(*cars[1], true);
  CarEntityProcessor::SetTuningComponentBoughtState(*cars[1], turbo, true);
  EXPECT_TRUE(CarEntityProcessor::GetCarBoughtState(*cars[1]));
  EXPECT_FALSE(CarEntityProcessor::GetCarBoughtState(*cars[2]));
  EXPECT_TRUE(CarEntityProcessor::GetTuningComponentBoughtState(*cars[1], turbo));
  EXPECT_FALSE(CarEntityProcessor::GetTuningComponentBoughtState(*cars[2], turbo));
  // The key is the car id, the part id and a suffix joined without a separator: kestrel,
  // engine-street, IsBought. Changing any piece would lose the states already stored.
  EXPECT_TRUE(StorageServices::AvailableStorages::MainStorageService().GetBool("kestrelengine-streetIsBought"));
}

TEST_F(CarModelTest, SavedTuningRoundTripsAndAnUnreadableOneReadsAsNone) {
  const CarEntity& car = CarEntitiesHolder::Instance().GetCarEntity("tessera");
  // A car that was never saved gives an empty result, not a dataset of defaults, so callers can
  // tell the two apart.
  EXPECT_FALSE(CarEntityProcessor::LoadSavedCarTuningDataset(car));
  CarEntityProcessor::SaveCarEntityDataToCloud(car, NonDefaultDataset());
  EXPECT_EQ(CarEntityProcessor::LoadSavedCarTuningDataset(car), NonDefaultDataset());

  // Overwrites the record just saved with three bytes that cannot hold a dataset. Loading then
  // answers as if nothing had been saved, without throwing.
  StorageServices::AvailableStorages::MainStorageService().SetBytes("tesseraSavableTuningDataset", {1, 2, 3});
  EXPECT_FALSE(CarEntityProcessor::LoadSavedCarTuningDataset(car));
}

TEST(TuningComponent, APartWithoutAuthoredDataIsStockAndFree) {
  // Built without an application or a catalogue, so these values come from the type's own
  // defaults.
  const BodyTuningComponent part;
  EXPECT_EQ(part.ComponentLevel().LevelID(), "Stock");
  EXPECT_EQ(part.Price(), 0);
  EXPECT_EQ(TuningComponentLevelBase::FromLevelID("Advanced")->Order(), 3);
}

}  // namespace
