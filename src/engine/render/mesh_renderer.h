#pragma once
/// Draws its object's MeshFilter mesh with one material per sub-mesh.
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

enum class ShadowCastingMode { Off, On };

class MeshRenderer : public Component {
 public:
  ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
  bool receiveShadows = true;
  /// Static renderers may be merged into chunks by StaticBatch and never move afterwards.
  bool isStatic = false;
  /// Beyond this distance from the camera (m) the renderer is not drawn; 0 means the quality level's draw distance.
  float drawDistance = 0;
  /// A simpler stand-in drawn (and casting shadows) beyond `farDistance` m, with the same materials; without one the
  /// mesh's own far model (Mesh::far) is drawn there, and a mesh without either is drawn whole at every distance.
  /// Small triangles far away cost much and show nothing.
  std::shared_ptr<Mesh> farMesh;
  float farDistance = 60;

  /// The shared materials, one per sub-mesh.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
  std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);

  /// This renderer's own copies of all its materials, made on first call; later calls return the same copies.
  const std::vector<std::shared_ptr<Material>>& materials();
  /// This renderer's own copy of its first material.
  Material* material();
  /// Sets this renderer's materials as its own (no copy is made later).
  void SetMaterials(std::vector<std::shared_ptr<Material>> materials);

  /// The world box of the drawn mesh; empty (zero size at the object's position) without a mesh.
  Bounds bounds() const;
  /// Whether the last frame drew it in any camera.
  bool isVisible() const { return _visibleFrame != 0 && _visibleFrame == _frameSeen && isActiveAndEnabled(); }

 private:
  friend class Renderer;
  std::vector<std::shared_ptr<Material>> _materials;
  std::vector<bool> _ownCopy;
  std::uint64_t _visibleFrame = 0;
  std::uint64_t _frameSeen = 0;
};

}  // namespace engine
