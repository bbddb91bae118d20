#pragma once
/// Online play's cars in the real game: the driven car of the profile, placed and copied through the car instancer.
#include "online/players/online_game.h"

namespace Car::Management {
class CarEntityReader;
}

namespace Scenes::Online {

class OnlineCars : public Multiplayer::IOnlineCars {
 public:
  std::optional<Multiplayer::OnlineCar> DrivenCar() override;
  Car::Management::SavableCarTuningDataset GetSavableCarTuningDataset(const Multiplayer::OnlineCar& car) override;
  void Relocate(const Multiplayer::OnlineCar& car, engine::Vector3 position, engine::Quaternion rotation) override;
  void CreateInstanceWithLayering(const Car::Management::CarEntity& car,
                                  const Car::Management::SavableCarTuningDataset& dataset, engine::Vector3 position,
                                  engine::Quaternion rotation, int initialLayer, int finalLayer,
                                  std::function<void(Multiplayer::OnlineCar)> onComplete) override;
  void DisableShadows(engine::GameObject& object) override;

  /// The car instance as online play holds it; none for a missing reader.
  static Multiplayer::OnlineCar FromReader(Car::Management::CarEntityReader* reader);
};

}  // namespace Scenes::Online
