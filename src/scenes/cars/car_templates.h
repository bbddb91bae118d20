#pragma once
/// The scene templates of the catalogue's cars: each is registered under its car's `carTemplate` name and carries
/// the tag "CarEntity", the drivable rig, the configuring components and the car's look.
#include "cars/model/car_entity.h"
#include "vehicle_physics/car_rig.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Scenes {

inline constexpr const char* kCarEntityTag = "CarEntity";

/// The rig numbers of a catalogue car.
CarRigOptions CarRigOptionsFor(const Car::Management::CarEntity& car);

/// Builds one car on `root` (inactive until wired): rig, look (scenes/cars/car_look.h), configuring components, tag.
void BuildCar(engine::GameObject& root, const Car::Management::CarEntity& car);

/// Registers one template per catalogue car, and the wheel meshes the looks draw.
void RegisterCarTemplates();

}  // namespace Scenes
