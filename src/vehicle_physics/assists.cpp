// Driving assists: the steering limiter, counter-steer and drift detection, anti-roll bars, the grounded check, and
// the steering, traction, angular-drag and stability helpers.
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Clamp;
using engine::Clamp01;
using engine::Quaternion;
using engine::Vector3;

namespace {
// An empty list gives 0, which avoids dividing by zero and leaves the limiters that use this mean
// at their full range.
float MeanSidewaysSlip(const std::vector<VehiclePhysicsWheelCollider*>& wheels) {
  if (wheels.empty()) return 0;
  float sum = 0;
  for (const VehiclePhysicsWheelCollider* w : wheels) sum += w->wheelSlipAmountSideways;
  return sum / static_cast<float>(wheels.size());
}
}  // namespace

void VehiclePhysics::SteeringAssistance() {
  if (speed < 5) return;
  if (useSteeringLimiter) {
    // With every tyre sliding flat out (a mean slip of 1 or more) the limit vanishes; the driver keeps the wheel.
    const float a = 1 - MeanSidewaysSlip(allWheelColliders);
    // A mean slip of 0.3 gives a limit of 0.7, so an input of 0.9 becomes 0.7. The test also keeps
    // the lower bound of the clamp below the upper one.
    if (a > 0) _steerInput = Clamp(_steerInput, -a, a);
  }
  CounterSteering();
}

void VehiclePhysics::CounterSteering() {
  if (speed < 5) return;
  const float rearLeft = RearLeftWheelCollider ? RearLeftWheelCollider->wheelSlipAmountSideways : 0;
  const float rearRight = RearRightWheelCollider ? RearRightWheelCollider->wheelSlipAmountSideways : 0;
  // The two rear wheels are averaged: 0.4 and 0.2 give 0.3, which counts as drifting. A missing
  // wheel adds 0 but the sum is still halved, so a single wheel has to exceed 0.5.
  driftingNow = std::fabs((rearLeft + rearRight) * 0.5F) > 0.25F;
  const float rearRightSlip = RearRightWheelCollider ? RearRightWheelCollider->wheelHit.sidewaysSlip : 0;
  // Taken from the right rear wheel's raw contact slip, not from the averaged amounts above: a
  // slip of 0.4 gives 0.3 at speeds over 10.
  currentDriftAngle = speed > 10 ? 0.75F * rearRightSlip : 0;
  counterSteerInput = counterSteeringFactor * currentDriftAngle;
}

void VehiclePhysics::LimitSteering() {
  if (speed < 5) return;
  // The cap at 1 keeps the range at full steering when the product of factor and slip is negative.
  const float a = std::min(1 - counterSteeringFactor * MeanSidewaysSlip(allWheelColliders), 1.0F);
  oldSteeringInput = _steerInput;
  // As in the limiter above: without a positive limit the driver's steering stands.
  const float result = a > 0 ? Clamp(_steerInput, -a, a) : _steerInput;
  steeringDifference = result - oldSteeringInput;
  // The cut is carried a little further, in proportion to the frame time: an input of 0.9 against
  // a limit of 0.7 gives a difference of -0.2, and a 0.02 s frame ends at 0.696.
  _steerInput = result + steeringDifference * engine::Time::deltaTime();
}

void VehiclePhysics::AntiRollBars() {
  VehiclePhysicsWheelCollider* named[] = {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get(),
                                          RearLeftWheelCollider.get(), RearRightWheelCollider.get()};
  if (!rigid) return;
  // The bars work on wheel pairs across and along the car, so one missing wheel skips them all.
  for (VehiclePhysicsWheelCollider* w : named) {
    if (!w) return;
  }
  // Suspension extension as a fraction: 0 is fully compressed, 1 fully extended. A contact 0.45
  // below the collider's origin with radius 0.35 and travel 0.2 gives 0.5. A wheel in the air, or
  // one with no travel to divide by, counts as 1.
  auto travel = [](VehiclePhysicsWheelCollider* w) {
    const WheelCollider& c = w->wheelCollider();
    if (!w->isGrounded || c.suspensionDistance <= 0) return 1.0F;
    const float y = c.transform().InverseTransformPoint(w->wheelHit.point).y;
    return (-y - c.radius) / c.suspensionDistance;
  };
  const float t[4] = {travel(named[0]), travel(named[1]), travel(named[2]), travel(named[3])};
  auto push = [this](VehiclePhysicsWheelCollider* w, float force) {
    if (!w->isGrounded) return;
    const engine::Transform& c = w->wheelCollider().transform();
    rigid->AddForceAtPosition(c.up() * force, c.position());
  };
  // Pushes the more extended wheel's corner down and the other up by the same amount. Extensions
  // of 0.8 and 0.3 at a stiffness of 1000 give -500 at the first and +500 at the second. A wheel
  // off the ground gets no push, but its partner still does.
  auto bar = [&push, &named](int a, int b, float k) {
    push(named[a], -k);
    push(named[b], k);
  };
  bar(0, 1, (t[0] - t[1]) * antiRollFrontHorizontal);
  bar(2, 3, (t[2] - t[3]) * antiRollRearHorizontal);
  bar(0, 2, (t[0] - t[2]) * antiRollVertical);
  bar(1, 3, (t[1] - t[3]) * antiRollVertical);
}

// One wheel in the air is enough to clear the flag, and with it SteerHelper and TractionHelper do
// nothing. An empty wheel list counts as grounded.
void VehiclePhysics::CheckGrounded() {
  bool grounded = true;
  for (const VehiclePhysicsWheelCollider* w : allWheelColliders) grounded = grounded && w->wheelCollider().isGrounded();
  _isGrounded = grounded;
}

void VehiclePhysics::SteerHelper() {
  if (!_isGrounded || !rigid) return;
  // The markers are child objects whose local rotations hold the two headings compared below. The
  // call that creates them stops there, so the assistance starts with the next one.
  if (!steeringDirection || !velocityDirection) {
    auto marker = [this](const char* name, Vector3 local) {
      engine::GameObject& go = engine::CreateGameObject(name);
      go.transform().SetParent(&transform(), false);
      go.transform().SetLocalPosition(local);
      go.transform().SetLocalScale(Vector3(0.1F, 0.1F, 3));
      go.transform().SetLocalRotation(engine::Identity());
      return TransformRef(go.transform());
    };
    if (!steeringDirection) steeringDirection = marker("Steering Direction", Vector3(1, 2, 0));
    if (!velocityDirection) velocityDirection = marker("Velocity Direction", Vector3(-1, 2, 0));
    return;
  }
  // Every wheel needs a usable contact normal; a near-zero one ends the call before any torque or
  // velocity change.
  for (const VehiclePhysicsWheelCollider* w : allWheelColliders) {
    if (glm::dot(w->wheelHit.normal, w->wheelHit.normal) < 1e-10F) return;
  }
  const Vector3 v = transform().InverseTransformDirection(rigid->velocity());
  const float yawRate = transform().InverseTransformDirection(rigid->angularVelocity()).y;
  // Yaw rate in degrees per second, faded out below a forward speed of 1 and reversed when rolling
  // backwards: 0.5 rad/s at a speed of 5 gives about 28.6, and at -5 about -28.6.
  velocityAngle = yawRate * Clamp(v.z, -1.0F, 1.0F) * 57.29578F;

  const Quaternion toward = engine::Euler(0, Clamp(velocityAngle / 3, -45.0F, 45.0F), 0);
  const Quaternion from = velocityDirection->localRotation();
  const float f = Clamp01(20 * FixedStepLength());
  // A quaternion and its negative are the same rotation; choosing the sign nearer to the current
  // one makes the blend take the short way round. With a fixed step of 0.02 s the blend share is
  // 0.4.
  const Quaternion aligned = glm::dot(from, toward) < 0 ? -toward : toward;
  velocityDirection->SetLocalRotation(engine::Normalized(from * (1 - f) + aligned * f));
  const float frontSteer = FrontLeftWheelCollider ? FrontLeftWheelCollider->wheelCollider().steerAngle : 0;
  steeringDirection->SetLocalRotation(engine::Euler(0, frontSteer, 0));

  const Quaternion s = steeringDirection->localRotation();
  const Quaternion vq = velocityDirection->localRotation();
  // Both rotations are pure yaw, so comparing their y parts tells which side of the travel heading
  // the steering points to.
  const float sign = s.y > vq.y ? 1.0F : -1.0F;
  const float dot = std::min(std::fabs(glm::dot(s, vq)), 1.0F);
  // The dot product is the cosine of half the angle between the headings. Values within rounding
  // of 1 are treated as no angle at all.
  const float degrees = dot > 0.999999F ? 0 : 2 * std::acos(dot) * engine::kRad2Deg;
  // Headings 15 degrees apart at a forward speed of 10 and a strength of 1 add 0.15 to the yaw
  // rate. The speed factor removes the torque at standstill and reverses it when rolling
  // backwards. VelocityChange applies this regardless of the body's mass.
  rigid->AddRelativeTorque(
      Vector3(0, steerHelperAngularVelStrength * sign * degrees * Clamp(v.z, -10.0F, 10.0F) / 1000, 0),
      engine::ForceMode::VelocityChange);

  const float yaw = transform().eulerAngles().y;
  // Turns the velocity along with the body: a yaw change of 2 degrees at a strength of 0.5 turns
  // it by 0.5 degrees. The test skips the jump where yaw wraps, such as 359 to 1.
  if (std::fabs(oldRotation - yaw) < 10) {
    const Quaternion turn = engine::AngleAxis((yaw - oldRotation) * steerHelperLinearVelStrength * 0.5F, engine::kUp);
    rigid->SetVelocity(turn * rigid->velocity());
  }
  oldRotation = yaw;
}

void VehiclePhysics::TractionHelper() {
  if (!_isGrounded || !rigid) return;
  const Vector3 up = transform().up();
  Vector3 h = engine::ProjectOnPlane(rigid->velocity(), up);
  const float len = glm::length(h);
  h = len > 1e-5F ? h / len : Vector3(0);
  // Signed angle between the car's forward axis and its travel in the car's own plane; near
  // standstill the zero vector makes it 0. The clamp keeps rounding from pushing the value outside
  // the domain of asin.
  angle = -std::asin(Clamp(glm::dot(up, glm::cross(transform().forward(), h)), -1.0F, 1.0F));
  angularVelo = rigid->angularVelocity().y;
  for (VehiclePhysicsWheelCollider* w : {FrontLeftWheelCollider.get(), FrontRightWheelCollider.get()}) {
    if (!w) continue;
    // Front grip is reduced only while the slide angle and the steer angle have opposite signs: a
    // strength of 0.1 at a yaw rate of 2 gives 0.8. Otherwise it returns to 1.
    w->tractionHelpedSidewaysStiffness =
        angle * w->wheelCollider().steerAngle < 0 ? 1 - Clamp01(tractionHelperStrength * std::fabs(angularVelo)) : 1.0F;
  }
}

void VehiclePhysics::AngularDragHelper() {
  // Drag grows with speed and stays between 0 and 10: a speed of 100 with a strength of 5 gives 5.
  if (rigid) rigid->angularDrag = Clamp01(speed * angularDragHelperStrength / 1000) * 10;
}

void VehiclePhysics::ESPCheck(float /*steering*/) {
  auto slip = [](const engine::Ref<VehiclePhysicsWheelCollider>& w) { return w ? w->wheelHit.sidewaysSlip : 0.0F; };
  // The threshold applies to the signed sum of an axle, not to each wheel: 0.3 and 0.3 make 0.6,
  // while 0.3 and -0.3 cancel out. Both flags can be set at once.
  frontSlip = slip(FrontLeftWheelCollider) + slip(FrontRightWheelCollider);
  rearSlip = slip(RearLeftWheelCollider) + slip(RearRightWheelCollider);
  underSteering = std::fabs(frontSlip) >= ESPThreshold;
  overSteering = std::fabs(rearSlip) >= ESPThreshold;
  ESPAct = underSteering || overSteering;
}
