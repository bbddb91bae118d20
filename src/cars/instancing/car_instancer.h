#pragma once
/// The one persistent service that puts cars into scenes and moves them: a new car is held still for a second on
/// the settling layer while it drops onto its wheels, gets its tuning, is announced and then released onto the car
/// layer; a relocated car settles the same way before it is teleported. Its routines run on the instancer, so they
/// carry on across scene loads.
#include <functional>

#include "cars/model/car_entity.h"
#include "cars/model/car_tuning_dataset.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Car::Management {

class CarEntityReader;

class CarInstancer : public engine::Component {
 public:
  using OnComplete = std::function<void(CarEntityReader*)>;

  /// Seconds of scaled time a car settles.
  static constexpr double kSettlingTime = 1;
  static constexpr int kSettlingLayer = 11;
  static constexpr int kCarLayer = 10;

  static CarInstancer& Instance();

  /// The garage spawn: settles at `position`, then the player's stored tuning for a bought car or the defaults.
  /// The group is not interactable while the car settles.
  void CreateInstanceWithLayering(const CarEntity& targetCarEntity, engine::Vector3 position, OnComplete onComplete,
                                  engine::CanvasGroup* blockableGroup, bool deactivateEngineSound, bool canControl);
  /// Another player's car: settles on `initialLayer`, takes the given tuning, ends on `finalLayer`.
  void CreateInstanceWithLayering(const CarEntity& targetCarEntity, const SavableCarTuningDataset& tuningDataset,
                                  engine::Vector3 position, engine::Quaternion rotation, int initialLayer,
                                  int finalLayer, OnComplete onComplete);
  /// As above with the stored-or-default tuning.
  void CreateInstanceWithLayering(const CarEntity& targetCarEntity, engine::Vector3 position,
                                  engine::Quaternion rotation, int initialLayer, int finalLayer, OnComplete onComplete);
  /// Settles the car where it stands, then teleports and resets it.
  void Relocate(CarEntityReader& targetCarEntity, engine::Vector3 position, engine::Quaternion rotation,
                bool deactivateEngineSound, bool canControl);

  /// At once, without settling.
  static void CreateInstance(const CarEntity& car, engine::Vector3 position, engine::Quaternion rotation,
                             const SavableCarTuningDataset& tuningDataset, const OnComplete& onComplete);
  static void CreateInstanceWithAutoInit(const CarEntity& car, engine::Vector3 position, engine::Quaternion rotation,
                                         const OnComplete& onComplete);

  /// Shadow casting of every renderer on the object and below it.
  static void DisableShadows(engine::GameObject& obj);
  static void EnableShadowInternal(engine::GameObject& obj);

  /// The layer of every object below the car's root (not the root itself).
  static void SetLayer(engine::GameObject& car, int layer);

 protected:
  void Awake() override;

 private:
  engine::Routine GarageSpawn(engine::Ref<CarEntityReader> car, OnComplete onComplete,
                              engine::Ref<engine::CanvasGroup> blockableGroup);
  engine::Routine DatasetSpawn(engine::Ref<CarEntityReader> car, SavableCarTuningDataset tuningDataset, int finalLayer,
                               OnComplete onComplete);
  engine::Routine StoredOrDefaultSpawn(engine::Ref<CarEntityReader> car, int finalLayer, OnComplete onComplete);
  engine::Routine Relocation(engine::Ref<CarEntityReader> car, engine::Vector3 position, engine::Quaternion rotation);

  static CarEntityReader& Spawn(const CarEntity& car, engine::Vector3 position, engine::Quaternion rotation);
  static void Hold(CarEntityReader& car, int layer);
  static void Release(CarEntityReader& car, int layer);
};

}  // namespace Car::Management
