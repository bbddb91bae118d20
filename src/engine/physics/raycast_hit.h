#pragma once
/// Where a ray or a sphere cast met a collider.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/physics/physic_material.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point{0};    // world, m
  Vector3 normal{0};   // world, unit, the surface's outward normal
  float distance = 0;  // m from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // none on static colliders
  PhysicMaterialPtr material;
  int triangleIndex = -1;  // the mesh or terrain triangle hit, -1 for other shapes

  GameObject* gameObject() const;
  Transform* transform() const;
};

}  // namespace engine
