/*
 * Measures models by the bounds of their mesh renderers, for a centre and for a wheel's radius.
 */
#include "vehicle_physics/companions/renderer_bounds.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace RendererBounds {

engine::Vector3 GetBoundsCenter(const engine::Transform& model) {
  const auto renderers = model.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
  if (renderers.empty()) return model.position();
  // The box starts from a real renderer, since an empty one at the origin would pull the centre
  // toward it.
  engine::Bounds box = renderers.front()->bounds();
  for (const engine::MeshRenderer* r : renderers) box.Encapsulate(r->bounds());
  return box.center;
}

float GetWheelRadius(const engine::Transform& model, const engine::Transform* skip) {
  // Starting below zero lets a renderer with no depth count too; with no renderer left the radius
  // stays 0.
  float deepest = -1;
  float radius = 0;
  for (const engine::MeshRenderer* r : model.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (skip && &r->transform() == skip) continue;
    const engine::Bounds b = r->bounds();
    if (b.extents.z > deepest) {
      deepest = b.extents.z;
      radius = b.extents.y;
    }
  }
  return radius;
}

}  // namespace RendererBounds
