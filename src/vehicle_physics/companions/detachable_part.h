#pragma once
/// A body part (bumper, mirror, spoiler) that hangs on through small knocks, loosens as hits add up, and falls off
/// the car as a loose body once it has taken `strength` of impact speed near it.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
struct Collision;
}

class DetachablePart : public engine::Component {
 public:
  float strength = 25;                     // m/s of accumulated impact it survives
  float reach = 1.2F;                      // m: hits farther from the part do not touch it
  float mass = 8;                          // kg once loose
  engine::Vector3 size{0.6F, 0.2F, 0.2F};  // m: its loose collision box

  /// Takes a hit on the car; the part detaches when its damage reaches its strength.
  void OnCollision(const engine::Collision& collision);
  bool detached() const { return _detached; }
  float damage() const { return _damage; }

 private:
  void Detach(const engine::Collision& collision);

  float _damage = 0;
  bool _detached = false;
};
