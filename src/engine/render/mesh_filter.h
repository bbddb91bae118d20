#pragma once
/// Holds the mesh that a MeshRenderer on the same object draws.
#include <memory>

#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshFilter : public Component {
 public:
  /// The shared mesh; changing it changes every holder of the same mesh.
  const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _ownCopy = false;
  }
  /// This holder's own copy of the mesh, made on first call: for rewriting vertices of one object only.
  Mesh* mesh();
  void SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    _ownCopy = true;
  }

 private:
  std::shared_ptr<Mesh> _mesh;
  bool _ownCopy = false;
};

}  // namespace engine
