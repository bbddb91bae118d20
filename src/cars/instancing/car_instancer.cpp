/*
 * Spawns cars from their templates and moves existing ones, either at once or through a timed
 * settling phase. The layered spawns instantiate a car, constrain its body and start a routine;
 * after the wait the routine applies the tuning, lets the completion callback run and then frees
 * the car on its final layer. Relocation shares the wait and the final release but leaves the body
 * unconstrained meanwhile. Since a car can vanish during the wait, the routines hold it through a
 * `Ref` and test that before touching it.
 */
#include "cars/instancing/car_instancer.h"

#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/configuring/scene_car_entity_initializer.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Car::Management {
namespace {
using engine::RigidbodyConstraints;
/// A settling car may drop onto its wheels but neither slide nor turn.
constexpr RigidbodyConstraints kSettlingConstraints = RigidbodyConstraints::FreezePositionX |
                                                      RigidbodyConstraints::FreezePositionZ |
                                                      RigidbodyConstraints::FreezeRotation;

// Prefers the controller's own `rigid` and falls back to the body component beside it, so it also
// works on a car whose controller has no `rigid` set.
engine::Rigidbody* BodyOf(CarEntityReader& car) {
  VehiclePhysics& physics = car.CarPhysics();
  return physics.rigid ? physics.rigid.get() : physics.GetComponent<engine::Rigidbody>();
}

// Covers the object itself and then its whole subtree; objects without a mesh renderer are passed
// through, so renderers deeper down are still reached.
void SetShadows(engine::GameObject& obj, engine::ShadowCastingMode mode) {
  if (auto* renderer = obj.GetComponent<engine::MeshRenderer>()) renderer->shadowCastingMode = mode;
  for (engine::Transform* child : obj.transform().children()) SetShadows(child->gameObject(), mode);
}
// Depth-first over the descendants, leaving `parent` as it is. For a root with a body that has a
// wheel below it, body and wheel change layer and the root keeps its own.
void SetLayerBelow(engine::Transform& parent, int layer) {
  for (engine::Transform* child : parent.children()) {
    child->gameObject().SetLayer(layer);
    SetLayerBelow(*child, layer);
  }
}
}  // namespace

CarInstancer& CarInstancer::Instance() { return engine::Instance<CarInstancer>(); }

// Keeps the whole tree the instancer stands in, from its root down, because the settling routines
// run on this component and would end with it.
void CarInstancer::Awake() { engine::DontDestroyOnLoad(transform().root().gameObject()); }

void CarInstancer::SetLayer(engine::GameObject& car, int layer) { SetLayerBelow(car.transform(), layer); }

void CarInstancer::DisableShadows(engine::GameObject& obj) { SetShadows(obj, engine::ShadowCastingMode::Off); }
void CarInstancer::EnableShadowInternal(engine::GameObject& obj) { SetShadows(obj, engine::ShadowCastingMode::On); }

// The template's root object must carry a `CarEntityReader`: the reader found there is the handle
// that the rest of the spawn works with.
CarEntityReader& CarInstancer::Spawn(const CarEntity& car, engine::Vector3 position, engine::Quaternion rotation) {
  engine::GameObject& go = engine::Templates::Instantiate(car.carTemplate, position, rotation);
  return *go.GetComponent<CarEntityReader>();
}

// Called straight after `Spawn`, before any wait. Vertical movement stays free, so the suspension
// can take the car's weight while X, Z and rotation are locked.
void CarInstancer::Hold(CarEntityReader& car, int layer) {
  BodyOf(car)->SetConstraints(kSettlingConstraints);
  SetLayer(car.gameObject(), layer);
}

// Undoes `Hold`: the car gets its final layer first and only then its freedom to move. It clears
// every constraint on the body, including any that the template set.
void CarInstancer::Release(CarEntityReader& car, int layer) {
  SetLayer(car.gameObject(), layer);
  BodyOf(car)->SetConstraints(RigidbodyConstraints::None);
}

// --- Spawns ---

void CarInstancer::CreateInstanceWithLayering(const CarEntity& targetCarEntity, engine::Vector3 position,
                                              OnComplete onComplete, engine::CanvasGroup* blockableGroup,
                                              bool deactivateEngineSound, bool canControl) {
  // Blocked before the spawn and given back by `GarageSpawn` after the wait; null means there is
  // nothing to block.
  if (blockableGroup) blockableGroup->interactable = false;
  CarEntityReader& car = Spawn(targetCarEntity, position, engine::Identity());
  if (deactivateEngineSound) car.CarPhysics().DeactivateEngineSound();
  car.CarPhysics().canControl = canControl;
  Hold(car, kSettlingLayer);
  // The routine outlives this call, so it takes the callback by move and the car and group as
  // `Ref`s.
  StartRoutine(GarageSpawn(&car, std::move(onComplete), blockableGroup));
}

engine::Routine CarInstancer::GarageSpawn(engine::Ref<CarEntityReader> car, OnComplete onComplete,
                                          engine::Ref<engine::CanvasGroup> blockableGroup) {
  co_await engine::WaitForSeconds(kSettlingTime);
  if (car) {
    // The callback is passed on to the initializer and not called here, unlike in `DatasetSpawn`,
    // which calls it itself.
    car->GetComponent<SceneCarEntityInitializer>()->InitializeAutomatically(onComplete);
    // Tested again because the callback may have destroyed the car.
    if (car) Release(*car, kCarLayer);
  }
  // Stands outside the car test, so a car destroyed while settling doesn't leave the group blocked
  // for good.
  if (blockableGroup) blockableGroup->interactable = true;
}

void CarInstancer::CreateInstanceWithLayering(const CarEntity& targetCarEntity,
                                              const SavableCarTuningDataset& tuningDataset, engine::Vector3 position,
                                              engine::Quaternion rotation, int initialLayer, int finalLayer,
                                              OnComplete onComplete) {
  CarEntityReader& car = Spawn(targetCarEntity, position, rotation);
  Hold(car, initialLayer);
  StartRoutine(DatasetSpawn(&car, tuningDataset, finalLayer, std::move(onComplete)));
}

// `tuningDataset` is taken by value: the caller's reference may be gone when the routine resumes a
// second later.
engine::Routine CarInstancer::DatasetSpawn(engine::Ref<CarEntityReader> car, SavableCarTuningDataset tuningDataset,
                                           int finalLayer, OnComplete onComplete) {
  co_await engine::WaitForSeconds(kSettlingTime);
  if (!car) co_return;
  // The given tuning replaces the automatic initialization, so the initializer is only marked as
  // done. Both happen before the callback, which therefore sees a tuned car, still held on its
  // initial layer.
  car->CarEntityConfiguring().SetTuningDataset(tuningDataset);
  car->GetComponent<SceneCarEntityInitializer>()->MarkInitialized();
  if (onComplete) onComplete(car.get());
  if (car) Release(*car, finalLayer);
}

void CarInstancer::CreateInstanceWithLayering(const CarEntity& targetCarEntity, engine::Vector3 position,
                                              engine::Quaternion rotation, int initialLayer, int finalLayer,
                                              OnComplete onComplete) {
  CarEntityReader& car = Spawn(targetCarEntity, position, rotation);
  Hold(car, initialLayer);
  StartRoutine(StoredOrDefaultSpawn(&car, finalLayer, std::move(onComplete)));
}

// Same course as `GarageSpawn` but with no group to give back, so it can simply stop when the car
// is gone.
engine::Routine CarInstancer::StoredOrDefaultSpawn(engine::Ref<CarEntityReader> car, int finalLayer,
                                                   OnComplete onComplete) {
  co_await engine::WaitForSeconds(kSettlingTime);
  if (!car) co_return;
  car->GetComponent<SceneCarEntityInitializer>()->InitializeAutomatically(onComplete);
  if (car) Release(*car, finalLayer);
}

// Nothing is held and no layer is changed, so the car keeps its template's layers and constraints.
// The callback has run by the time this returns.
void CarInstancer::CreateInstance(const CarEntity& car, engine::Vector3 position, engine::Quaternion rotation,
                                  const SavableCarTuningDataset& tuningDataset, const OnComplete& onComplete) {
  CarEntityReader& reader = Spawn(car, position, rotation);
  reader.CarEntityConfiguring().SetTuningDataset(tuningDataset);
  reader.GetComponent<SceneCarEntityInitializer>()->MarkInitialized();
  if (onComplete) onComplete(&reader);
}

void CarInstancer::CreateInstanceWithAutoInit(const CarEntity& car, engine::Vector3 position,
                                              engine::Quaternion rotation, const OnComplete& onComplete) {
  Spawn(car, position, rotation).GetComponent<SceneCarEntityInitializer>()->InitializeAutomatically(onComplete);
}

// --- Relocation ---

void CarInstancer::Relocate(CarEntityReader& targetCarEntity, engine::Vector3 position, engine::Quaternion rotation,
                            bool deactivateEngineSound, bool canControl) {
  // Sound and control change at once, before the wait. False for `deactivateEngineSound` leaves
  // the sound as it is, whereas `canControl` is written either way.
  if (deactivateEngineSound) targetCarEntity.CarPhysics().DeactivateEngineSound();
  targetCarEntity.CarPhysics().canControl = canControl;
  // It settles where it stands, moving freely.
  SetLayer(targetCarEntity.gameObject(), kSettlingLayer);
  StartRoutine(Relocation(&targetCarEntity, position, rotation));
}

engine::Routine CarInstancer::Relocation(engine::Ref<CarEntityReader> car, engine::Vector3 position,
                                         engine::Quaternion rotation) {
  co_await engine::WaitForSeconds(kSettlingTime);
  if (!car) co_return;
  // The move comes before the release, so the car reaches its new place while still on the
  // settling layer. With a call at 5 s of scaled time, the car is moved and put on layer 10 at
  // about 6 s.
  car->SetCarPositionAndRotation(position, rotation, true);
  Release(*car, kCarLayer);
}

}  // namespace Car::Management
