/*
 * Adds up the damage a car part takes from nearby hits and turns the part into a body of its own
 * once that reaches its strength, after which further hits are ignored.
 */
#include "vehicle_physics/companions/detachable_part.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

void DetachablePart::OnCollision(const engine::Collision& collision) {
  if (_detached || collision.contacts.empty()) return;
  const engine::Vector3 here = transform().position();
  float nearest = reach;
  for (const engine::ContactPoint& c : collision.contacts) nearest = std::min(nearest, glm::length(c.point - here));
  if (nearest >= reach) return;
  // Closeness weighs the hit: with a reach of 1.2, a contact 0.3 away counts 1 - 0.25 = 0.75, so
  // 10 m/s adds 7.5 and the fourth such hit passes a strength of 25.
  _damage += glm::length(collision.relativeVelocity) * (1 - nearest / reach);
  if (_damage >= strength) Detach(collision);
}

void DetachablePart::Detach(const engine::Collision& collision) {
  _detached = true;
  // Looked up before the part leaves its parent, as afterwards the search could no longer find the
  // car.
  engine::Rigidbody* car = GetComponentInParent<engine::Rigidbody>();
  const engine::Vector3 velocity = car ? car->GetPointVelocity(transform().position()) : engine::Vector3(0);
  transform().SetParent(nullptr, true);
  gameObject().SetLayer(0);
  gameObject().AddComponent<engine::BoxCollider>(engine::Vector3(0), size);
  auto& body = gameObject().AddComponent<engine::Rigidbody>();
  body.SetMass(mass);
  // It flies off with the car's motion, knocked away from the hit.
  const engine::Vector3 knock = collision.contacts.front().normal * 2.0F;
  body.SetVelocity(velocity + knock);
}
