/*
 * Checks how a car in the scene takes on its tuning: parts, adjusters, paints and wheel models,
 * the one-time choice between stored and default tuning, teleports and brake lamps. CarsWorld
 * spawns a car and returns its CarEntityReader, which leads to the physics, the wheels and
 * CarEntityConfiguring. The latter changes the live car and also keeps a runtime dataset, which
 * GetSavableCarTuningDataset returns in a form that names parts and paints by id. The tests
 * therefore compare two sides, the car and the dataset, and set a spawned car up before adjusting
 * it.
 */
#include <gtest/gtest.h>

#include "app_services/storage/available_storages.h"
#include "car_fixture.h"
#include "cars/configuring/car_brake_light_animation.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/scene_car_entity_initializer.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_library.h"
#include "engine/render/mesh_renderer.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace Car::Management;

class CarConfiguringTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  cars_testing::CarsWorld world{dir.path()};
  // Members are initialised in order, so the holder is asked only once the world is up.
  const CarEntity& hatch = CarEntitiesHolder::Instance().GetDefaultCarEntity();

  /// A configured instance of `car`.
  CarEntityReader& Configured(const CarEntity& car) {
    CarEntityReader& reader = world.Spawn(car);
    // Gives the car its own default tuning, so that a later adjustment changes one value of a
    // complete dataset.
    reader.CarEntityConfiguring().SetUpByDefault();
    return reader;
  }
  static const PaintsHolder& Paints() { return PaintsHolder::Instance(); }
  static const VisualWheelsEntitiesHolder& Wheels() { return VisualWheelsEntitiesHolder::Instance(); }
};

TEST_F(CarConfiguringTest, PartsScaleTheBaseValuesOfTheCar) {
  // A car of the sizes the numbers below are worked out for.
  CarEntity custom = hatch;
  // In order: engine torque 400, brake torque 2000, top speed 200 and mass 1200. The expected
  // numbers below all start from these.
  custom.calculablePhysicsConfig = {400, 2000, 200, 1200};
  CarEntityReader& reader = world.Spawn(custom);
  reader.SetCarEntity(custom);
  CarEntityConfiguring& configuring = reader.CarEntityConfiguring();
  configuring.SetUpByDefault();
  VehiclePhysics& car = reader.CarPhysics();

  EngineTuningComponent engine;
  // The factor is added to one: 400 * (1 + 0.5) = 600.
  engine.torqueFactor = 0.5F;
  configuring.SetEngineTuningComponent(engine);
  EXPECT_FLOAT_EQ(car.maxEngineTorque, 600);
  // The boost multiplies the tuned torque, not the bare base: 600 * 1.2 = 720.
  configuring.AddBoostToEnginePower(1.2F);
  EXPECT_FLOAT_EQ(car.maxEngineTorque, 720);
  configuring.AddBoostToEnginePower(1.2F);  // from the base again, not compounded
  EXPECT_FLOAT_EQ(car.maxEngineTorque, 720);
  // Setting the part again computes the torque anew from 400, which drops the boost.
  configuring.SetEngineTuningComponent(engine);
  EXPECT_FLOAT_EQ(car.maxEngineTorque, 600);
  // The same address comes back, so the configuring refers to the caller's part and keeps no copy.
  // A part has to live as long as it may still be read through here.
  EXPECT_EQ(&configuring.GetEngineTuningComponent(), &engine);

  BodyTuningComponent body;
  // Here the factor is taken away, unlike the torque factors: 1200 * (1 - 0.1) = 1080.
  body.massReduceFactor = 0.1F;
  configuring.SetBodyTuningComponent(body);
  EXPECT_FLOAT_EQ(car.GetComponent<engine::Rigidbody>()->mass(), 1080);

  BrakesTuningComponent brakes;
  // 2000 * (1 + 0.25) = 2500. The front and rear balance is not part of the brakes component and
  // keeps the value of the car.
  brakes.brakeTorqueFactor = 0.25F;
  configuring.SetBrakesTuningComponent(brakes);
  EXPECT_FLOAT_EQ(car.brakeTorque, 2500);
  EXPECT_EQ(car.brakeBalance, custom.replaceableCarPhysicsConfig.brakeBalance);

  // Top speed: base 200 km/h times (1 + factor), kept within 150..340; the shift threshold is always 0.88.
  struct Case {
    float factor, maxspeed;
  };
  // -0.4 gives 120, raised to 150, and 1.0 gives 400, lowered to 340. -0.25 and 0.7 land exactly
  // on the two limits, and 0.1 gives 220, which is kept.
  for (const Case c : {Case{-0.4F, 150}, Case{1.0F, 340}, Case{-0.25F, 150}, Case{0.7F, 340}, Case{0.1F, 220}}) {
    TransmissionTuningComponent transmission;
    transmission.maxSpeedFactor = c.factor;
    transmission.shiftingDelay = 0.2F;
    transmission.clutchInertia = 0.4F;
    transmission.shiftingThreshold = 0.5F;
    // Emptied so that gears found after the call must have been built by it.
    car.gears.clear();
    configuring.SetTransmissionTuningComponent(transmission);
    EXPECT_FLOAT_EQ(car.maxspeed, c.maxspeed) << c.factor;
    EXPECT_FLOAT_EQ(car.gearShiftingThreshold, 0.88F);
    EXPECT_FLOAT_EQ(car.gearShiftingDelay, 0.2F);
    EXPECT_FLOAT_EQ(car.clutchInertia, 0.4F);
    EXPECT_FALSE(car.gears.empty()) << "the gear table is rebuilt";
  }
}

TEST_F(CarConfiguringTest, AdjustersWriteTheCarAndTheDatasetAndSurviveASuspensionChange) {
  CarEntityReader& reader = Configured(hatch);
  CarEntityConfiguring& configuring = reader.CarEntityConfiguring();
  VehiclePhysics& car = reader.CarPhysics();

  configuring.FrontSpring(61000);
  configuring.RearDamping(3100);
  configuring.FrontCamberAngle(-2.5F);
  configuring.RearSuspensionsDistance(0.16F);
  configuring.BrakeBalance(0.65F, 0.35F);
  // Read from the physics, this proves the live half of each adjuster; the dataset half is checked
  // at the end of the test.
  EXPECT_FLOAT_EQ(car.FrontSuspensionSpring(), 61000);
  EXPECT_FLOAT_EQ(car.RearSuspensionDamping(), 3100);
  EXPECT_FLOAT_EQ(car.FrontCamberAngle(), -2.5F);
  EXPECT_FLOAT_EQ(car.RearSuspensionDistance(), 0.16F);
  EXPECT_EQ(car.brakeBalance, engine::Vector2(0.65F, 0.35F));

  const SuspensionTuningComponent& advanced =
      TuningComponentsHolder::Instance().GetSuspensionTuningComponent("suspension-advanced");
  // The part supplies the anti-roll values and the steering angle, while spring and camber come
  // from the runtime dataset. If they were not written again after the part, a change of
  // suspension would undo the adjustments made above.
  configuring.SetSuspensionTuningComponent(advanced);
  EXPECT_FLOAT_EQ(car.antiRollFrontHorizontal, advanced.antiRollFrontHorizontal);
  EXPECT_FLOAT_EQ(car.antiRollRearHorizontal, advanced.antiRollRearHorizontal);
  EXPECT_FLOAT_EQ(car.maxSteerAngle, advanced.maxSteerAngle);
  EXPECT_FLOAT_EQ(car.FrontSuspensionSpring(), 61000) << "re-applied from the runtime dataset";
  EXPECT_FLOAT_EQ(car.FrontCamberAngle(), -2.5F);

  // Taken from the dataset after the part was changed, so it has to hold both the earlier
  // adjustments and the id of the new part.
  const SavableCarTuningDataset saved = configuring.GetSavableCarTuningDataset();
  EXPECT_FLOAT_EQ(saved.replaceableCarPhysicsConfig.frontSpring, 61000);
  EXPECT_FLOAT_EQ(saved.replaceableCarPhysicsConfig.rearDamping, 3100);
  EXPECT_EQ(saved.replaceableCarPhysicsConfig.brakeBalance, engine::Vector2(0.65F, 0.35F));
  EXPECT_EQ(saved.savableTuningComponents.suspensionID, "suspension-advanced");
}

TEST_F(CarConfiguringTest, AFullApplicationResolvesEveryIdAndPaintsTheCar) {
  CarEntityReader& reader = world.Spawn(hatch);
  // Starts from the car's own tuning in its id form, so just the four ids replaced below differ
  // from the defaults.
  SavableCarTuningDataset dataset{hatch.replaceableCarPhysicsConfig, hatch.visualConfig.GetDataPack(),
                                  hatch.tuningComponents.GetDataPack()};
  dataset.savableCarVisualConfig.bodyPaintID = "Teal";
  dataset.savableCarVisualConfig.rearVisualWheelsEntityID = "wheel-mesh";
  dataset.savableTuningComponents.engineID = "engine-pro";
  // An id that no part has. It resolves to the default brakes, and the dataset read back names
  // that default, so the unknown id is not carried along.
  dataset.savableTuningComponents.brakesID = "no-such-part";
  reader.CarEntityConfiguring().SetTuningDataset(dataset);

  const SavableCarTuningDataset back = reader.CarEntityConfiguring().GetSavableCarTuningDataset();
  EXPECT_EQ(back.savableTuningComponents.brakesID,
            TuningComponentsHolder::Instance().GetDefaultBrakesTuningComponent().ID());
  EXPECT_EQ(back.savableTuningComponents.engineID, "engine-pro");
  const float torqueFactor = TuningComponentsHolder::Instance().GetEngineTuningComponent("engine-pro").torqueFactor;
  // The same rule as for hand-made parts, base * (1 + factor), with both numbers read from the
  // authored data so that retuning the data does not break the test.
  EXPECT_FLOAT_EQ(reader.CarPhysics().maxEngineTorque, hatch.calculablePhysicsConfig.engineTorque * (1 + torqueFactor));

  // The body's own material carries the paint; the rear wheels show the chosen model's rim mesh.
  const engine::Material* body =
      reader.bodyPaint->targetMeshRenderer->materials()[reader.bodyPaint->materialOrderNumber].get();
  const CarPaintCard& teal = Paints().GetPaint("Teal");
  // All four shader values of the paint are compared, since a paint that set only the colour would
  // still look wrong in its gloss.
  EXPECT_EQ(body->GetColor(PaintableObject::BaseColor()), teal.targetColor);
  EXPECT_FLOAT_EQ(body->GetFloat(PaintableObject::Power()), teal.power);
  EXPECT_FLOAT_EQ(body->GetFloat(PaintableObject::Multiply()), teal.multiply);
  EXPECT_FLOAT_EQ(body->GetFloat(PaintableObject::Smoothness()), teal.smoothness);
  EXPECT_EQ(reader.bodyPaint->LastAppliedPaint().colorName, "Teal");
  const auto& meshMeshes = Wheels().GetVisualWheelEntity("wheel-mesh").Parts().meshParts;
  EXPECT_EQ(reader.rlConfigurableVisualWheel->primaryMeshFilter->sharedMesh(),
            engine::MeshLibrary::Find(meshMeshes.primaryMesh));
  // Only the rear id was replaced, so a front wheel with this mesh would mean that both axles had
  // been changed. The check relies on the default front wheels being another model.
  EXPECT_NE(reader.flConfigurableVisualWheel->primaryMeshFilter->sharedMesh(),
            engine::MeshLibrary::Find(meshMeshes.primaryMesh));
}

TEST_F(CarConfiguringTest, AWheelModelForOneAxleBringsItsOwnPaintsAndLeavesTheOtherAxle) {
  CarEntityReader& reader = Configured(hatch);
  CarEntityConfiguring& configuring = reader.CarEntityConfiguring();
  // Kept from before the change, so that the rear fields can be compared as a whole afterwards.
  const SavableCarVisualConfig before = configuring.GetSavableCarTuningDataset().savableCarVisualConfig;
  const VisualWheelEntity& model = Wheels().GetVisualWheelEntity("wheel-mesh");

  configuring.SetupFrontVisualWheels(model);
  const SavableCarVisualConfig after = configuring.GetSavableCarTuningDataset().savableCarVisualConfig;
  EXPECT_EQ(after.frontVisualWheelsEntityID, "wheel-mesh");
  // The paints of the model replace those recorded for this axle; the earlier front paints are not
  // carried over to the new wheels.
  EXPECT_EQ(after.frontVisualWheelPaintParts, model.Parts().paintParts.GetDataPack());
  EXPECT_EQ(after.rearVisualWheelsEntityID, before.rearVisualWheelsEntityID);
  EXPECT_EQ(after.rearVisualWheelPaintParts, before.rearVisualWheelPaintParts);
  for (auto* wheel : {reader.flConfigurableVisualWheel.get(), reader.frConfigurableVisualWheel.get()}) {
    // Gold comes with the wheel model. The rear check after the loop works only while the default
    // wheels have another secondary paint.
    EXPECT_EQ(wheel->GetSecondaryPaint().colorName, "Gold");
    EXPECT_EQ(wheel->screwsMeshFilter->sharedMesh(), engine::MeshLibrary::Find(model.Parts().meshParts.screwsMesh));
  }
  EXPECT_NE(reader.rlConfigurableVisualWheel->GetSecondaryPaint().colorName, "Gold");
}

TEST_F(CarConfiguringTest, ARimPaintRecordsTheOtherPartAsTheLeftWheelShowsIt) {
  CarEntityReader& reader = Configured(hatch);
  CarEntityConfiguring& configuring = reader.CarEntityConfiguring();
  // Painted on the wheels directly, past the configuring, and differently on each side. The
  // dataset then has to show which wheel it was read from.
  reader.flConfigurableVisualWheel->SetSecondaryPaint(Paints().GetPaint("Purple"));
  reader.frConfigurableVisualWheel->SetSecondaryPaint(Paints().GetPaint("Red"));

  // Paints both front wheels and records the pair of paints. The part not being painted is read
  // from the left wheel, so Purple is stored and the Red on the right is not.
  configuring.SetFrontPrimaryVisualWheelsPaint(Paints().GetPaint("Gold"));
  SavableVisualWheelPaintParts front =
      configuring.GetSavableCarTuningDataset().savableCarVisualConfig.frontVisualWheelPaintParts;
  EXPECT_EQ(front.primaryPaintID, "Gold");
  EXPECT_EQ(front.secondaryPaintID, "Purple");
  EXPECT_EQ(reader.frConfigurableVisualWheel->GetPrimaryPaint().colorName, "Gold");

  // The same rule on the rear axle with the parts swapped: the secondary paint is given and the
  // primary is read from the left wheel.
  configuring.SetRearSecondaryVisualWheelsPaint(Paints().GetPaint("Teal"));
  SavableVisualWheelPaintParts rear =
      configuring.GetSavableCarTuningDataset().savableCarVisualConfig.rearVisualWheelPaintParts;
  EXPECT_EQ(rear.secondaryPaintID, "Teal");
  EXPECT_EQ(rear.primaryPaintID, reader.rlConfigurableVisualWheel->GetPrimaryPaint().colorName);
}

TEST_F(CarConfiguringTest, TheInitializerChoosesOnceBetweenStoredAndDefaultTuning) {
  const CarEntity& coupe = CarEntitiesHolder::Instance().GetCarEntity("kestrel");
  SavableCarTuningDataset stored{coupe.replaceableCarPhysicsConfig, coupe.visualConfig.GetDataPack(),
                                 coupe.tuningComponents.GetDataPack()};
  stored.savableCarVisualConfig.bodyPaintID = "Purple";
  // Saved while the car is not bought, so the first case below can show that stored data alone is
  // not enough to be used.
  CarEntityProcessor::SaveCarEntityDataToCloud(coupe, stored);
  // Reads the paint id from the runtime dataset, which tells which tuning was applied without
  // looking at materials.
  const auto bodyOf = [](CarEntityReader& r) {
    return r.CarEntityConfiguring().GetSavableCarTuningDataset().savableCarVisualConfig.bodyPaintID;
  };
  int calls = 0;
  const auto count = [&calls](CarEntityReader*) { ++calls; };

  // Not bought: the stored tuning is ignored.
  CarEntityReader& notBought = world.Spawn(coupe);
  auto& first = *notBought.GetComponent<SceneCarEntityInitializer>();
  first.InitializeAutomatically(count);
  EXPECT_EQ(bodyOf(notBought), coupe.visualConfig.GetDataPack().bodyPaintID);
  EXPECT_TRUE(first.isInitialized());
  EXPECT_EQ(calls, 1);
  first.InitializeAutomatically(count);
  // Even a dataset handed over directly is ignored once the car is initialised, and the callback
  // does not run again. Code that may come second has to ask isInitialized() and not wait for a
  // call.
  first.Initialize(stored, count);
  EXPECT_EQ(calls, 1) << "a second initialisation changes nothing";
  EXPECT_NE(bodyOf(notBought), "Purple");

  // Bought: the stored tuning.
  CarEntityProcessor::SetCarBoughtState(coupe, true);
  CarEntityReader& bought = world.Spawn(coupe);
  bought.GetComponent<SceneCarEntityInitializer>()->InitializeAutomatically(count);
  EXPECT_EQ(bodyOf(bought), "Purple");
  EXPECT_EQ(calls, 2);

  // Bought, with bytes that do not read: the defaults, and the bytes stay where they are.
  auto& store = StorageServices::AvailableStorages::MainStorageService();
  // The id of the car followed by the fixed suffix, the same form that SavingKeys builds.
  const std::string key = "kestrelSavableTuningDataset";
  store.SetBytes(key, {9, 9, 9});
  CarEntityReader& unreadable = world.Spawn(coupe);
  // A null callback is accepted, so a caller that does not need the notice can leave it out.
  unreadable.GetComponent<SceneCarEntityInitializer>()->InitializeAutomatically(nullptr);
  EXPECT_EQ(bodyOf(unreadable), coupe.visualConfig.GetDataPack().bodyPaintID);
  std::optional<engine::Bytes> left;
  // The defaults were applied to the car only. Had they been written back, the data under this key
  // would have been lost after one failed read.
  ASSERT_TRUE(store.TryGetBytes(key, left));
  EXPECT_EQ(*left, engine::Bytes({9, 9, 9}));
}

TEST_F(CarConfiguringTest, ATeleportHoldsTheBodyKinematicForAMomentAndResetsOnlyWhenAsked) {
  CarEntityReader& reader = Configured(hatch);
  VehiclePhysics& car = reader.CarPhysics();
  world.Frames(5);
  auto* body = car.GetComponent<engine::Rigidbody>();

  for (const bool reset : {false, true}) {
    // Gear, engine speed and inputs are set anew in each pass, because the second pass clears them
    // and the first must find them kept.
    car.currentGear = 3;
    car.engineRPM = 4200;
    car.inputs.SetThrottleInput(0.7F);
    car.inputs.SetSteerInput(-0.4F);
    reader.SetCarPositionAndRotation({10, 1, 5}, engine::Euler(0, 90, 0), reset);
    // While the body is kinematic, forces do not move it, and with its velocity at zero it does
    // not carry its old speed to the new place.
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->velocity(), engine::Vector3(0));
    EXPECT_NEAR(reader.transform().position().x, 10, 1e-5);
    // Gear 3 and both inputs outlast a plain teleport. With a reset, the gear and the inputs go to
    // 0 and the engine falls to its minimum speed.
    EXPECT_EQ(car.currentGear, reset ? 0 : 3) << reset;
    EXPECT_FLOAT_EQ(car.inputs.ThrottleInput(), reset ? 0 : 0.7F) << reset;
    EXPECT_FLOAT_EQ(car.inputs.SteerInput(), reset ? 0 : -0.4F) << reset;
    if (reset) {
      EXPECT_FLOAT_EQ(car.engineRPM, car.minEngineRPM);
    }
    // After a teleport without a reset the throttle is still at 0.7 and would drive the car off
    // once the body is released.
    car.inputs.SetThrottleInput(0);
    world.Frames(6);  // 0.1 s
    EXPECT_TRUE(body->isKinematic());
    // Ten frames of 1/60 s make about 0.167 s in all, so the hold has ended and the next pass
    // starts with a free body.
    world.Frames(4);  // past 0.15 s
    EXPECT_FALSE(body->isKinematic());
  }
}

TEST_F(CarConfiguringTest, BrakeLampsGlowWithTheBrakeAndAreLeftAloneOnceDark) {
  CarEntityReader& reader = Configured(hatch);
  auto& lamp = *reader.GetComponent<CarBrakeLightAnimation>();
  world.Frames(2);
  // The lamp writes to this material while it runs, so the one pointer shows each later change.
  engine::Material* material = lamp.meshRenderer->materials()[lamp.materialOrderNumber].get();
  EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
  // The emission keyword is on although the colour is black: a dark lamp is dark through its
  // colour, not through the keyword.
  EXPECT_EQ(material->GetColor(CarBrakeLightAnimation::EmissionColorID()), engine::Color(0, 0, 0, 0));

  // Braking while rolling forward (at a standstill the brake pedal reverses instead).
  reader.CarPhysics().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 15});
  reader.CarPhysics().inputs.SetBrakeInput(1);
  // 14 frames are about 0.23 s, enough for the glow to come within 0.05 of its full value of 10.
  world.Frames(14);
  EXPECT_NEAR(lamp.Intensity(), 10, 0.05);
  // The red channel equals the intensity, so the colour written is scaled by it and may go far
  // above 1.
  EXPECT_FLOAT_EQ(material->GetColor(CarBrakeLightAnimation::EmissionColorID()).r, lamp.Intensity());

  reader.CarPhysics().inputs.SetBrakeInput(0);
  // The glow fades after the brake is released, so a second of frames is given before the lamp is
  // taken as dark.
  world.Frames(60);
  EXPECT_LE(lamp.Intensity(), 0.01F);
  const engine::Color marker(0.5F, 0.25F, 0.125F, 1);
  // Stands in for other code that writes the same material. A lamp that still wrote its colour in
  // each frame would replace it within the three frames that follow.
  material->SetColor(CarBrakeLightAnimation::EmissionColorID(), marker);
  world.Frames(3);
  EXPECT_EQ(material->GetColor(CarBrakeLightAnimation::EmissionColorID()), marker) << "a dark lamp is not written";
}

}  // namespace
