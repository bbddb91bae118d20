#pragma once
/// Turns a car's stored tuning dataset into its networked record and back.
#include "cars/model/car_tuning_dataset.h"
#include "online/records/networked_records.h"

namespace Multiplayer {

class CarEntityDataConvertor {
 public:
  /// Every id goes through the fixed-string rules (cut after 32 characters); the two private set-up values go as 0.
  static Networked_SavableCarTuningDataset ConvertToNetworked(const Car::Management::SavableCarTuningDataset& dataset);
  /// A new dataset from the record. A set-up value that arrives as NaN or infinity takes the value of `defaults`
  /// (the car's authored set-up) instead: no car can be configured from it.
  static Car::Management::SavableCarTuningDataset ConvertToLocal(
      const Networked_SavableCarTuningDataset& dataset,
      const Car::Management::ReplaceableCarPhysicsConfig& defaults = {});
};

}  // namespace Multiplayer
