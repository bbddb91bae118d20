/*
 * Keeps a Bullet dynamics world in step with the scene's transforms and advances it one fixed step
 * at a time. Adding a body, collider or joint files it in a list and marks the structure dirty;
 * RefreshStructure later turns that into shapes, bodies and constraints, before a step or a query.
 * Within a step, moved transforms go into Bullet, callbacks and forces run, the solver steps, then
 * poses are written back and new contacts reported. Comparing a transform's version with
 * syncedVersion tells a move by the game from a pose written here. Interpolated poses shown
 * between steps are replaced by the simulated ones in OnInput.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/collision.h"
#include "engine/physics/simulation.h"
#include "engine/scene/game_object.h"

namespace engine {
using physics_detail::Body;
using physics_detail::ColliderSlot;
using physics_detail::FromBt;
using physics_detail::ObjectInfo;
using physics_detail::Pose;
using physics_detail::ToBt;

namespace {

// Used for a collider without a material; it equals PhysicMaterial's default, so assigning a
// default material changes nothing.
constexpr float kDefaultFriction = 0.6F;
constexpr float kLongestRay = 1e5F;  // m; an endless ray stops here

// Leads from a Bullet object back to the engine's record of it. The temporary object OverlapSphere
// queries with has no record, so callers have to accept null.
const ObjectInfo* InfoOf(const btCollisionObject* object) {
  return object ? static_cast<const ObjectInfo*>(object->getUserPointer()) : nullptr;
}

// A body's parts answer with the layer of the body's object, not their own, so a child collider on
// another layer is still filtered by its body's.
int LayerOf(const ObjectInfo& info) {
  if (info.body) return info.body->gameObject().layer();
  return info.parts.empty() ? 0 : info.parts.front()->gameObject().layer();
}

/// Which part of an object a contact or hit index names: a body's compound child, or a static object's one collider.
Collider* PartOf(const ObjectInfo& info, int index) { return info.body ? info.PartAt(index) : info.PartAt(0); }

/// Friction and bounce of a contact as the average of the two surfaces'.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int partId0, int index0,
                    const btCollisionObjectWrapper* w1, int partId1, int index1) {
  // A contact on a mesh's inner edge points along the edge's neighbours' normals, so sliding over it does not catch.
  if (w1->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    // The helper wants the triangle's side first, then that side's part and triangle index, hence
    // the swapped arguments against the other branch.
    btAdjustInternalEdgeContacts(cp, w1, w0, partId1, index1);
  } else if (w0->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE) {
    btAdjustInternalEdgeContacts(cp, w0, w1, partId0, index0);
  }
  // Both outputs are set before the early return, so a side without a record or material still
  // counts with friction 0.6 and bounce 0.
  auto surface = [](const btCollisionObjectWrapper* w, int index, float& friction, float& bounce) {
    friction = kDefaultFriction;
    bounce = 0;
    const ObjectInfo* info = InfoOf(w->getCollisionObject());
    if (!info) return;
    const Collider* part = PartOf(*info, index);
    if (part && part->material) {
      friction = part->material->dynamicFriction;
      bounce = part->material->bounciness;
    }
  };
  float f0, b0, f1, b1;
  surface(w0, index0, f0, b0);
  surface(w1, index1, f1, b1);
  // Replaces the values Bullet has already combined. Friction 1.0 on 0.6 grips with 0.8, and
  // bounce 0.8 against 0 gives 0.4.
  cp.m_combinedFriction = 0.5F * (f0 + f1);
  cp.m_combinedRestitution = 0.5F * (b0 + b1);
  return true;
}

/// Pairs of layers the matrix forbids never meet; neither do two objects that cannot move.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    // A custom filter replaces Bullet's built-in group and mask test, so it is done here. Either
    // side's refusal is enough: a body with collisions off keeps its group but has mask 0.
    if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
    if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
    const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
    const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
    return !(oa->isStaticOrKinematicObject() && ob->isStaticOrKinematicObject());
  }
};

/// Bullet's default ray against a convex shape stops within centimetres of a large box's face; the wheels read
/// their suspension from these distances, so rays take the exact cast.
constexpr unsigned kExactRays = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

// Shared by the ray and overlap queries. An object with no parts is refused, so a body's
// placeholder shape is not found. The broadphase mask is not consulted: a body that collides with
// nothing can still be hit by a query.
bool AcceptsObject(const btCollisionObject* object, std::uint32_t layerMask) {
  const ObjectInfo* info = InfoOf(object);
  if (!info || info->parts.empty()) return false;
  return (LayerMask::Of(LayerOf(*info)) & layerMask) != 0;
}

// The index means a compound child on a body and a triangle on a static collider, so triangleIndex
// is filled for statics and stays -1 for bodies.
RaycastHit MakeHit(const btCollisionObject* object, int index, const btVector3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  const ObjectInfo* info = InfoOf(object);
  hit.point = FromBt(point);
  hit.normal = glm::normalize(FromBt(normal));
  hit.distance = distance;
  Collider* part = info ? PartOf(*info, index) : nullptr;
  hit.collider = part;
  hit.rigidbody = info ? info->body : nullptr;
  hit.material = part ? part->material : nullptr;
  hit.triangleIndex = info && !info->body ? index : -1;
  return hit;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback {
  ClosestRay(const btVector3& from, const btVector3& to, std::uint32_t mask)
      : ClosestRayResultCallback(from, to), layerMask(mask) {
    m_flags |= kExactRays;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet reports a hit here when it is no farther than the best so far, so the index stored
    // last belongs to the hit the base class keeps.
    index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  std::uint32_t layerMask;
  int index = 0;
};

struct AllRays : btCollisionWorld::RayResultCallback {
  AllRays(const btVector3& from, const btVector3& to, float len, std::uint32_t mask)
      : from(from), to(to), length(len), layerMask(mask) {
    m_flags |= kExactRays;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // Bullet may hand over the normal in the object's own axes; it is then turned by the object's
    // rotation so that MakeHit gets world directions.
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0;
    // A hit at fraction 0.5 of a 10 m ray lies at its midpoint and gets distance 5. One mesh can
    // appear several times, once for each triangle crossed.
    hits.push_back(
        MakeHit(r.m_collisionObject, index, from.lerp(to, r.m_hitFraction), normal, r.m_hitFraction * length));
    return m_closestHitFraction;  // keep looking along the whole ray
  }
  btVector3 from, to;
  float length;
  std::uint32_t layerMask;
  std::vector<RaycastHit> hits;
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* q, std::uint32_t mask) : query(q), layerMask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return AcceptsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // The query may arrive as either side of the contact, so the other side and its index are
    // picked by comparing pointers.
    const bool firstIsQuery = w0->getCollisionObject() == query;
    const btCollisionObjectWrapper* other = firstIsQuery ? w1 : w0;
    const int index = firstIsQuery ? index1 : index0;
    // Bullet also reports points across a small gap; a positive distance means the shapes do not
    // touch yet.
    if (cp.getDistance() > 0) return 0;
    if (const ObjectInfo* info = InfoOf(other->getCollisionObject())) {
      Collider* part = PartOf(*info, index);
      // Several contact points can fall on one collider, which is still listed once.
      if (part && std::find(found.begin(), found.end(), part) == found.end()) found.push_back(part);
    }
    return 0;
  }
  const btCollisionObject* query;
  std::uint32_t layerMask;
  std::vector<Collider*> found;
};

// Scale is left out because a Bullet transform is rigid; it goes into the shapes instead, which
// are built with lossyScale.
btTransform ObjectPoseOf(const Transform& t) { return Pose(t.position(), t.rotation()); }

}  // namespace

namespace physics_detail {

World::World() : pairFilter(std::make_unique<PairFilter>()) {
  // Bullet keeps a bare pointer to the filter, so World holds the object itself.
  dynamics.getPairCache()->setOverlapFilterCallback(pairFilter.get());
  // Statics only move when the game moves them, and then their boxes are updated there.
  dynamics.setForceUpdateAllAabbs(false);
  // This callback is one global for the whole process, and each World sets the same function.
  // Bullet calls it for contacts where a side carries CF_CUSTOM_MATERIAL_CALLBACK, a flag that
  // both statics and bodies get below.
  gContactAddedCallback = OnContactAdded;
}

// Constraints go before the bodies they hold. Both loops run down from the end, so a removal does
// not shift an entry still to come.
World::~World() {
  // Components remove themselves as they are disabled; whatever is left belongs to no one now.
  for (int i = dynamics.getNumConstraints() - 1; i >= 0; --i) dynamics.removeConstraint(dynamics.getConstraint(i));
  btCollisionObjectArray& objects = dynamics.getCollisionObjectArray();
  for (int i = objects.size() - 1; i >= 0; --i) dynamics.removeCollisionObject(objects[i]);
}

}  // namespace physics_detail

// Set-up -------------------------------------------------------------------------------------------------------------

PhysicsWorld::PhysicsWorld() : _world(std::make_unique<physics_detail::World>()) {
  // All layers meet at first; the loops below then part the two car layers from each other and
  // each from itself.
  for (int layer = 0; layer < kLayerCount; ++layer) _masks[layer] = LayerMask::kAll;
  for (int a : {kCarLayerA, kCarLayerB}) {
    for (int b : {kCarLayerA, kCarLayerB}) IgnoreLayerCollision(a, b, true);
  }
  _world->dynamics.setGravity(ToBt(_gravity));
}

PhysicsWorld::~PhysicsWorld() = default;

// Makes the module on first use. Find does not, so a component being disabled during shutdown can
// ask for the world without bringing up a new one.
PhysicsWorld& PhysicsWorld::Current() {
  Application& app = Application::Current();
  if (PhysicsWorld* world = app.GetModule<PhysicsWorld>()) return *world;
  return app.AddModule<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
  return Application::Exists() ? Application::Current().GetModule<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::SetGravity(const Vector3& g) {
  _gravity = g;
  _world->dynamics.setGravity(ToBt(g));
  // Bullet's own setter passes the new value to awake bodies; this loop also reaches sleeping
  // ones, without waking them. Bodies without gravity keep their zero.
  for (Body* body : _world->bodies) {
    const Rigidbody& rb = *body->rigidbody;
    if (rb.useGravity() && !rb.isKinematic()) body->body->setGravity(ToBt(g));
  }
}

// Written in both directions so that the matrix stays symmetric: ignoring layers 2 and 5 clears 5
// in _masks[2] and 2 in _masks[5]. Layers out of range are ignored. Objects already in Bullet take
// over the change in ApplyLayerMasks.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
  if (ignore) {
    _masks[a] &= ~LayerMask::Of(b);
    _masks[b] &= ~LayerMask::Of(a);
  } else {
    _masks[a] |= LayerMask::Of(b);
    _masks[b] |= LayerMask::Of(a);
  }
  _masksDirty = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
  return (_masks[a] & LayerMask::Of(b)) == 0;
}

std::uint32_t PhysicsWorld::collisionMask(int layer) const {
  // A layer outside the matrix gets an empty mask, so an object on it collides with nothing.
  return layer >= 0 && layer < kLayerCount ? _masks[layer] : 0;
}

int PhysicsWorld::bodyCount() const { return static_cast<int>(_world->bodies.size()); }

// Registration -------------------------------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody& rb) {
  Body& body = rb.body();
  if (std::find(_world->bodies.begin(), _world->bodies.end(), &body) != _world->bodies.end()) return;
  // The id is handed out once and kept through removal and re-adding. Bodies and colliders draw
  // from the same counter, so a pair key in ReportCollisions cannot mix them up.
  if (body.info.id == 0) body.info.id = _world->nextId++;
  _world->bodies.push_back(&body);
  body.shapeDirty = true;
  body.syncedVersion = 0;  // take the pose from the transform
  _world->structureDirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  Body& body = rb.body();
  // DropJoint empties the slot but leaves the joint in this list, so the loop can call it and the
  // joint can be built again later.
  for (Joint* joint : _world->joints) {
    if (joint->_slot && (joint->_slot->a == &rb || joint->_slot->b == &rb)) DropJoint(*joint);
  }
  if (body.inWorld) _world->dynamics.removeRigidBody(body.body.get());
  body.inWorld = false;
  // The Bullet body holds a raw shape pointer, so it is moved to the placeholder before the
  // compound is freed.
  body.body->setCollisionShape(body.placeholder.get());
  body.compound.reset();
  body.info.parts.clear();
  // The parts stay registered. Without an owner and not placed, they go to a body farther up, or
  // become static, at the next refresh.
  for (ColliderSlot* slot : body.parts) {
    slot->owner = nullptr;
    slot->placed = false;
  }
  body.parts.clear();
  std::erase(_world->bodies, &body);
  _world->structureDirty = true;
}

void PhysicsWorld::AddCollider(Collider& collider) {
  // The slot is made on first registration and kept afterwards, so the id and the address of its
  // info, which Bullet holds as user pointer, stay the same.
  if (!collider._slot) {
    collider._slot = std::make_unique<ColliderSlot>();
    collider._slot->collider = &collider;
    collider._slot->info.id = _world->nextId++;
  }
  ColliderSlot* slot = collider._slot.get();
  if (std::find(_world->colliders.begin(), _world->colliders.end(), slot) != _world->colliders.end()) return;
  slot->shapeDirty = true;
  _world->colliders.push_back(slot);
  _world->structureDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderSlot* slot = collider._slot.get();
  if (!slot) return;
  // Placed without an owner means the collider has a static object of its own in Bullet; placed
  // with an owner means it is a child of that body's compound.
  if (slot->placed && !slot->owner) UnplaceStatic(*slot);
  if (Rigidbody* owner = slot->owner) {
    // Out of the simulation until its shape is rebuilt without this part, so nothing meets a part that is gone.
    Body& body = owner->body();
    if (body.inWorld) _world->dynamics.removeRigidBody(body.body.get());
    body.inWorld = false;
    body.shapeDirty = true;
    std::erase(body.parts, slot);
    body.info.parts.clear();
    slot->owner = nullptr;
  }
  slot->placed = false;
  // The body's compound refers to this shape without owning it, which is why the body has to be
  // out of the simulation before the shape is freed.
  slot->shape.reset();
  std::erase(_world->colliders, slot);
  _world->structureDirty = true;
}

void PhysicsWorld::MarkShapeChanged(Collider& collider) {
  ColliderSlot* slot = collider._slot.get();
  if (!slot) return;
  slot->shapeDirty = true;
  // The compound, centre of mass and inertia depend on each part, so one changed part means
  // rebuilding the whole body.
  if (slot->owner) slot->owner->body().shapeDirty = true;
  _world->structureDirty = true;
}

void PhysicsWorld::MarkBodyChanged(Rigidbody& rb) {
  // Kind, mass properties and gravity are applied in RebuildBody too, so a changed setting takes
  // the same path as a changed shape.
  rb.body().shapeDirty = true;
  _world->structureDirty = true;
}

void PhysicsWorld::AddJoint(Joint& joint) {
  // A joint already listed is left as it is; applying new settings takes a removal first, as
  // Joint::Rebuild does.
  if (std::find(_world->joints.begin(), _world->joints.end(), &joint) != _world->joints.end()) return;
  if (!joint._slot) joint._slot = std::make_unique<physics_detail::JointSlot>();
  joint._slot->dirty = true;
  _world->joints.push_back(&joint);
  _world->structureDirty = true;
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  DropJoint(joint);
  std::erase(_world->joints, &joint);
}

// Structure ----------------------------------------------------------------------------------------------------------

void PhysicsWorld::Refresh() const { const_cast<PhysicsWorld*>(this)->RefreshStructure(); }

// The order of the passes matters: colliders find their owners, bodies are then built from those
// parts, and joints come last because they need their bodies in the world.
void PhysicsWorld::RefreshStructure() {
  physics_detail::World& w = *_world;
  if (!w.structureDirty) return;
  // Cleared before the work, because RebuildBody and DropJoint may set it again for something that
  // has to wait for the next refresh.
  w.structureDirty = false;

  // Each collider belongs to the nearest enabled body at or above its object.
  for (ColliderSlot* slot : w.colliders) {
    Rigidbody* owner = nullptr;
    for (const Transform* t = &slot->collider->transform(); t && !owner; t = t->parent()) {
      if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) {
        // Being in w.bodies is what counts as enabled. A collider under a disabled body is offered
        // to the next body above and becomes static if there is none.
        if (std::find(w.bodies.begin(), w.bodies.end(), &rb->body()) != w.bodies.end()) owner = rb;
      }
    }
    // With the owner unchanged there is nothing to move. A static with a dirty shape is the
    // exception, as it is placed again here, while a body's dirty part is rebuilt in RebuildBody.
    if (slot->placed && slot->owner == owner && !(slot->shapeDirty && !owner)) continue;
    if (slot->placed && !slot->owner) UnplaceStatic(*slot);
    if (slot->placed && slot->owner) {
      std::erase(slot->owner->body().parts, slot);
      // A change of owner dirties both bodies: the old one loses a shape and its share of the
      // volume, the new one gains them.
      slot->owner->body().shapeDirty = true;
    }
    slot->owner = owner;
    if (owner) {
      if (std::find(owner->body().parts.begin(), owner->body().parts.end(), slot) == owner->body().parts.end()) {
        owner->body().parts.push_back(slot);
      }
      owner->body().shapeDirty = true;
      slot->placed = true;
    } else {
      PlaceStatic(*slot);
    }
  }
  for (Body* body : w.bodies) {
    if (body->shapeDirty) RebuildBody(*body);
  }
  for (Joint* joint : w.joints) {
    if (joint->_slot && joint->_slot->dirty) BuildJoint(*joint);
  }
}

void PhysicsWorld::PlaceStatic(ColliderSlot& slot) {
  Collider& collider = *slot.collider;
  const Transform& t = collider.transform();
  // The shape from an earlier placement is used again unless it was marked dirty.
  if (slot.shapeDirty || !slot.shape) slot.shape = collider.BuildShape(t.lossyScale(), false);
  slot.shapeDirty = false;
  // Set even when no shape comes out, so that an empty mesh is not tried again at each refresh,
  // but only once it is marked changed.
  slot.placed = true;
  slot.info.body = nullptr;
  slot.info.parts = {&collider};
  if (!slot.shape || !slot.shape->shape) return;  // nothing to collide with (an empty mesh)
  slot.object = std::make_unique<btCollisionObject>();
  slot.object->setCollisionShape(slot.shape->shape.get());
  // The shape's own offset is multiplied on the right, so it turns and moves with the object.
  // SyncMovedTransforms has to use the same product.
  slot.object->setWorldTransform(ObjectPoseOf(t) * slot.shape->local);
  slot.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  slot.object->setFriction(kDefaultFriction);
  slot.object->setUserPointer(&slot.info);
  slot.layer = collider.gameObject().layer();
  slot.syncedVersion = t.version();
  _world->dynamics.addCollisionObject(slot.object.get(), static_cast<int>(LayerMask::Of(slot.layer)),
                                      static_cast<int>(collisionMask(slot.layer)));
  _world->dynamics.updateSingleAabb(slot.object.get());
}

void PhysicsWorld::UnplaceStatic(ColliderSlot& slot) {
  // Bullet lets go of the object before it is destroyed. The shape stays in the slot for a later
  // placement.
  if (slot.object) _world->dynamics.removeCollisionObject(slot.object.get());
  slot.object.reset();
  slot.placed = false;
}

// Builds the compound, mass frame, flags and pose anew. The body leaves the world first and is
// added at the end, because Bullet reads its kind, group and mask on adding.
void PhysicsWorld::RebuildBody(Body& body) {
  Rigidbody& rb = *body.rigidbody;
  const Transform& t = rb.transform();
  if (!IsFinite(t.position()) || !IsFinite(t.rotation())) {
    // Nowhere to put it: it joins the simulation once its transform is a place again.
    Log::Warning("{} stands at a position that is not finite; its body waits", rb.gameObject().name());
    // The body's own shapeDirty is still set, so with this flag the next refresh tries again.
    _world->structureDirty = true;
    return;
  }
  // A constraint's frames are relative to the simulated frame, which is about to change. DropJoint
  // leaves these joints dirty for the joint pass that follows.
  for (Joint* joint : _world->joints) {
    if (joint->_slot && (joint->_slot->a == &rb || joint->_slot->b == &rb)) DropJoint(*joint);
  }
  // Where the object is: the transform when the game moved it, else where the simulation had it (taken before the
  // simulated frame changes under it).
  const btTransform pose = body.syncedVersion == t.version() ? body.ObjectPose() : ObjectPoseOf(t);
  if (body.inWorld) _world->dynamics.removeRigidBody(body.body.get());
  body.inWorld = false;

  // The parts, placed in the object's axes.
  const btTransform objectPose = ObjectPoseOf(t);
  // For an unrotated object at x = 10 with a part at x = 12, this puts the part at 2. Both poses
  // are read from the transforms, so an interpolated pose being shown cancels out.
  const btTransform toObject = objectPose.inverse();
  auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.parts.size()));
  body.info.parts.clear();
  std::vector<btScalar> volumes;
  for (ColliderSlot* slot : body.parts) {
    Collider& collider = *slot->collider;
    if (slot->shapeDirty || !slot->shape) slot->shape = collider.BuildShape(collider.transform().lossyScale(), true);
    slot->shapeDirty = false;
    if (!slot->shape || !slot->shape->shape) continue;
    compound->addChildShape(toObject * ObjectPoseOf(collider.transform()) * slot->shape->local,
                            slot->shape->shape.get());
    // The part list, the compound's children and the volumes grow together and skip empty shapes,
    // so child i is parts[i]. PartOf and BoundsOf depend on that.
    body.info.parts.push_back(&collider);
    // The floor keeps the total above zero, so the mass shares below can be divided by it.
    volumes.push_back(std::max(slot->shape->volume, 1e-9F));
  }

  // The simulated frame: the centre of mass on the principal axes of inertia.
  const float mass = std::max(rb.mass(), 1e-6F);
  btTransform principal = btTransform::getIdentity();
  // Stands for a body without shapes: some inertia about each axis, in proportion to its mass.
  btVector3 inertia(0.1F * mass, 0.1F * mass, 0.1F * mass);
  if (compound->getNumChildShapes() > 0) {
    btScalar total = 0;
    for (btScalar v : volumes) total += v;
    std::vector<btScalar> masses;
    masses.reserve(volumes.size());
    // Mass is shared by volume: 10 kg over parts of 1 and 3 gives 2.5 and 7.5.
    for (btScalar v : volumes) masses.push_back(mass * v / total);
    compound->calculatePrincipalAxisTransform(masses.data(), principal, inertia);
  }
  // Taken before any override, so the centre that follows from the shapes remains known.
  body.shapeCenter = FromBt(principal.getOrigin());
  // An override moves the frame's origin; its axes and the inertia stay those worked out from the
  // shapes.
  if (body.centerOverridden) principal.setOrigin(ToBt(body.centerOfMass));
  body.principal = principal;
  // Held per kilogram, so the value does not depend on the mass. The floor keeps the inertia about
  // each axis above zero.
  body.unitInertia = glm::max(FromBt(inertia) / mass, Vector3{1e-6F});
  const btTransform toPrincipal = principal.inverse();
  for (int i = 0; i < compound->getNumChildShapes(); ++i) {
    // Moving the children by the inverse leaves them where they are on the object while the frame
    // shifts under them. The false puts off the box update, which is done once after the loop.
    compound->updateChildTransform(i, toPrincipal * compound->getChildTransform(i), false);
  }
  compound->recalculateLocalAabb();
  body.compound = std::move(compound);
  const bool hasShape = body.compound->getNumChildShapes() > 0;
  btRigidBody& b = *body.body;
  b.setCollisionShape(hasShape ? static_cast<btCollisionShape*>(body.compound.get()) : body.placeholder.get());

  // Kind, mass, gravity.
  int flags = b.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  // Both kind bits are cleared first, so a body that was kinematic before can become dynamic
  // again.
  flags &= ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (rb.isKinematic()) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  b.setCollisionFlags(flags);
  // Without this flag Bullet would give the body the world's gravity on adding and whenever the
  // world's gravity is set.
  b.setFlags(rb.useGravity() ? 0 : BT_DISABLE_WORLD_GRAVITY);
  body.ApplyMassProperties();
  // A kinematic body is kept from falling asleep; a dynamic one starts awake with its sleep timer
  // at zero.
  b.forceActivationState(rb.isKinematic() ? DISABLE_DEACTIVATION : ACTIVE_TAG);
  b.setDeactivationTime(0);

  // Fast bodies sweep a sphere about their centre of mass that stays inside their box, so they stop at a thin wall
  // instead of passing it (Bullet's own sweep skips compound shapes).
  body.sweepRadius = 0;
  if (hasShape && !rb.isKinematic()) {
    btVector3 lo, hi;
    body.compound->getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 toLow = -lo;  // the centre of mass is the frame's origin
    const float inside = std::min({toLow.x(), toLow.y(), toLow.z(), hi.x(), hi.y(), hi.z()});
    // With the centre of mass in the middle of a box of half sizes 2, 0.5 and 1, inside is 0.5 and
    // the radius 0.4. A centre outside the box makes inside negative, and the floor of 0.005
    // applies.
    body.sweepRadius = std::max(0.005F, 0.8F * inside);
  }

  body.SetObjectPose(pose, true);
  body.layer = rb.gameObject().layer();
  // A body that does not collide keeps its group but gets mask 0, which PairFilter reads as
  // meeting nothing and StopFastBodiesAtWalls as nothing to sweep for.
  const bool collides = hasShape && rb.detectCollisions();
  _world->dynamics.addRigidBody(&b, static_cast<int>(LayerMask::Of(body.layer)),
                                collides ? static_cast<int>(collisionMask(body.layer)) : 0);
  // Has to follow addRigidBody, which may overwrite the body's gravity with the world's.
  b.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(_gravity) : btVector3(0, 0, 0));
  body.inWorld = true;
  body.shapeDirty = false;
  body.syncedVersion = t.version();
  // Previous and current start equal, so interpolation does not draw a slide from an old place.
  body.currentPosition = body.previousPosition = FromBt(pose.getOrigin());
  body.currentRotation = body.previousRotation = physics_detail::FromBt(pose.getRotation());
  // Gives joints that were waiting for this body another try. BuildJoint leaves those that still
  // have a constraint alone.
  for (Joint* joint : _world->joints) {
    if (joint->_slot) joint->_slot->dirty = true;
  }
}

// Bullet takes group and mask when a body is added, so changing them means removing and adding it.
// Shape, pose and velocities stay with the body. One not in the world is skipped, as RebuildBody
// will add it with current values.
void PhysicsWorld::ReAddBody(Body& body) {
  if (!body.inWorld) return;
  Rigidbody& rb = *body.rigidbody;
  btRigidBody& b = *body.body;
  _world->dynamics.removeRigidBody(&b);
  body.layer = rb.gameObject().layer();
  const bool collides = !body.info.parts.empty() && rb.detectCollisions();
  _world->dynamics.addRigidBody(&b, static_cast<int>(LayerMask::Of(body.layer)),
                                collides ? static_cast<int>(collisionMask(body.layer)) : 0);
  b.setGravity(rb.useGravity() && !rb.isKinematic() ? ToBt(_gravity) : btVector3(0, 0, 0));
}

void PhysicsWorld::ApplyLayerMasks() {
  if (!_masksDirty) return;
  _masksDirty = false;
  for (Body* body : _world->bodies) ReAddBody(*body);
  for (ColliderSlot* slot : _world->colliders) {
    // A collider whose shape came out empty, or which is part of a body, has no object of its own
    // here.
    if (!slot->object) continue;
    _world->dynamics.removeCollisionObject(slot->object.get());
    _world->dynamics.addCollisionObject(slot->object.get(), static_cast<int>(LayerMask::Of(slot->layer)),
                                        static_cast<int>(collisionMask(slot->layer)));
  }
}

// Joints -------------------------------------------------------------------------------------------------------------

void PhysicsWorld::BuildJoint(Joint& joint) {
  physics_detail::JointSlot& slot = *joint._slot;
  // Cleared even if the joint cannot be built yet, so it is not tried at each refresh. RebuildBody
  // marks it again once a body enters the world.
  slot.dirty = false;
  if (slot.constraint || joint.broken()) return;
  Rigidbody* a = joint.GetComponent<Rigidbody>();
  if (!a || !a->body().inWorld) return;
  Rigidbody* b = joint.connectedBody.get();
  if (b && !b->body().inWorld) return;
  if (!b && joint.connectedBody.handle()) return;  // its body is gone: held to nothing rather than to the world
  btRigidBody& ra = *a->body().body;
  const btTransform objectA = a->body().ObjectPose();
  const btVector3 pivotWorld = objectA * ToBt(joint.anchor);
  // The anchor is given in the object's axes, while Bullet wants it in the simulated frame, which
  // sits at the centre of mass. It therefore goes through world space.
  const btTransform frameA(btQuaternion::getIdentity(), ra.getWorldTransform().inverse() * pivotWorld);
  // Without a connected body the other side is Bullet's fixed body at the origin, whose local
  // coordinates are world coordinates.
  const btTransform& worldB = b ? b->body().body->getWorldTransform() : btTransform::getIdentity();
  btRigidBody& rbB = b ? *b->body().body : btTypedConstraint::getFixedBody();
  // The same place and orientation seen from the other body, so the pose at this moment is the one
  // a fixed joint holds.
  btTransform frameB = worldB.inverse() * ra.getWorldTransform() * frameA;
  if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
    const btVector3 axisWorld = objectA.getBasis() * ToBt(glm::normalize(hinge->axis));
    // Transposing a pure rotation inverts it, so this turns the world axis into the body's own
    // frame.
    const btVector3 axisA = ra.getWorldTransform().getBasis().transpose() * axisWorld;
    const btVector3 axisB = worldB.getBasis().transpose() * axisWorld;
    auto constraint =
        std::make_unique<btHingeConstraint>(ra, rbB, frameA.getOrigin(), frameB.getOrigin(), axisA, axisB, false);
    if (hinge->useLimits) constraint->setLimit(hinge->minAngle * kDeg2Rad, hinge->maxAngle * kDeg2Rad);
    slot.constraint = std::move(constraint);
  } else {
    slot.constraint = std::make_unique<btFixedConstraint>(ra, rbB, frameA, frameB);
  }
  // Recorded so that RemoveBody and RebuildBody can find the joints that hold a given body.
  slot.a = a;
  slot.b = b;
  // The second argument stops the two linked bodies from colliding; Sweep sees the same setting
  // through checkCollideWith.
  _world->dynamics.addConstraint(slot.constraint.get(), !joint.enableCollision);
}

void PhysicsWorld::DropJoint(Joint& joint) {
  if (!joint._slot) return;
  // The world keeps raw pointers to constraints, so this one is taken out before it is freed. The
  // joint is left dirty, and the next refresh builds it again if it is still listed and not
  // broken.
  if (joint._slot->constraint) _world->dynamics.removeConstraint(joint._slot->constraint.get());
  joint._slot->constraint.reset();
  joint._slot->a = joint._slot->b = nullptr;
  joint._slot->dirty = true;
  _world->structureDirty = true;
}

void PhysicsWorld::BreakJoints(float dt) {
  // Breaks are collected first, since a listener may add, remove or destroy joints while the list
  // would still be walked.
  std::vector<Ref<Joint>> broken;
  for (Joint* joint : _world->joints) {
    btTypedConstraint* c = joint->_slot ? joint->_slot->constraint.get() : nullptr;
    // Bullet's solver switches a constraint off once its impulse reaches the threshold, and that
    // is how a break shows here.
    if (c && !c->isEnabled()) broken.emplace_back(joint);
  }
  for (Ref<Joint>& ref : broken) {
    Joint* joint = ref.get();
    if (!joint) continue;
    // Turns the threshold set in OnFixedStep back into newtons, so listeners hear the joint's
    // break force, not the peak load. It is read before DropJoint frees the constraint.
    const float force = dt > 0 ? joint->_slot->constraint->getBreakingImpulseThreshold() / dt : 0;
    DropJoint(*joint);
    // Set before the event and the disabling, so neither a refresh nor enabling the joint again
    // builds it anew.
    joint->_broken = true;
    joint->onJointBreak.Raise(force);
    // Looked up again, as a listener may have destroyed the joint.
    if (Joint* still = ref.get()) still->SetEnabled(false);
  }
}

// Queries ------------------------------------------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit,
                           std::uint32_t layerMask) const {
  const float len2 = glm::dot(direction, direction);
  // Written as not greater than zero, so that a NaN length or distance is refused too.
  if (!(len2 > 0) || !(maxDistance > 0) || !IsFinite(origin)) return false;
  // Builds what was registered or changed since the last refresh. A transform moved since then is
  // taken over later, in SyncMovedTransforms.
  Refresh();
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  // The direction need not be a unit vector: (0, 0, 2) with a distance of 10 ends 10 m away, not
  // 20.
  const btVector3 to = ToBt(origin + direction / std::sqrt(len2) * length);
  ClosestRay ray(from, to, layerMask);
  _world->dynamics.rayTest(from, to, ray);
  // On a miss the caller's hit is left untouched.
  if (!ray.hasHit()) return false;
  hit = MakeHit(ray.m_collisionObject, ray.index, ray.m_hitPointWorld, ray.m_hitNormalWorld,
                ray.m_closestHitFraction * length);
  return true;
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask) const {
  RaycastHit ignored;
  return Raycast(origin, direction, maxDistance, ignored, layerMask);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 std::uint32_t layerMask) const {
  const float len2 = glm::dot(direction, direction);
  if (!(len2 > 0) || !(maxDistance > 0) || !IsFinite(origin)) return {};
  Refresh();
  const float length = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(origin);
  const btVector3 to = ToBt(origin + direction / std::sqrt(len2) * length);
  AllRays rays(from, to, length, layerMask);
  _world->dynamics.rayTest(from, to, rays);
  // Bullet visits objects in no order of distance, so the nearest hit comes first only after this
  // sort.
  std::sort(rays.hits.begin(), rays.hits.end(),
            [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  // The vector is a member of a local object, which a plain return would copy.
  return std::move(rays.hits);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::uint32_t layerMask) const {
  if (!(radius > 0) || !IsFinite(center)) return {};
  Refresh();
  btSphereShape sphere(radius);
  // This object is not added to the world; contactTest needs just its shape and pose.
  btCollisionObject query;
  query.setCollisionShape(&sphere);
  query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  Overlaps overlaps(&query, layerMask);
  _world->dynamics.contactTest(&query, overlaps);
  return std::move(overlaps.found);
}

Bounds PhysicsWorld::BoundsOf(const Collider& collider) const {
  Refresh();
  const ColliderSlot* slot = collider._slot.get();
  btVector3 lo(0, 0, 0), hi(0, 0, 0);
  if (slot && slot->object) {
    slot->object->getCollisionShape()->getAabb(slot->object->getWorldTransform(), lo, hi);
  } else if (slot && slot->owner && slot->owner->body().compound) {
    const Body& body = slot->owner->body();
    const auto& parts = body.info.parts;
    const auto it = std::find(parts.begin(), parts.end(), &collider);
    // Registered but without a shape in the compound: the answer is a box of no size at the
    // transform.
    if (it == parts.end()) return Bounds{collider.transform().position(), Vector3{0}};
    // The place in the part list is also the child's index in the compound.
    const int i = static_cast<int>(it - parts.begin());
    body.compound->getChildShape(i)->getAabb(body.body->getWorldTransform() * body.compound->getChildTransform(i), lo,
                                             hi);
  } else {
    return Bounds{collider.transform().position(), Vector3{0}};
  }
  return Bounds::FromMinMax(FromBt(lo), FromBt(hi));
}

// Callbacks ----------------------------------------------------------------------------------------------------------

int PhysicsWorld::AddStepCallback(const Object& owner, StepCallback callback) {
  return AddStepCallback(owner.handle(), std::move(callback));
}

int PhysicsWorld::AddStepCallback(const Lifetime& owner, StepCallback callback) {
  return AddStepCallback(owner.handle(), std::move(callback));
}

int PhysicsWorld::AddStepCallback(std::shared_ptr<Object::Handle> owner, StepCallback callback) {
  const int id = _nextCallbackId++;
  // The owner's handle is kept with the entry, so a callback lapses by itself once its owner is
  // gone.
  _stepCallbacks.push_back({id, std::move(owner), std::move(callback)});
  return id;
}

void PhysicsWorld::RemoveStepCallback(int id) {
  // The entry is blanked rather than erased, so a callback can remove itself or others without
  // shifting the indices RunStepCallbacks is using.
  for (StepEntry& e : _stepCallbacks) {
    if (e.id == id) e.id = 0;  // swept after the running pass
  }
}

void PhysicsWorld::RunStepCallbacks(float dt) {
  // Callbacks added while running wait for the next step; removed ones are skipped at once.
  const std::size_t count = _stepCallbacks.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (_stepCallbacks[i].id == 0 || !_stepCallbacks[i].owner->target) continue;
    StepCallback callback = _stepCallbacks[i].callback;  // the list may grow while it runs
    // A callback that throws is logged, and the ones after it still run in this step.
    try {
      callback(dt);
    } catch (const std::exception& e) {
      Log::Error("physics step callback failed: {}", e.what());
    }
  }
  std::erase_if(_stepCallbacks, [](const StepEntry& e) { return e.id == 0 || !e.owner->target; });
}

// The step -----------------------------------------------------------------------------------------------------------

void PhysicsWorld::OnInput() {
  // Physics work in this frame's steps sees the simulated pose, not the one drawn between steps.
  for (Body* body : _world->bodies) {
    if (!body->shown) continue;
    body->shown = false;
    Transform& t = body->rigidbody->transform();
    if (t.version() != body->syncedVersion) continue;  // the game moved it since: that move wins
    t.SetPositionAndRotation(body->currentPosition, body->currentRotation);
    // Writing the pose changes the version. Without recording it here, SyncMovedTransforms would
    // take this for a move by the game.
    body->syncedVersion = t.version();
  }
}

// The order carries the step: structure and moved poses come before the callbacks, forces before
// the solver, and corrections before the write-back. Collisions are reported last, so listeners
// see the new poses.
void PhysicsWorld::OnFixedStep(float dt) {
  // A part taken off its body's hierarchy leaves the body.
  for (Body* body : _world->bodies) {
    const Transform& root = body->rigidbody->transform();
    for (const ColliderSlot* slot : body->parts) {
      const Transform& t = slot->collider->transform();
      if (&t != &root && !t.IsChildOf(root)) _world->structureDirty = true;
    }
  }
  RefreshStructure();
  ApplyLayerMasks();
  SyncMovedTransforms();
  RunStepCallbacks(dt);
  RefreshStructure();  // the callbacks may have added or changed colliders
  ApplyDragAndForces(dt);
  for (Joint* joint : _world->joints) {
    if (joint->_slot && joint->_slot->constraint) {
      // Bullet compares impulses, not forces: 5000 N over a step of 0.02 s becomes 100 N s.
      // Setting it at each step lets a changed breakForce or dt take effect.
      joint->_slot->constraint->setBreakingImpulseThreshold(std::isfinite(joint->breakForce) ? joint->breakForce * dt
                                                                                             : SIMD_INFINITY);
    }
  }
  // The place each body starts from, which StopFastBodiesAtWalls needs as the start of its sweep.
  for (Body* body : _world->bodies) body->preStepFrame = body->body->getWorldTransform();
  // With zero substeps Bullet advances by exactly dt in one go and keeps no leftover time of its
  // own.
  _world->dynamics.stepSimulation(dt, 0, dt);
  ++_stepCount;
  // Comes before WriteBackPoses, so that the transforms receive the corrected place and not the
  // one beyond the wall.
  StopFastBodiesAtWalls();
  BreakJoints(dt);
  WriteBackPoses();
  ReportCollisions();
}

void PhysicsWorld::SyncMovedTransforms() {
  for (Body* body : _world->bodies) {
    if (!body->inWorld) continue;
    Rigidbody& rb = *body->rigidbody;
    Transform& t = rb.transform();
    if (rb.gameObject().layer() != body->layer) ReAddBody(*body);
    if (t.version() != body->syncedVersion && !(IsFinite(t.position()) && IsFinite(t.rotation()))) {
      Log::Warning("{} was moved to a position that is not finite; it stays where it was", rb.gameObject().name());
      // Counting the bad pose as seen keeps the warning from coming back at each step until the
      // transform changes again.
      body->syncedVersion = t.version();
    }
    if (t.version() != body->syncedVersion) {
      const btTransform pose = ObjectPoseOf(t);
      body->SetObjectPose(pose, true);
      body->body->activate();
      // World::World turned off Bullet's box update for all objects, so a moved one is updated by
      // hand.
      _world->dynamics.updateSingleAabb(body->body.get());
      // A move by the game is a jump: previous equals current, so nothing is drawn in between. A
      // kinematic target still waiting is dropped below.
      body->currentPosition = body->previousPosition = t.position();
      body->currentRotation = body->previousRotation = t.rotation();
      body->syncedVersion = t.version();
      body->hasTarget = false;
    }
    if (body->hasTarget) {
      // The kinematic body travels from where it was: the solver sees the velocity that takes it there.
      body->SetObjectPose(Pose(body->targetPosition, body->targetRotation), false);
      body->hasTarget = false;
    }
  }
  for (ColliderSlot* slot : _world->colliders) {
    if (!slot->object) continue;
    const Transform& t = slot->collider->transform();
    if (slot->collider->gameObject().layer() != slot->layer) {
      // The new layer is stored here, and the flag makes the call after the loop add the object
      // again with the matching group and mask.
      slot->layer = slot->collider->gameObject().layer();
      _masksDirty = true;
    }
    if (t.version() == slot->syncedVersion) continue;
    slot->object->setWorldTransform(ObjectPoseOf(t) * slot->shape->local);
    _world->dynamics.updateSingleAabb(slot->object.get());
    slot->syncedVersion = t.version();
  }
  ApplyLayerMasks();
}

void PhysicsWorld::ApplyDragAndForces(float dt) {
  for (Body* body : _world->bodies) {
    Rigidbody& rb = *body->rigidbody;
    btRigidBody& b = *body->body;
    if (!body->inWorld || rb.isKinematic()) {
      // Forces put on a kinematic body, or one not in the world, are discarded and not saved for
      // later.
      rb._pendingForce = rb._pendingTorque = Vector3{0};
      body->preStepVelocity = FromBt(b.getLinearVelocity());
      continue;
    }
    if (b.isActive()) {
      // Dividing instead of subtracting means that even a huge drag cannot turn the motion round:
      // drag 2 at 0.02 s takes 10 to about 9.6.
      btVector3 w = b.getAngularVelocity() / (1 + std::max(0.0F, rb.angularDrag) * dt);
      const float maxW = std::max(0.0F, rb.maxAngularVelocity);
      // Scales the whole vector, so the axis of the spin stays and just its speed is capped.
      if (w.length2() > maxW * maxW) w *= maxW / w.length();
      b.setLinearVelocity(b.getLinearVelocity() / (1 + std::max(0.0F, rb.drag) * dt));
      b.setAngularVelocity(w);
    }
    if (glm::dot(rb._pendingForce, rb._pendingForce) > 0 || glm::dot(rb._pendingTorque, rb._pendingTorque) > 0) {
      b.applyCentralForce(ToBt(rb._pendingForce));
      b.applyTorque(ToBt(rb._pendingTorque));
      // A sleeping body would not be moved by the force, so it is woken.
      b.activate();
    }
    rb._pendingForce = rb._pendingTorque = Vector3{0};
    // Taken after drag and before the solver, so ReportCollisions can tell how fast two bodies
    // met.
    body->preStepVelocity = FromBt(b.getLinearVelocity());
  }
}

namespace {

/// What a fast body's sweep may stop at: anything it would collide with that it is not already touching, met head on.
struct Sweep : btCollisionWorld::ClosestConvexResultCallback {
  Sweep(const btRigidBody& body, const btVector3& from, const btVector3& to, btOverlappingPairCache& pairs)
      : ClosestConvexResultCallback(from, to), me(&body), motion(to - from), pairCache(&pairs) {
    // The base class tests these two in needsCollision, so the sweep starts from the body's own
    // layer settings.
    m_collisionFilterGroup = body.getBroadphaseHandle()->m_collisionFilterGroup;
    m_collisionFilterMask = body.getBroadphaseHandle()->m_collisionFilterMask;
  }
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (other == me || !other->hasContactResponse()) return false;
    if (!ClosestConvexResultCallback::needsCollision(proxy)) return false;
    if (!pairCache->needsBroadphaseCollision(proxy, const_cast<btRigidBody*>(me)->getBroadphaseHandle())) return false;
    if (!me->checkCollideWith(other)) return false;  // joined by a joint that keeps them apart
    // Already touching: the contact handles it.
    if (btBroadphasePair* pair = pairCache->findPair(const_cast<btRigidBody*>(me)->getBroadphaseHandle(), proxy);
        pair && pair->m_algorithm) {
      // A pair in the cache just means that the boxes overlap; an actual contact point is what
      // counts as touching.
      btManifoldArray manifolds;
      pair->m_algorithm->getAllContactManifolds(manifolds);
      for (int i = 0; i < manifolds.size(); ++i) {
        if (manifolds[i]->getNumContacts() > 0) return false;
      }
    }
    return true;
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    // Grazing or moving away: not a wall in the way.
    if (r.m_hitNormalLocal.dot(motion) >= -kAllowedPenetration) return 1;
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  // Compared with the part of the step's motion that goes against the surface, in metres. A 0.5 m
  // move meeting a wall at 45 degrees gives about -0.35 and can stop the body; one that sinks 0.03
  // m while sliding along does not.
  static constexpr float kAllowedPenetration = 0.04F;
  const btRigidBody* me;
  btVector3 motion;
  btOverlappingPairCache* pairCache;
};

}  // namespace

void PhysicsWorld::StopFastBodiesAtWalls() {
  for (Body* body : _world->bodies) {
    btRigidBody& b = *body->body;
    // Sleeping bodies did not move, and a kinematic one goes where it is told, walls or not.
    if (!body->inWorld || body->sweepRadius <= 0 || !b.isActive() || body->rigidbody->isKinematic()) continue;
    if (b.getBroadphaseHandle() == nullptr || b.getBroadphaseHandle()->m_collisionFilterMask == 0) continue;
    const btVector3 from = body->preStepFrame.getOrigin();
    const btVector3 to = b.getWorldTransform().getOrigin();
    // A move within the sphere's radius needs no sweep. With a radius of 0.4 m and a step of 0.02
    // s, sweeping starts above 20 m/s.
    if ((to - from).length2() <= body->sweepRadius * body->sweepRadius) continue;
    btSphereShape sphere(body->sweepRadius);
    Sweep sweep(b, from, to, *_world->dynamics.getPairCache());
    _world->dynamics.convexSweepTest(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                     btTransform(btQuaternion::getIdentity(), to), sweep);
    if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1) continue;
    // Stop where the sphere met the wall, still moving: the next step's contact takes the speed away.
    btTransform stopped = b.getWorldTransform();
    // A move from 0 to 2 m that hits at fraction 0.25 ends at 0.5. The rotation gained in the step
    // is kept.
    stopped.setOrigin(from.lerp(to, sweep.m_closestHitFraction));
    b.setWorldTransform(stopped);
    b.setInterpolationWorldTransform(stopped);
    // The body was moved after Bullet's own update, so its box has to follow for later queries and
    // the next step.
    _world->dynamics.updateSingleAabb(&b);
  }
}

void PhysicsWorld::WriteBackPoses() {
  for (Body* body : _world->bodies) {
    if (!body->inWorld) continue;
    Transform& t = body->rigidbody->transform();
    // Shifted before the test for sleeping bodies. Otherwise a body that has just fallen asleep
    // would keep two different poses and be drawn moving between them.
    body->previousPosition = body->currentPosition;
    body->previousRotation = body->currentRotation;
    if (!body->body->isActive() && !body->rigidbody->isKinematic()) continue;
    const btTransform pose = body->ObjectPose();
    body->currentPosition = FromBt(pose.getOrigin());
    body->currentRotation = Normalized(physics_detail::FromBt(pose.getRotation()));
    t.SetPositionAndRotation(body->currentPosition, body->currentRotation);
    // Marks the pose as the simulation's own, so the next step does not read it back as a move by
    // the game.
    body->syncedVersion = t.version();
  }
}

void PhysicsWorld::OnFixedStepsDone(float interpolation) {
  for (Body* body : _world->bodies) {
    if (!body->inWorld || !body->rigidbody->interpolation) continue;
    Transform& t = body->rigidbody->transform();
    if (t.version() != body->syncedVersion) continue;
    // With 0.25 between positions 1 and 3 the object is shown at 1.5, so what is drawn trails the
    // simulated pose.
    t.SetPositionAndRotation(glm::mix(body->previousPosition, body->currentPosition, interpolation),
                             glm::slerp(body->previousRotation, body->currentRotation, interpolation));
    body->syncedVersion = t.version();
    // Tells OnInput that the transform holds a drawn pose, which has to be replaced before the
    // next steps.
    body->shown = true;
  }
}

// Collision reports --------------------------------------------------------------------------------------------------

namespace {

// One half of a touching pair, so the report loop can swap the roles of self and other.
struct Side {
  const btCollisionObject* object;
  const ObjectInfo* info;
  Vector3 velocity;
};

/// The object whose components hear a side's collisions: the body's, or the static collider's own.
GameObject* ListenerObject(const ObjectInfo& info) {
  if (info.body) return &info.body->gameObject();
  return info.parts.empty() ? nullptr : &info.parts.front()->gameObject();
}

// Asked before a report is built, so pairs nobody listens to cost no copying of contacts. Whether
// a listener is enabled is checked at delivery.
bool HasListeners(const GameObject* go) {
  if (!go) return false;
  for (const auto& c : go->components()) {
    if (!c->destroyed() && dynamic_cast<CollisionListener*>(c.get())) return true;
  }
  return false;
}

}  // namespace

// Groups Bullet's manifolds by pair of objects, compares the pairs with those touching after the
// last step, and tells both sides of each new one.
void PhysicsWorld::ReportCollisions() {
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  std::vector<std::pair<Key, btPersistentManifold*>>& pairs = _world->pairScratch;
  pairs.clear();
  btDispatcher& dispatcher = *_world->dynamics.getDispatcher();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // A manifold without points means the two are near each other, not in contact.
    if (m->getNumContacts() == 0) continue;
    const ObjectInfo* a = InfoOf(m->getBody0());
    const ObjectInfo* b = InfoOf(m->getBody1());
    if (!a || !b) continue;
    // Smaller id first, so objects 7 and 3 give the key (3, 7) whichever way round Bullet lists
    // them.
    pairs.push_back({{std::min(a->id, b->id), std::max(a->id, b->id)}, m});
  }
  // Brings the manifolds of one pair together, and lets stillTouching come out sorted, as the
  // binary search in the next step needs.
  std::sort(pairs.begin(), pairs.end());

  struct Report {
    Ref<GameObject> to;
    Collision collision;
  };
  std::vector<Report> reports;
  std::vector<Key> stillTouching;  // sorted, as the pairs are
  std::vector<btPersistentManifold*> manifolds;
  for (std::size_t begin = 0, end = 0; begin < pairs.size(); begin = end) {
    const Key key = pairs[begin].first;
    manifolds.clear();
    for (end = begin; end < pairs.size() && pairs[end].first == key; ++end) manifolds.push_back(pairs[end].second);
    // A known pair goes on as touching while it has any contact point, even one across a small
    // gap. A body that trembles on the ground is therefore not reported again and again.
    if (std::binary_search(_world->touching.begin(), _world->touching.end(), key)) {
      stillTouching.push_back(key);
      continue;
    }
    // A pair begins when the solver had to act: a speculative point inside the margin is not a touch yet.
    bool touches = false;
    for (const btPersistentManifold* m : manifolds) {
      for (int p = 0; p < m->getNumContacts() && !touches; ++p) {
        const btManifoldPoint& pt = m->getContactPoint(p);
        touches = pt.getDistance() <= 0 || pt.getAppliedImpulse() > 0;
      }
    }
    if (!touches) continue;
    stillTouching.push_back(key);

    const btPersistentManifold* first = manifolds.front();
    // The solver has already changed a dynamic body's velocity, so the one saved before the step
    // is used. A kinematic body's is read from Bullet, which derives it from the body's move
    // during the step.
    auto velocityOf = [](const btCollisionObject* o) {
      const ObjectInfo* info = InfoOf(o);
      if (!info || !info->body) return Vector3{0};
      return info->body->isKinematic() ? FromBt(info->body->body().body->getLinearVelocity())
                                       : info->body->body().preStepVelocity;
    };
    const Side sides[2] = {{first->getBody0(), InfoOf(first->getBody0()), velocityOf(first->getBody0())},
                           {first->getBody1(), InfoOf(first->getBody1()), velocityOf(first->getBody1())}};
    for (int s = 0; s < 2; ++s) {
      const Side& self = sides[s];
      const Side& other = sides[1 - s];
      GameObject* listener = ListenerObject(*self.info);
      if (!HasListeners(listener)) continue;
      Collision c;
      c.rigidbody = other.info->body;
      c.relativeVelocity = other.velocity - self.velocity;
      for (const btPersistentManifold* m : manifolds) {
        // Bullet's normal points from the manifold's second object toward its first.
        const bool selfIsFirst = m->getBody0() == self.object;
        // Decided for each manifold, as Bullet may order the two objects differently in each. The
        // sign makes the normal point toward the side that hears the report.
        const float sign = selfIsFirst ? 1.0F : -1.0F;
        for (int p = 0; p < m->getNumContacts(); ++p) {
          const btManifoldPoint& pt = m->getContactPoint(p);
          ContactPoint cp;
          cp.point = FromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5F);
          cp.normal = FromBt(pt.m_normalWorldOnB) * sign;
          cp.separation = pt.getDistance();
          cp.thisCollider = PartOf(*self.info, selfIsFirst ? pt.m_index0 : pt.m_index1);
          cp.otherCollider = PartOf(*other.info, selfIsFirst ? pt.m_index1 : pt.m_index0);
          // Covers the push along the normal; friction is not part of it.
          c.impulse += cp.normal * pt.getAppliedImpulse();
          c.contacts.push_back(std::move(cp));
        }
      }
      c.collider = c.contacts.empty() ? Ref<Collider>() : c.contacts.front().otherCollider;
      // This is the layer of the touched collider's own object, which can differ from that of the
      // body it belongs to.
      if (Collider* oc = c.collider.get()) c.layer = oc->gameObject().layer();
      reports.push_back({listener, std::move(c)});
    }
  }
  // Pairs that came apart drop out here, so they count as new when they next touch.
  _world->touching.swap(stillTouching);

  // Listeners run after the scan: they may change the world.
  for (Report& r : reports) {
    // An earlier listener may have destroyed this object, in which case its report is dropped.
    GameObject* go = r.to.get();
    if (!go) continue;
    const std::size_t count = go->components().size();
    // A listener may add or remove components. Those added meanwhile are not called, and the
    // second test stops the loop if the list has shrunk.
    for (std::size_t i = 0; i < count && i < go->components().size(); ++i) {
      Component* c = go->components()[i].get();
      auto* listener = dynamic_cast<CollisionListener*>(c);
      if (!listener || !c->isActiveAndEnabled()) continue;
      try {
        listener->OnCollisionEnter(r.collision);
      } catch (const std::exception& e) {
        Log::Error("OnCollisionEnter of {} failed: {}", go->name(), e.what());
      }
    }
  }
}

namespace {
// Follows the reference anew on each call, so a report or hit kept after the collider is destroyed
// gives null.
GameObject* ObjectOf(const Ref<Collider>& collider) {
  Collider* c = collider.get();
  return c ? &c->gameObject() : nullptr;
}
Transform* TransformOf(const Ref<Collider>& collider) {
  GameObject* go = ObjectOf(collider);
  return go ? &go->transform() : nullptr;
}
}  // namespace

GameObject* Collision::gameObject() const { return ObjectOf(collider); }
Transform* Collision::transform() const { return TransformOf(collider); }
GameObject* RaycastHit::gameObject() const { return ObjectOf(collider); }
Transform* RaycastHit::transform() const { return TransformOf(collider); }

}  // namespace engine
