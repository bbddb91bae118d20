#pragma once
/// Meshes by resource name ("Wheels/Mesh/Primary"): content names a mesh, and whoever can build it registers a
/// builder under that name. A mesh is built on its first use and shared for the rest of the run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class MeshLibrary {
 public:
  using Builder = std::function<std::shared_ptr<Mesh>()>;
  /// Registers (or replaces) the builder of `name`; a mesh already built under that name is dropped.
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  /// The mesh of that name, built now if it was not yet; nullptr for a name nobody registered.
  static std::shared_ptr<Mesh> Find(const std::string& name);
  /// Every registered name, sorted.
  static std::vector<std::string> Names();
};

/// Pictures by resource name ("Icons/Cars/pipit"): textures made in code (icons rendered from models) that content
/// names. A name without a picture reads as none.
class PictureLibrary {
 public:
  static void Register(const std::string& name, std::shared_ptr<class Texture> picture);
  static std::shared_ptr<Texture> Find(const std::string& name);
};

}  // namespace engine
