#pragma once
// The simulation's side of bodies, colliders and joints. Only this folder's sources include it: it is where the
// physics library shows.
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vector3& p, const Quaternion& q) { return btTransform(ToBt(Normalized(q)), ToBt(p)); }

/// A built shape with everything it points into, placed in its object's axes.
struct Shape {
  std::unique_ptr<btCollisionShape> shape;
  btTransform local = btTransform::getIdentity();  // where the shape sits in its object's axes (scaled)
  float volume = 0;                                // m^3, shares a body's mass among its colliders
  // Storage that triangle meshes and heightfields read from.
  std::vector<btVector3> vertices;
  std::vector<int> indices;
  std::vector<float> heights;
  std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
  std::unique_ptr<btTriangleInfoMap> edgeInfo;  // lets contacts slide over the mesh's inner edges
};

/// What a collision object stands for, kept in its user pointer.
struct ObjectInfo {
  std::uint64_t id = 0;          // unique for the run, so pairs survive pointer reuse
  Rigidbody* body = nullptr;     // none for static colliders
  std::vector<Collider*> parts;  // by compound child index (one entry for a static collider)
  Collider* PartAt(int index) const {
    if (parts.empty()) return nullptr;
    if (index >= 0 && index < static_cast<int>(parts.size())) return parts[static_cast<std::size_t>(index)];
    return parts.front();
  }
};

/// A collider's membership: either in a body's compound or a static object of its own.
struct ColliderSlot {
  Collider* collider = nullptr;
  Rigidbody* owner = nullptr;  // the body it is part of, none when static
  bool placed = false;         // in the simulation (as a static object or as a part of its owner)
  bool shapeDirty = true;
  std::unique_ptr<Shape> shape;
  // Static colliders only.
  std::unique_ptr<btCollisionObject> object;
  ObjectInfo info;
  std::uint64_t syncedVersion = 0;
  int layer = 0;
};

struct Body {
  explicit Body(Rigidbody& owner);
  ~Body();

  Rigidbody* rigidbody = nullptr;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btSphereShape> placeholder;  // the shape of a body without colliders: touches nothing
  std::unique_ptr<btRigidBody> body;
  ObjectInfo info;
  std::vector<ColliderSlot*> parts;  // this body's colliders, in compound order
  bool inWorld = false;
  bool shapeDirty = true;
  // The simulated frame (centre of mass, principal axes) in the object's axes.
  btTransform principal = btTransform::getIdentity();
  Vector3 shapeCenter{0};  // centre of mass the shape gives, local
  bool centerOverridden = false;
  Vector3 centerOfMass{0};                // local
  Vector3 unitInertia{0.1F, 0.1F, 0.1F};  // principal moments per kg of mass, m^2
  std::uint64_t syncedVersion = 0;
  int layer = -1;
  // Poses of the object after the last two steps, for drawing between them.
  Vector3 previousPosition{0}, currentPosition{0};
  Quaternion previousRotation{1, 0, 0, 0}, currentRotation{1, 0, 0, 0};
  bool shown = false;  // the transform shows an interpolated pose
  // A kinematic body's goal for the next step.
  bool hasTarget = false;
  Vector3 targetPosition{0};
  Quaternion targetRotation{1, 0, 0, 0};
  Vector3 preStepVelocity{0};
  btTransform preStepFrame = btTransform::getIdentity();
  float sweepRadius = 0;  // m, a sphere about the centre of mass that fits inside the shape; 0: no sweep

  btTransform ObjectPose() const;  // the object's pose from the simulated frame
  void SetObjectPose(const btTransform& objectPose, bool resetMotion);
  void ApplyMassProperties();
  void ApplyConstraints();
};

struct JointSlot {
  std::unique_ptr<btTypedConstraint> constraint;
  Rigidbody* a = nullptr;
  Rigidbody* b = nullptr;
  bool dirty = true;
};

class World {
 public:
  World();
  ~World();

  std::unique_ptr<btOverlapFilterCallback> pairFilter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};

  std::vector<ColliderSlot*> colliders;  // every enabled collider
  std::vector<Body*> bodies;             // every enabled body
  std::vector<Joint*> joints;            // every enabled joint
  bool structureDirty = true;
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> touching;  // pairs in contact after the last step, sorted
  std::vector<std::pair<std::pair<std::uint64_t, std::uint64_t>, btPersistentManifold*>> pairScratch;
};

}  // namespace engine::physics_detail
