/*
 * Spawns, relocates and replaces cars in a running world and checks the state they pass through
 * before they are handed over. A new or moved car first settles for about a second on a separate
 * layer; then it is placed or announced and put on its final layer. The tests run just under 60
 * frames to look at the settling state and just over 60 to look at the result. The lobby tests
 * build on the same steps, with the profile's driven and selected cars deciding whether a car is
 * kept or replaced.
 */
#include <gtest/gtest.h>

#include "app_services/profile/local_user_runtime_profile.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/scene_car_entity_initializer.h"
#include "cars/instancing/car_instancer.h"
#include "cars/instancing/lobby_car_entity_instancing.h"
#include "cars/instancing/lobby_start_processor.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/canvas_group.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace Car::Management;
using engine::RigidbodyConstraints;
using UserProfile::LocalUserRuntimeProfile;

/// Every object below the car's root is on `layer`.
bool AllBelowOn(const engine::Transform& parent, int layer) {
  // The root's own layer is not looked at, and a root without children gives true. The search
  // stops at the first object on another layer.
  for (const engine::Transform* child : parent.children()) {
    if (child->gameObject().layer() != layer || !AllBelowOn(*child, layer)) return false;
  }
  return true;
}

/// The objects below a car's root now (its controller adds effect objects of its own later).
std::vector<engine::Ref<engine::GameObject>> Below(const engine::Transform& parent) {
  // Collected depth first as references that can be tested later, because an object in the list
  // may be destroyed before the list is used.
  std::vector<engine::Ref<engine::GameObject>> out;
  for (engine::Transform* child : parent.children()) {
    out.emplace_back(&child->gameObject());
    for (auto& more : Below(*child)) out.push_back(more);
  }
  return out;
}
bool AllOn(const std::vector<engine::Ref<engine::GameObject>>& objects, int layer) {
  for (const auto& go : objects) {
    // An object that has since been destroyed is skipped instead of counting as a mismatch.
    if (go && go->layer() != layer) return false;
  }
  // An empty list gives false, so a check made before the list was filled cannot pass by accident.
  return !objects.empty();
}

class CarInstancingTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  cars_testing::CarsWorld world{dir.path()};
  // These members stay below the world, because members are initialised in order and the
  // application must be running before the catalogue is asked for cars or an object is created in
  // the scene.
  const CarEntity& hatch = CarEntitiesHolder::Instance().GetDefaultCarEntity();
  const CarEntity& coupe = CarEntitiesHolder::Instance().GetCarEntity("kestrel");
  engine::CanvasGroup& group = engine::CreateGameObject("GarageUI").AddComponent<engine::CanvasGroup>();

  // Not part of the set-up: tests that use the instancer directly run without a lobby in the
  // scene.
  LobbyCarEntityInstancing& Lobby() {
    auto& lobby = engine::CreateGameObject("Lobby").AddComponent<LobbyCarEntityInstancing>();
    lobby.blockableCanvasGroup = &group;
    lobby.defaultSpawnPosition = {0, 0.6F, 0};
    lobby.carsPositions = &CarsEntitiesCenterPositions::Instance();
    return lobby;
  }
  static engine::Rigidbody& Body(CarEntityReader& car) { return *car.GetComponent<engine::Rigidbody>(); }
  static std::vector<CarEntityReader*> Cars() { return engine::FindObjectsOfType<CarEntityReader>(); }
};

TEST_F(CarInstancingTest, AGarageSpawnSettlesASecondThenIsTunedAnnouncedAndReleased) {
  // The car's own authored data with one change, the paint, so that finding Purple later proves
  // the stored dataset was applied and not the authored look.
  SavableCarTuningDataset stored{coupe.replaceableCarPhysicsConfig, coupe.visualConfig.GetDataPack(),
                                 coupe.tuningComponents.GetDataPack()};
  stored.savableCarVisualConfig.bodyPaintID = "Purple";
  // Saved before the spawn, because the call below is given the car but no tuning.
  CarEntityProcessor::SaveCarEntityDataToCloud(coupe, stored);
  CarEntityProcessor::SetCarBoughtState(coupe, true);

  int announced = 0;
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add([&announced](CarEntityReader*) { ++announced; });
  // The callback records what it sees in these flags, since the layer and constraints have already
  // changed again by the time the test regains control after running frames.
  bool sawTuned = false, sawLayer = false, sawConstraints = false;
  // Captured by reference and filled after the create call returns. The callback runs about a
  // second later and so sees the full list of parts.
  std::vector<engine::Ref<engine::GameObject>> parts;
  CarEntityReader* completed = nullptr;
  CarInstancer::Instance().CreateInstanceWithLayering(
      coupe, {2, 0.6F, 3},
      [&](CarEntityReader* reader) {
        completed = reader;
        // Tuned and painted, but still settling.
        sawTuned =
            reader->CarEntityConfiguring().GetSavableCarTuningDataset().savableCarVisualConfig.bodyPaintID == "Purple";
        sawLayer = AllOn(parts, CarInstancer::kSettlingLayer);
        sawConstraints = Body(*reader).constraints() != RigidbodyConstraints::None;
        // Making the car driven is left to the callback, and this is the one announcement counted
        // at the end.
        LocalUserRuntimeProfile::SetDrivenCar(reader);
      },
      &group, true, false);
  // The instance exists as soon as the call returns; just its completion is delayed.
  ASSERT_EQ(Cars().size(), 1U);
  CarEntityReader& car = *Cars().front();
  parts = Below(car.transform());
  EXPECT_FALSE(group.interactable);
  EXPECT_FALSE(car.CarPhysics().canControl);
  EXPECT_TRUE(AllBelowOn(car.transform(), CarInstancer::kSettlingLayer));
  // Sideways movement and rotation are frozen while the vertical axis stays free, so the car can
  // fall to the floor without drifting from its spawn point.
  const RigidbodyConstraints settling = Body(car).constraints();
  for (auto flag : {RigidbodyConstraints::FreezePositionX, RigidbodyConstraints::FreezePositionZ,
                    RigidbodyConstraints::FreezeRotation}) {
    EXPECT_TRUE(engine::HasFlag(settling, flag));
  }
  EXPECT_FALSE(engine::HasFlag(settling, RigidbodyConstraints::FreezePositionY)) << "it may drop onto the floor";

  world.Frames(54);  // 0.9 s
  EXPECT_EQ(completed, nullptr);
  EXPECT_LT(car.transform().position().y, 0.6F);
  EXPECT_NEAR(car.transform().position().x, 2, 1e-3);
  EXPECT_NEAR(car.transform().position().z, 3, 1e-3);

  // 62 frames in all, just past the second that 60 frames make.
  world.Frames(8);
  ASSERT_EQ(completed, &car);
  EXPECT_TRUE(sawTuned);
  EXPECT_TRUE(sawLayer);
  EXPECT_TRUE(sawConstraints);
  EXPECT_TRUE(AllBelowOn(car.transform(), CarInstancer::kCarLayer));
  EXPECT_EQ(Body(car).constraints(), RigidbodyConstraints::None);
  EXPECT_TRUE(group.interactable);
  EXPECT_EQ(LocalUserRuntimeProfile::DrivenCar(), &car);
  EXPECT_EQ(announced, 1);
}

TEST_F(CarInstancingTest, ARelocatedCarMovesFreelyWhileItSettlesThenIsTeleportedAndReset) {
  CarEntityReader& car = world.Spawn(hatch, {0, 0.6F, 0});
  car.CarEntityConfiguring().SetUpByDefault();
  // Half a second for the car to come down and rest before it is moved.
  world.Frames(30);
  // A gear other than 0, so that the reset after the teleport can be seen.
  car.CarPhysics().currentGear = 2;
  CarInstancer::Instance().Relocate(car, {20, 0.6F, -5}, engine::Euler(0, 180, 0), false, true);
  EXPECT_TRUE(AllBelowOn(car.transform(), CarInstancer::kSettlingLayer));
  // Unlike a garage spawn, a relocation leaves the body unconstrained and under control while it
  // settles.
  EXPECT_EQ(Body(car).constraints(), RigidbodyConstraints::None);
  EXPECT_FALSE(Body(car).isKinematic());
  EXPECT_TRUE(car.CarPhysics().canControl);

  // One frame short of a second, so the car must not have been teleported yet; the two frames
  // after it cross the limit.
  world.Frames(59);
  EXPECT_NEAR(car.transform().position().x, 0, 0.2) << "still where it stood";
  world.Frames(2);
  EXPECT_NEAR(car.transform().position().x, 20, 0.05);
  // The body is kinematic right after the teleport and becomes dynamic again within the next ten
  // frames.
  EXPECT_TRUE(Body(car).isKinematic());
  EXPECT_EQ(car.CarPhysics().currentGear, 0);
  EXPECT_TRUE(AllBelowOn(car.transform(), CarInstancer::kCarLayer));
  world.Frames(10);
  EXPECT_FALSE(Body(car).isKinematic());
}

TEST_F(CarInstancingTest, TheGarageBringsBackTheKeptCarOrReplacesItByTheSelectedOne) {
  LobbyCarEntityInstancing& lobby = Lobby();
  lobby.InstantiateAndInitializeCarEntity(hatch);
  // Five frames more than the settling second, so the car has been completed and made the driven
  // one.
  world.Frames(65);
  CarEntityReader* first = LocalUserRuntimeProfile::DrivenCar();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(&first->CarEntity(), &hatch);
  EXPECT_TRUE(first->gameObject().CompareTag("CarEntity"));
  EXPECT_FALSE(first->CarPhysics().canControl);

  // A ride moved it away and switched its shadows off.
  CarInstancer::DisableShadows(first->gameObject());
  first->transform().SetPosition({30, 0.6F, 30});
  first->CarPhysics().canControl = true;

  // Back in the garage with the selected car driven: the same object returns to the stage.
  LocalUserRuntimeProfile::SetSelectedCarEntity(&hatch);
  // The lobby is assigned after the component has been added, so the processor can use it from the
  // following frames, not while it is being added.
  engine::CreateGameObject("Start").AddComponent<LobbyStartProcessor>().lobbyCarEntityInstancing = &lobby;
  world.Frames(70);
  // The same object, not an equal new one: the pointer is compared and there is still one car.
  EXPECT_EQ(LocalUserRuntimeProfile::DrivenCar(), first);
  EXPECT_EQ(Cars().size(), 1U);
  EXPECT_NEAR(first->transform().position().x, lobby.StagePosition(hatch).x, 0.05);
  EXPECT_FALSE(first->CarPhysics().canControl);
  for (auto* renderer : first->GetComponentsInChildren<engine::MeshRenderer>()) {
    EXPECT_EQ(renderer->shadowCastingMode, engine::ShadowCastingMode::On);
  }

  // Another car selected: every car goes and the selected one is spawned and driven.
  LocalUserRuntimeProfile::SetSelectedCarEntity(&coupe);
  engine::CreateGameObject("Start").AddComponent<LobbyStartProcessor>().lobbyCarEntityInstancing = &lobby;
  world.Frames(65);
  // The hatch has to be gone as well; a count of two would mean the new car was spawned beside the
  // old one.
  ASSERT_EQ(Cars().size(), 1U);
  EXPECT_EQ(&LocalUserRuntimeProfile::DrivenCar()->CarEntity(), &coupe);
}

TEST_F(CarInstancingTest, ACarWithoutAStageOffsetStandsOnTheStage) {
  LobbyCarEntityInstancing& lobby = Lobby();
  CarEntity stranger = hatch;
  // Without a table of offsets the stage position is the default spawn position itself.
  lobby.carsPositions = nullptr;
  EXPECT_EQ(lobby.StagePosition(stranger), lobby.defaultSpawnPosition);
  CarsEntitiesCenterPositions positions;
  // Just the coupe has an entry. The hatch falls back to {0, 0.6, 0}, while the coupe gets the
  // sum, {0, 0.6, 0.3}.
  positions.positions[coupe.ID()] = {0, 0, 0.3F};
  lobby.carsPositions = &positions;
  EXPECT_EQ(lobby.StagePosition(hatch), lobby.defaultSpawnPosition);
  EXPECT_EQ(lobby.StagePosition(coupe), lobby.defaultSpawnPosition + engine::Vector3(0, 0, 0.3F));
}

TEST_F(CarInstancingTest, OneInstancerSurvivesAndAnOnlineCarTakesTheGivenTuningOnItsLayers) {
  auto& kept = engine::CreateGameObject("A").AddComponent<CarInstancer>();
  engine::CreateGameObject("B").AddComponent<CarInstancer>();
  // The first instancer created wins at once; the second is removed by the time a frame has run.
  EXPECT_EQ(&CarInstancer::Instance(), &kept);
  world.Frames(1);
  EXPECT_EQ(engine::FindObjectsOfType<CarInstancer>().size(), 1U);

  SavableCarTuningDataset given{hatch.replaceableCarPhysicsConfig, hatch.visualConfig.GetDataPack(),
                                hatch.tuningComponents.GetDataPack()};
  // Nothing is saved for this car in the test, so Gold can come just from the dataset passed to
  // the call.
  given.savableCarVisualConfig.bodyPaintID = "Gold";
  CarEntityReader* done = nullptr;
  // Of the two layers given, 12 holds while the car settles and 13 after it is completed.
  CarInstancer::Instance().CreateInstanceWithLayering(hatch, given, {5, 0.6F, 0}, engine::Identity(), 12, 13,
                                                      [&done](CarEntityReader* r) { done = r; });
  CarEntityReader& car = *Cars().front();
  EXPECT_TRUE(AllBelowOn(car.transform(), 12));
  world.Frames(62);
  ASSERT_EQ(done, &car);
  EXPECT_TRUE(car.GetComponent<SceneCarEntityInitializer>()->isInitialized());
  EXPECT_EQ(car.CarEntityConfiguring().GetSavableCarTuningDataset().savableCarVisualConfig.bodyPaintID, "Gold");
  EXPECT_TRUE(AllBelowOn(car.transform(), 13));
}

}  // namespace
