#pragma once
/// Solves all wheels of one body together for one physics step: suspension, wheel spin, brakes and tyre grip, in
/// sub-steps on a private copy of the body's velocities. The caller hands the summed impulse to the rigid body, so the
/// solver never fights the physics engine's own integration.
#include <span>

#include "engine/math/math.h"
#include "vehicle_physics/friction_curve.h"

/// The body as the wheels see it during one step. Velocities are a copy that the solver advances.
struct WheelSolverBody {
  engine::Vector3 velocity{0};            // m/s
  engine::Vector3 angularVelocity{0};     // rad/s, world axes
  engine::Vector3 centerOfMass{0};        // world
  float inverseMass = 0;                  // 1/kg
  glm::mat3 inverseInertia{0};            // world axes
  engine::Vector3 gravity{0, -9.81F, 0};  // m/s²
  engine::Vector3 pendingForce{0};        // N, added by others this step
  engine::Vector3 pendingTorque{0};       // N·m
};

/// One wheel: what its ray found, its set-up, its spin state, and what the solve measured.
struct WheelSolverWheel {
  // Contact, from this step's ray cast.
  bool grounded = false;
  engine::Vector3 point{0};  // contact point, world
  engine::Vector3 normal{0, 1, 0};
  engine::Vector3 forward{0, 0, 1};  // steered wheel heading, world, in the contact plane
  engine::Vector3 right{1, 0, 0};
  float length = 0;  // m from full compression; advanced by the solve
  // Set-up.
  float travel = 0.2F;       // m
  float rest = 0.1F;         // m: length where the spring carries the sprung mass
  float spring = 50000;      // N/m
  float damper = 2500;       // N·s/m
  float sprungMass = 300;    // kg
  float radius = 0.33F;      // m
  float inertia = 1;         // kg·m²
  float dampingRate = 0.5F;  // N·m·s
  float motorTorque = 0;     // N·m
  float brakeTorque = 0;     // N·m
  WheelFrictionCurve forwardFriction;
  WheelFrictionCurve sidewaysFriction;
  // Carried between steps.
  float angularVelocity = 0;  // rad/s, positive rolling forward
  // Measured in the last sub-step.
  float load = 0;          // N
  float forwardSlip = 0;   // positive in wheelspin, negative under braking
  float sidewaysSlip = 0;  // radians, negative when sliding to the left

  // Working values of one sub-step.
  float brakeImpulse = 0, forwardImpulse = 0, sidewaysImpulse = 0;
  float forwardLimit = 0, sidewaysLimit = 0;
};

struct WheelSolverResult {
  engine::Vector3 linearImpulse{0};   // N·s, to apply at the centre of mass
  engine::Vector3 angularImpulse{0};  // N·m·s, world axes
};

inline constexpr int kWheelSubsteps = 5;

/// Advances `body` and `wheels` by `dt` in `substeps` sub-steps and returns the impulse the wheels gave the body.
WheelSolverResult SolveWheels(WheelSolverBody& body, std::span<WheelSolverWheel> wheels, float dt,
                              int substeps = kWheelSubsteps);
