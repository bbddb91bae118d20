/*
 * Places a camera behind a car once per frame. LateUpdate() calls Place(), which eases the stored
 * yaw, height and tilt toward the car's and builds the position and look from them. SetTarget()
 * and Snap() clear `_placed`, which makes the next placement jump to its goal instead of easing.
 * Collisions arrive through an event shared by all cars and feed a shake that Place() lets die
 * away.
 */
#include "vehicle_physics/companions/chase_camera.h"

#include <cmath>

#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

using engine::Vector3;

namespace {
/// The share of the way to close this frame for a damping rate per second, the same over any split of time.
float Approach(float rate, float dt) { return 1 - std::exp(-rate * dt); }
}  // namespace

void ChaseCamera::SetTarget(VehiclePhysics* car) {
  _target = car;
  _explicitTarget = car != nullptr;
  _placed = false;
}

VehiclePhysics* ChaseCamera::target() const {
  if (_explicitTarget) return _target.get();
  return VehiclePhysicsSceneManager::activePlayerVehicle();
}

void ChaseCamera::Snap() { _placed = false; }

void ChaseCamera::OnEnable() {
  VehiclePhysics::OnDravikPlayerCollision().Add(
      *this, [this](VehiclePhysics& car, const engine::Collision& c) { OnCollision(car, c); });
}

void ChaseCamera::OnDisable() { VehiclePhysics::OnDravikPlayerCollision().RemoveAll(*this); }

void ChaseCamera::OnCollision(VehiclePhysics& car, const engine::Collision& collision) {
  // Hits on cars other than the followed one are dropped.
  if (&car != target()) return;
  // Hits add up to the 0.4 cap: at 0.04 per m/s, a 5 m/s hit adds 0.2 and one of 10 m/s reaches
  // the cap alone.
  _shake = std::min(0.4F, _shake + glm::length(collision.relativeVelocity) * collisionShake);
}

void ChaseCamera::LateUpdate() { Place(engine::Time::deltaTime(), !_placed); }

void ChaseCamera::Place(float dt, bool snap) {
  VehiclePhysics* car = target();
  // With no car `_placed` stays as it was, so a pending snap waits until there is one.
  if (!car) return;
  const engine::Transform& t = car->transform();
  const Vector3 carPosition = t.position();
  const float carYaw = t.eulerAngles().y + yawAngle;

  float sideways = 0;
  if (car->rigid) sideways = glm::dot(car->rigid->velocity(), t.right());
  // Sliding right at 3 m/s with a multiplier of 2 leans -6 degrees; the default limit of 15 is
  // reached at 7.5 m/s.
  const float tiltTarget = engine::Clamp(-sideways * tiltMultiplier, -tiltMaximum, tiltMaximum);

  if (snap) {
    _yaw = carYaw;
    _height = carPosition.y + height;
    _tilt = tiltTarget;
    _placed = true;
  } else {
    // DeltaAngle takes the short way round, so going from 350 to 10 degrees turns 20 forward
    // rather than 340 back.
    _yaw += engine::DeltaAngle(_yaw, carYaw) * Approach(rotationDamping, dt);
    _height += (carPosition.y + height - _height) * Approach(heightDamping, dt);
    _tilt += (tiltTarget - _tilt) * Approach(rotationDamping, dt);
  }
  _shake *= 1 - Approach(8, dt);

  const engine::Quaternion heading = engine::Euler(0, _yaw, 0);
  Vector3 position = carPosition - heading * engine::kForward * distance;
  position.y = _height;
  position += heading * engine::kRight * offsetX;
  if (_shake > 1e-4F) {
    const float phase = static_cast<float>(engine::Time::time()) * 60;
    position += Vector3(std::sin(phase * 1.7F), std::sin(phase * 2.3F), 0) * _shake;
  }
  // The pitch is the camera's own: the car sits low in the picture and the road ahead stays in view.
  const engine::Quaternion look = engine::Euler(pitchAngle, _yaw, _tilt);
  transform().SetPositionAndRotation(position + Vector3(0, offsetY, 0), look);
}
