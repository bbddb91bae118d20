#pragma once
/// The meshes of the wheel models, by the resource names the wheel catalogue gives them ("Wheels/Steel/Primary").
/// Whoever builds the wheel looks registers them before the first car is spawned; a wheel holder asked for a name
/// that nobody registered keeps the mesh it has.
#include <memory>
#include <string>

namespace engine {
class Mesh;
}

namespace Car::Management {

namespace VisualWheelMeshes {
void Register(const std::string& name, std::shared_ptr<engine::Mesh> mesh);
/// None for a name that was never registered.
std::shared_ptr<engine::Mesh> Find(const std::string& name);
bool Has(const std::string& name);
}  // namespace VisualWheelMeshes

}  // namespace Car::Management
