/*
 * Keeps two registries by name in Globals, one for meshes and one for pictures. Meshes are made
 * lazily: Register stores a builder, and the first Find runs it and stores the result for later
 * calls. Pictures are stored ready-made, so their Find is a plain lookup.
 */
#include "engine/render/mesh_library.h"

#include <map>

#include "engine/core/globals.h"
#include "engine/render/texture.h"

namespace engine {

namespace {
struct Library {
  std::map<std::string, MeshLibrary::Builder> builders;
  std::map<std::string, std::shared_ptr<Mesh>> built;
};
struct Pictures {
  std::map<std::string, std::shared_ptr<Texture>> pictures;
};
}  // namespace

void MeshLibrary::Register(const std::string& name, Builder builder) {
  Library& library = Globals::Get<Library>();
  library.builders[name] = std::move(builder);
  // Otherwise Find would go on returning the replaced builder's mesh. Whoever already holds that
  // mesh keeps it.
  library.built.erase(name);
}

bool MeshLibrary::Has(const std::string& name) { return Globals::Get<Library>().builders.contains(name); }

std::shared_ptr<Mesh> MeshLibrary::Find(const std::string& name) {
  Library& library = Globals::Get<Library>();
  if (auto it = library.built.find(name); it != library.built.end()) return it->second;
  auto builder = library.builders.find(name);
  if (builder == library.builders.end() || !builder->second) return nullptr;
  std::shared_ptr<Mesh> mesh = builder->second();
  // A null result is stored too, so the builder does not run again until the name is registered
  // anew.
  library.built[name] = mesh;
  return mesh;
}

std::vector<std::string> MeshLibrary::Names() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Globals::Get<Library>().builders) names.push_back(name);
  return names;
}

void PictureLibrary::Register(const std::string& name, std::shared_ptr<Texture> picture) {
  Globals::Get<Pictures>().pictures[name] = std::move(picture);
}

std::shared_ptr<Texture> PictureLibrary::Find(const std::string& name) {
  const auto& pictures = Globals::Get<Pictures>().pictures;
  auto it = pictures.find(name);
  return it == pictures.end() ? nullptr : it->second;
}

}  // namespace engine
