#pragma once
/// Chooses, once, the tuning a car instance starts with: the player's stored one for a bought car, a given one
/// (another player's car), or the car's authored defaults.
#include <functional>

#include "cars/model/car_tuning_dataset.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Car::Management {

class CarEntityReader;
class CarEntityConfiguring;

class SceneCarEntityInitializer : public engine::Component {
 public:
  using OnInitialized = std::function<void(CarEntityReader*)>;

  engine::Ref<CarEntityReader> carEntityReader;
  engine::Ref<CarEntityConfiguring> carEntityConfiguring;

  /// The player's own car: its stored tuning when it is bought and has one, else its defaults.
  void InitializeAutomatically(const OnInitialized& onInitialized);
  /// Starts from the given tuning.
  void Initialize(const SavableCarTuningDataset& tuningDataset, const OnInitialized& onInitialized);
  /// For a spawn that applied the tuning itself.
  void MarkInitialized() { _isInitialized = true; }
  bool isInitialized() const { return _isInitialized; }

 protected:
  void Awake() override;

 private:
  bool _isInitialized = false;
};

}  // namespace Car::Management
