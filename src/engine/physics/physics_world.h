#pragma once
/// The physics module: owns the simulation of every body and collider, steps it once per fixed step, reports
/// collisions and answers ray and overlap queries.
///
/// A step: bodies whose transforms the game wrote since the last step are moved there; step callbacks run (the
/// wheels); drag is applied; the solver runs exactly one step of dt; poses are written back to transforms; new
/// contacts are reported. Bodies that interpolate show a pose between their last two steps from the end of the
/// frame's steps until the next frame starts (so cameras following them in LateUpdate see what is drawn); physics
/// work always sees the simulated pose.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/application.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

namespace physics_detail {
struct Body;
struct ColliderSlot;
class World;
}  // namespace physics_detail

/// Bit masks over the 32 layers.
namespace LayerMask {
inline constexpr std::uint32_t kAll = 0xFFFFFFFFU;
constexpr std::uint32_t Of(int layer) { return 1U << static_cast<unsigned>(layer); }
}  // namespace LayerMask

class PhysicsWorld : public Module {
 public:
  static constexpr int kLayerCount = 32;
  /// The layers cars are on: they hit the world and never each other.
  static constexpr int kCarLayerA = 10;
  static constexpr int kCarLayerB = 11;

  PhysicsWorld();
  ~PhysicsWorld() override;

  /// The running application's physics; added to it when it has none yet.
  static PhysicsWorld& Current();
  /// The running application's physics, or none.
  static PhysicsWorld* Find();

  Vector3 gravity() const { return _gravity; }  // m/s^2
  void SetGravity(const Vector3& g);

  // Which layers collide (symmetric).
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  /// The layers that `layer` collides with.
  std::uint32_t collisionMask(int layer) const;

  /// The nearest collider on a layer in `layerMask` that the ray meets within maxDistance (m). A ray that starts
  /// inside a collider does not hit it from within.
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
               std::uint32_t layerMask = LayerMask::kAll) const;
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
               std::uint32_t layerMask = LayerMask::kAll) const;
  /// Every collider the ray meets, nearest first.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                                     std::uint32_t layerMask = LayerMask::kAll) const;
  /// Every collider that touches or lies inside the sphere.
  std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                       std::uint32_t layerMask = LayerMask::kAll) const;

  /// Runs `callback(dt)` in every step after the components' FixedUpdate and before the solver, in the order
  /// added, until `owner` is destroyed or the returned id is removed.
  using StepCallback = std::function<void(float dt)>;
  int AddStepCallback(const Object& owner, StepCallback callback);
  int AddStepCallback(const Lifetime& owner, StepCallback callback);
  void RemoveStepCallback(int id);

  /// Steps taken so far.
  std::uint64_t stepCount() const { return _stepCount; }
  int bodyCount() const;

  /// Brings the simulation up to date with colliders and bodies added, removed or changed since the last step.
  /// Steps and queries call it themselves.
  void Refresh() const;

  // Module turns.
  void OnInput() override;
  void OnFixedStep(float dt) override;
  void OnFixedStepsDone(float interpolation) override;

  // Registration, called by the physics components as they are enabled, changed and disabled.
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  void MarkShapeChanged(Collider& collider);
  void MarkBodyChanged(Rigidbody& body);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);
  Bounds BoundsOf(const Collider& collider) const;

  /// The simulation, for bodies, colliders and joints only.
  physics_detail::World& world() const { return *_world; }

 private:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  struct StepEntry {
    int id;
    std::shared_ptr<Object::Handle> owner;
    StepCallback callback;
  };

  int AddStepCallback(std::shared_ptr<Object::Handle> owner, StepCallback callback);
  void RunStepCallbacks(float dt);
  void SyncMovedTransforms();
  void ApplyDragAndForces(float dt);
  void StopFastBodiesAtWalls();
  void WriteBackPoses();
  void ReportCollisions();
  void BreakJoints(float dt);
  void RefreshStructure();
  void RebuildBody(physics_detail::Body& body);
  void PlaceStatic(physics_detail::ColliderSlot& slot);
  void UnplaceStatic(physics_detail::ColliderSlot& slot);
  void ReAddBody(physics_detail::Body& body);
  void BuildJoint(Joint& joint);
  void DropJoint(Joint& joint);
  void ApplyLayerMasks();

  Vector3 _gravity{0, -9.81F, 0};
  std::uint32_t _masks[kLayerCount];
  std::vector<StepEntry> _stepCallbacks;
  int _nextCallbackId = 1;
  std::uint64_t _stepCount = 0;
  bool _masksDirty = true;
  std::unique_ptr<physics_detail::World> _world;
};

}  // namespace engine
