/*
 * Translates questions about cars and parts into keys and values of the main store. Ownership is a
 * flag per key, the selection is a car id, and a tuning is a binary record. Nothing is cached
 * here, so each call goes to the store, and reads that find nothing usable fall back to a default
 * car or an empty result.
 */
#include "cars/model/car_entity_processor.h"

#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "engine/assets/binary_record.h"
#include "engine/core/log.h"

namespace Car::Management {
namespace {
constexpr const char* kLastSelectedCarEntityKey = "LastSelectedCarEntityID";
StorageServices::IStorageService& MainStore() { return StorageServices::AvailableStorages::MainStorageService(); }
using StorageServices::SavingKeys;
}  // namespace

// Absent and empty ids are handled here, while an unknown id is left to the catalogue's own
// fallback, so the caller gets a car in each case.
const CarEntity& CarEntityProcessor::GetLastSelectedCarEntity() {
  const std::optional<std::string> id = MainStore().GetString(kLastSelectedCarEntityKey);
  const CarEntitiesHolder& cars = CarEntitiesHolder::Instance();
  if (!id || id->empty()) return cars.GetDefaultCarEntity();
  return cars.GetCarEntity(*id);
}

// The caller must keep the returned batch in a named variable until its last purchase write; a
// discarded temporary would end at once and group nothing.
StorageServices::StorageWriteBatch CarEntityProcessor::BeginPurchase() {
  return StorageServices::StorageWriteBatch(MainStore());
}

void CarEntityProcessor::SetLastSelectedCarEntity(const CarEntity& car) {
  MainStore().SetString(kLastSelectedCarEntityKey, car.ID());
}

bool CarEntityProcessor::GetCarBoughtState(const CarEntity& car) {
  return MainStore().GetBool(SavingKeys::GetCarBoughtKey(car.ID()));
}

void CarEntityProcessor::SetCarBoughtState(const CarEntity& car, bool state) {
  MainStore().SetBool(SavingKeys::GetCarBoughtKey(car.ID()), state);
}

// The key joins car id and part id, so a part bought for one car doesn't count as bought for
// another.
bool CarEntityProcessor::GetTuningComponentBoughtState(const CarEntity& car,
                                                       const TuningComponentBase& tuningComponent) {
  return MainStore().GetBool(SavingKeys::GetBoughtTuningComponentStateKey(car.ID(), tuningComponent.ID()));
}

void CarEntityProcessor::SetTuningComponentBoughtState(const CarEntity& car, const TuningComponentBase& tuningComponent,
                                                       bool state) {
  MainStore().SetBool(SavingKeys::GetBoughtTuningComponentStateKey(car.ID(), tuningComponent.ID()), state);
}

void CarEntityProcessor::SaveCarEntityDataToCloud(const CarEntity& car, const SavableCarTuningDataset& dataset) {
  StorageServices::IStorageService& store = MainStore();
  const std::string key = SavingKeys::GetSavableCarTuningDatasetKey(car.ID());
  store.SetBytes(key, engine::ToBytes(dataset));
}

std::optional<SavableCarTuningDataset> CarEntityProcessor::LoadSavedCarTuningDataset(const CarEntity& car) {
  const std::string key = SavingKeys::GetSavableCarTuningDatasetKey(car.ID());
  std::optional<engine::Bytes> bytes;
  // No stored bytes is the normal case of a car never tuned, so it returns empty without a log
  // entry; only bytes that fail to decode are reported.
  if (!MainStore().TryGetBytes(key, bytes)) return std::nullopt;
  auto dataset = engine::FromBytes<SavableCarTuningDataset>(*bytes);
  if (!dataset) engine::Log::Error("The saved tuning of {} cannot be read; the car's own set-up is used", car.ID());
  return dataset;
}

}  // namespace Car::Management
