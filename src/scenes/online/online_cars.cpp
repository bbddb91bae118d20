/*
 * Translates between the plain car handle that online play passes around and the reader component
 * on the car's game object. Outgoing cars are built by one conversion from a reader; incoming ones
 * are resolved back to their reader before the instancer or the tuning data is touched. No state
 * is kept here.
 */
#include "scenes/online/online_cars.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/instancing/car_instancer.h"

namespace Scenes::Online {

using Car::Management::CarEntityReader;
using Car::Management::CarInstancer;
using Multiplayer::OnlineCar;

namespace {

// Null when the handle holds no game object, so callers test the result before using it.
CarEntityReader* ReaderOf(const OnlineCar& car) {
  return car.gameObject ? car.gameObject->GetComponent<CarEntityReader>() : nullptr;
}

}  // namespace

OnlineCar OnlineCars::FromReader(CarEntityReader* reader) {
  if (!reader) return {};
  // These are addresses taken through the reader, not copies of the car.
  return {&reader->gameObject(), &reader->CarPhysics(), &reader->CarEntity()};
}

std::optional<OnlineCar> OnlineCars::DrivenCar() {
  CarEntityReader* reader = UserProfile::LocalUserRuntimeProfile::DrivenCar();
  // No driven car gives an empty optional, not a handle full of nulls.
  if (!reader) return std::nullopt;
  return FromReader(reader);
}

Car::Management::SavableCarTuningDataset OnlineCars::GetSavableCarTuningDataset(const OnlineCar& car) {
  CarEntityReader* reader = ReaderOf(car);
  // Without a reader the caller gets a default dataset, with no sign of failure.
  return reader ? reader->CarEntityConfiguring().GetSavableCarTuningDataset()
                : Car::Management::SavableCarTuningDataset{};
}

void OnlineCars::Relocate(const OnlineCar& car, engine::Vector3 position, engine::Quaternion rotation) {
  if (CarEntityReader* reader = ReaderOf(car)) {
    CarInstancer::Instance().Relocate(*reader, position, rotation, false, true);
  }
}

void OnlineCars::CreateInstanceWithLayering(const Car::Management::CarEntity& car,
                                            const Car::Management::SavableCarTuningDataset& dataset,
                                            engine::Vector3 position, engine::Quaternion rotation, int initialLayer,
                                            int finalLayer, std::function<void(OnlineCar)> onComplete) {
  // The callback is moved into the lambda, so it does not depend on this call's parameter still
  // existing.
  CarInstancer::Instance().CreateInstanceWithLayering(car, dataset, position, rotation, initialLayer, finalLayer,
                                                      [onComplete = std::move(onComplete)](CarEntityReader* copy) {
                                                        // A null copy still reaches the callback, as an
                                                        // empty handle; calling an empty std::function would
                                                        // throw.
                                                        if (onComplete) onComplete(FromReader(copy));
                                                      });
}

void OnlineCars::DisableShadows(engine::GameObject& object) { CarInstancer::DisableShadows(object); }

}  // namespace Scenes::Online
