/*
 * Swaps the shared mesh for a private copy on first request.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

Mesh* MeshFilter::mesh() {
  if (!_mesh) return nullptr;
  if (!_ownCopy) {
    _mesh = std::make_shared<Mesh>(*_mesh);
    _ownCopy = true;
  }
  return _mesh.get();
}

}  // namespace engine
