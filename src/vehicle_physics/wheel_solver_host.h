#pragma once
/// Sits on a car body and, once per physics step after the components' work and before the solver, casts each of
/// its wheels' rays and solves the wheels together, handing the body one summed impulse.
#include <vector>

#include "engine/scene/component.h"
#include "vehicle_physics/wheel_solver.h"

namespace engine {
class Rigidbody;
}
class WheelCollider;

class WheelSolverHost : public engine::Component {
 public:
  /// The host of the body `wheel` hangs from, made on the body's object when it has none.
  static WheelSolverHost* For(WheelCollider& wheel);

  void Add(WheelCollider& wheel);
  void Remove(WheelCollider& wheel);
  const std::vector<WheelCollider*>& wheels() const { return _wheels; }
  /// The sub-steps the last step was solved in, as the wheels' sub-step setting chose them by the body's speed.
  int lastSubsteps() const { return _lastSubsteps; }

  /// One step for all wheels; the physics world calls it.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void CastRays();
  void ShareSprungMass();

  engine::Ref<engine::Rigidbody> _body;
  std::vector<WheelCollider*> _wheels;
  std::vector<WheelSolverWheel> _solve;  // kept between steps so a steady step allocates nothing
  int _callback = 0;
  int _lastSubsteps = 0;
};
