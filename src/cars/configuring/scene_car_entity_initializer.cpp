/*
 * Applies a starting tuning to a car instance and then reports the car through an optional
 * callback. Both ways in share one flag, so the first to run decides the tuning, and later calls
 * return without applying anything or calling back.
 */
#include "cars/configuring/scene_car_entity_initializer.h"

#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"
#include "engine/scene/game_object.h"

namespace Car::Management {

void SceneCarEntityInitializer::Awake() {
  if (!carEntityReader) carEntityReader = GetComponent<CarEntityReader>();
  if (!carEntityConfiguring) carEntityConfiguring = GetComponent<CarEntityConfiguring>();
}

void SceneCarEntityInitializer::InitializeAutomatically(const OnInitialized& onInitialized) {
  if (_isInitialized) return;
  const CarEntity& car = carEntityReader->CarEntity();
  // Stored bytes that do not decode read as none (and stay in the store): the car starts from its defaults.
  std::optional<SavableCarTuningDataset> stored;
  // A car that is not bought never reaches the store and takes its defaults, as does a bought car
  // with no readable tuning.
  if (CarEntityProcessor::GetCarBoughtState(car)) stored = CarEntityProcessor::LoadSavedCarTuningDataset(car);
  if (stored) {
    carEntityConfiguring->SetTuningDataset(*stored);
  } else {
    carEntityConfiguring->SetUpByDefault();
  }
  // Set before the callback runs, so a callback that calls either method again returns at once
  // instead of applying a second tuning.
  _isInitialized = true;
  if (onInitialized) onInitialized(carEntityReader.get());
}

void SceneCarEntityInitializer::Initialize(const SavableCarTuningDataset& tuningDataset,
                                           const OnInitialized& onInitialized) {
  if (_isInitialized) return;
  carEntityConfiguring->SetTuningDataset(tuningDataset);
  _isInitialized = true;
  if (onInitialized) onInitialized(carEntityReader.get());
}

}  // namespace Car::Management
