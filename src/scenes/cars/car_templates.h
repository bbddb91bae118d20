#pragma once
/// The scene templates of the catalogue's cars: each is registered under its car's `carTemplate` name and carries
/// the tag "CarEntity", the drivable rig, the configuring components and the car's look.
#include <vector>

#include "cars/configuring/paintable_object.h"
#include "cars/model/car_entity.h"
#include "vehicle_physics/car_rig.h"

namespace engine {
class GameObject;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace Scenes {

inline constexpr const char* kCarEntityTag = "CarEntity";

/// What a car's look hands to the configuring components: the renderers that take paint, the brake lamps, and
/// each visual wheel's three mesh holders with its two paintable renderers.
struct CarLookParts {
  struct Wheel {
    engine::MeshFilter* primary = nullptr;
    engine::MeshFilter* secondary = nullptr;
    engine::MeshFilter* screws = nullptr;
  };
  engine::MeshRenderer* body = nullptr;
  int bodyMaterial = 0;
  std::vector<Car::Management::PaintableObjectData> moreBodySlots;
  engine::MeshRenderer* brakeLights = nullptr;
  int brakeLightsMaterial = 0;
  Wheel wheels[4];  // front left, front right, rear left, rear right
};

/// Builds the car's look on a freshly built rig (its body shell, tyres and wheel mounts are there) and names its
/// parts. Every car's look is made here and nowhere else.
CarLookParts BuildCarLook(engine::GameObject& root, const Car::Management::CarEntity& car);

/// The rig numbers of a catalogue car.
CarRigOptions CarRigOptionsFor(const Car::Management::CarEntity& car);

/// Builds one car on `root` (inactive until wired): rig, look, configuring components, tag.
void BuildCar(engine::GameObject& root, const Car::Management::CarEntity& car);

/// Registers one template per catalogue car, and the wheel meshes the looks draw.
void RegisterCarTemplates();

}  // namespace Scenes
