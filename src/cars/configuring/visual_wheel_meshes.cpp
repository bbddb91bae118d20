#include "cars/configuring/visual_wheel_meshes.h"

#include <map>

#include "engine/core/globals.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_library.h"

namespace Car::Management::VisualWheelMeshes {
namespace {
struct Library {
  std::map<std::string, std::shared_ptr<engine::Mesh>> meshes;
};
}  // namespace

void Register(const std::string& name, std::shared_ptr<engine::Mesh> mesh) {
  engine::Globals::Get<Library>().meshes[name] = std::move(mesh);
}

std::shared_ptr<engine::Mesh> Find(const std::string& name) {
  const auto& meshes = engine::Globals::Get<Library>().meshes;
  auto it = meshes.find(name);
  // The wheel models' own meshes are made by the engine's mesh library; this table holds what is set here.
  return it == meshes.end() ? engine::MeshLibrary::Find(name) : it->second;
}

bool Has(const std::string& name) { return Find(name) != nullptr; }

}  // namespace Car::Management::VisualWheelMeshes
