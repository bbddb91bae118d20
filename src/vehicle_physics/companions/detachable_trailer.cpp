/*
 * Joins a trailer to a car with a hinge about the up axis and keeps both sides' references in
 * step: attaching lets go of the former car first, and destroying the trailer detaches it.
 */
#include "vehicle_physics/companions/detachable_trailer.h"

#include "engine/physics/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/vehicle_physics.h"

void DetachableTrailer::AttachTo(VehiclePhysics& car) {
  DetachTrailer();
  auto& joint = gameObject().AddComponent<engine::HingeJoint>();
  joint.connectedBody = car.GetComponent<engine::Rigidbody>();
  joint.anchor = hitch;
  joint.axis = engine::kUp;
  joint.Rebuild();
  _joint = &joint;
  _car = &car;
  car.attachedTrailer = this;
}

void DetachableTrailer::DetachTrailer() {
  if (_joint) {
    _joint->SetEnabled(false);
    engine::Destroy(*_joint);
  }
  _joint.Reset();
  // The car may be pulling another trailer by now, so its reference is cleared only while it still
  // points here.
  if (_car && _car->attachedTrailer == this) _car->attachedTrailer = nullptr;
  _car.Reset();
}

void DetachableTrailer::OnDestroy() { DetachTrailer(); }
