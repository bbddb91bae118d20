#pragma once
/// Simple meshes made in code, for props, test scenes and the far models of cars. Each is centred on its origin
/// (the plane lies in y = 0, facing up) with hard edges where faces meet at an angle.
#include <memory>

#include "engine/render/mesh.h"

namespace engine::Primitives {

/// A box of `size` metres.
std::shared_ptr<Mesh> Box(const Vector3& size = Vector3{1});
/// A flat square of `size` metres split into `cells` × `cells` quads; uvs run 0..`uvScale` across it.
std::shared_ptr<Mesh> Plane(const Vector2& size = Vector2{10}, int cells = 1, float uvScale = 1);
/// A UV sphere of `radius` metres with smooth normals.
std::shared_ptr<Mesh> Sphere(float radius = 0.5F, int segments = 24, int rings = 12);
/// A capped cylinder along y, `height` metres tall, smooth round the side and hard at the caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5F, float height = 1, int segments = 24);

}  // namespace engine::Primitives
