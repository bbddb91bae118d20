#pragma once
/// One car's tuning: the stored and networked form (ids and numbers) and the resolved runtime form that a car
/// instance applies to its physics and visuals.
#include "cars/model/car_physics_configs.h"
#include "cars/model/car_visual_config.h"
#include "cars/model/tuning_components.h"

namespace Car::Management {

/// Stored in the main store under the car's tuning key, as the binary serializer writes it.
struct SavableCarTuningDataset {
  ReplaceableCarPhysicsConfig replaceableCarPhysicsConfig;
  SavableCarVisualConfig savableCarVisualConfig;
  SavableTuningComponents savableTuningComponents;

  bool operator==(const SavableCarTuningDataset&) const = default;
  template <class A>
  void serialize(A& a) {
    a(replaceableCarPhysicsConfig, savableCarVisualConfig, savableTuningComponents);
  }
};

class CarTuningDatasetProcessor {
 public:
  ReplaceableCarPhysicsConfig replaceableCarPhysicsConfig;
  CarVisualConfig carVisualConfig;
  TuningComponents tuningComponents;

  explicit CarTuningDatasetProcessor(const SavableCarTuningDataset& dataset) { SetDataPack(dataset); }
  /// A new stored form: the set-up copied whole, every item by its id (paints by colour name).
  SavableCarTuningDataset GetDataPack() const;
  /// Resolves field by field: an id that a catalogue does not hold gives its default for that field only.
  void SetDataPack(const SavableCarTuningDataset& dataset);
};

}  // namespace Car::Management
