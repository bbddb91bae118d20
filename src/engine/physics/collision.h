#pragma once
/// What a component hears when its body starts touching another: the other side, where they touch, how fast they
/// met (before the solver pushed them apart) and how hard the solver pushed.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point{0};   // world, m
  Vector3 normal{0};  // world, unit, pointing from the other collider toward this one
  Ref<Collider> thisCollider;
  Ref<Collider> otherCollider;
  float separation = 0;  // m, negative while the two overlap
};

struct Collision {
  Ref<Collider> collider;    // the other side's collider (of the first contact)
  Ref<Rigidbody> rigidbody;  // the other side's body; none when it is static
  int layer = 0;             // the other object's layer
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity{0};  // m/s, the other side's velocity minus this one's, before the solver acted on it
  Vector3 impulse{0};           // N s, the sum of the solver's impulses on this side over the contacts

  /// The other side's object and transform (none once it has been destroyed).
  GameObject* gameObject() const;
  Transform* transform() const;
};

/// Implement this on a component of a body's object (or a static collider's object) to hear its collisions. Each
/// pair of bodies is reported once, when it begins to touch; it may be reported again after it has come apart.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  virtual void OnCollisionEnter(const Collision& collision) = 0;
};

}  // namespace engine
