/*
 * Manages a renderer's material slots and its world box. _ownCopy runs parallel to _materials and
 * marks the slots that already belong to this renderer, so every method that changes one list
 * updates the other. Shared materials are copied only when materials() or material() asks for
 * them.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/world_bounds.h"
#include "engine/scene/game_object.h"

namespace engine {

void MeshRenderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  _ownCopy.assign(_materials.size(), false);
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty()) {
    _materials.push_back(std::move(material));
    _ownCopy.push_back(false);
  } else {
    _materials.front() = std::move(material);
    _ownCopy.front() = false;
  }
}

const std::vector<std::shared_ptr<Material>>& MeshRenderer::materials() {
  for (std::size_t i = 0; i < _materials.size(); ++i) {
    // Empty slots stay null and unmarked.
    if (_ownCopy[i] || !_materials[i]) continue;
    _materials[i] = std::make_shared<Material>(*_materials[i]);
    _materials[i]->name += " (Instance)";
    _ownCopy[i] = true;
  }
  return _materials;
}

Material* MeshRenderer::material() {
  if (_materials.empty()) return nullptr;
  // Only the first slot is copied; the others stay shared.
  if (!_ownCopy.front() && _materials.front()) {
    _materials.front() = std::make_shared<Material>(*_materials.front());
    _materials.front()->name += " (Instance)";
    _ownCopy.front() = true;
  }
  return _materials.front().get();
}

void MeshRenderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  _materials = std::move(materials);
  _ownCopy.assign(_materials.size(), true);
}

Bounds MeshRenderer::bounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  // Reads the shared mesh, because MeshFilter::mesh() would make a private copy just to measure
  // it.
  if (!filter || !filter->sharedMesh()) return Bounds{transform().position(), Vector3{0}};
  return WorldBounds(filter->sharedMesh()->bounds(), transform().localToWorldMatrix());
}

}  // namespace engine
