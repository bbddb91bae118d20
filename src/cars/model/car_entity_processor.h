#pragma once
/// The player's per-car progress, kept in the main store and nowhere else: which cars and parts are bought, each
/// car's saved tuning and the last selected car.
#include <optional>

#include "app_services/storage/storage_service.h"
#include "cars/model/car_entity.h"
#include "cars/model/car_tuning_dataset.h"

namespace Car::Management {

class CarEntityProcessor {
 public:
  /// The car named by "LastSelectedCarEntityID"; the default car when it is absent, empty or unknown.
  static const CarEntity& GetLastSelectedCarEntity();

  /// Holds the main store's writes while it lives: the credits a purchase takes and what it gives (and equips) are
  /// stored together, or not at all when the game dies first.
  [[nodiscard]] static StorageServices::StorageWriteBatch BeginPurchase();
  static void SetLastSelectedCarEntity(const CarEntity& car);

  static bool GetCarBoughtState(const CarEntity& car);
  static void SetCarBoughtState(const CarEntity& car, bool state);
  static bool GetTuningComponentBoughtState(const CarEntity& car, const TuningComponentBase& tuningComponent);
  static void SetTuningComponentBoughtState(const CarEntity& car, const TuningComponentBase& tuningComponent,
                                            bool state);

  /// Stores a car instance's current tuning under the car's tuning key. The reader is the handle of the instance:
  /// it gives its `CarEntity()` and its `CarEntityConfiguring()`, whose `GetSavableCarTuningDataset()` packs the
  /// runtime dataset.
  template <class TCarEntityReader>
  static void SaveCarEntityDataToCloud(const TCarEntityReader& reader) {
    SaveCarEntityDataToCloud(reader.CarEntity(), reader.CarEntityConfiguring().GetSavableCarTuningDataset());
  }
  static void SaveCarEntityDataToCloud(const CarEntity& car, const SavableCarTuningDataset& dataset);

  /// The stored tuning of a car, when there is a whole one. Bytes that do not decode are logged and read as none.
  static std::optional<SavableCarTuningDataset> LoadSavedCarTuningDataset(const CarEntity& car);
};

}  // namespace Car::Management
