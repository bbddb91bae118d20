/*
 * Scalar, angle, rotation and colour helpers, with angles in degrees at the interface. The angle
 * functions rest on Repeat and DeltaAngle, which pick the short way round. The SmoothDamp family
 * keeps no state of its own: the caller holds the velocity and passes it back at the next step.
 */
#include "engine/math/math.h"

#include <cstdio>
#include <cstring>

namespace engine {

// Using floor makes negative input wrap upwards: Repeat(-30, 360) is 330. The clamp catches
// rounding at the ends; length must not be zero.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0F, length); }

// The result lies above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is 340 - 360 =
// -20.
float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0F);
  if (delta > 180.0F) delta -= 360.0F;
  return delta;
}

// Not wrapped: going from 350 to 10 ends at 370.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2.0F / smoothTime;
  const float x = omega * deltaTime;
  // A polynomial approximation of e^-x, the decay of a critically damped spring.
  const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  float change = current - target;
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to maxSpeed * smoothTime is what limits the speed.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the target; it then stops there with zero velocity.
  if ((originalTarget - current > 0.0F) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0 ? (output - originalTarget) / deltaTime : 0.0F;
  }
  return output;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed) {
  smoothTime = std::max(0.0001F, smoothTime);
  const float omega = 2.0F / smoothTime;
  const float x = omega * deltaTime;
  const float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  // Clamped by length, not per axis, so the direction of travel is kept.
  Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 goal = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  Vector3 output = goal + (change + temp) * exp;
  if (glm::dot(target - current, output - target) > 0.0F) {
    output = target;
    velocity = Vector3(0);
  }
  return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Moves the target to the equivalent angle nearest current, so the damping never takes the long
  // way.
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const float len = glm::length(axis);
  if (len < 1e-9F) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Euler(float pitchX, float yawY, float rollZ) {
  // Applied roll, then pitch, then yaw: q = yaw * pitch * roll.
  return AngleAxis(yawY, kUp) * AngleAxis(pitchX, kRight) * AngleAxis(rollZ, kForward);
}

Vector3 EulerAngles(const Quaternion& qIn) {
  const Quaternion q = Normalized(qIn);
  // Inverse of yaw(y) * pitch(x) * roll(z).
  const float sinPitch = Clamp(2.0F * (q.w * q.x - q.y * q.z), -1.0F, 1.0F);
  float pitch;
  float yaw;
  float roll;
  // Near straight up or down, yaw and roll turn about the same axis. Only their combination can be
  // recovered, so yaw takes it all and roll is 0.
  if (std::fabs(sinPitch) > 0.9999F) {
    pitch = std::copysign(kPi / 2, sinPitch);
    yaw = std::atan2(-2.0F * (q.x * q.z - q.w * q.y), 1.0F - 2.0F * (q.y * q.y + q.z * q.z));
    roll = 0;
  } else {
    pitch = std::asin(sinPitch);
    yaw = std::atan2(2.0F * (q.x * q.z + q.w * q.y), 1.0F - 2.0F * (q.x * q.x + q.y * q.y));
    roll = std::atan2(2.0F * (q.x * q.y + q.w * q.z), 1.0F - 2.0F * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) { return Repeat(rad * kRad2Deg, 360.0F); };
  return {wrap(pitch), wrap(yaw), wrap(roll)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float len = glm::length(forward);
  if (len < 1e-9F) return Identity();
  const Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  // When forward is parallel to up the cross product vanishes, so another axis that cannot be
  // parallel stands in.
  if (glm::length(r) < 1e-6F) r = glm::cross(std::fabs(f.y) < 0.9F ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return Normalized(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, hence the absolute value.
  const float d = std::fabs(glm::dot(Normalized(a), Normalized(b)));
  return d > 0.999999F ? 0.0F : 2.0F * std::acos(std::min(d, 1.0F)) * kRad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return glm::slerp(a, b, Clamp01(t)); }

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  // Angle returns exactly 0 below about 0.16 degrees, which also keeps the division from dividing
  // by zero.
  if (angle == 0.0F) return to;
  return glm::slerp(from, to, std::min(1.0F, maxDegrees / angle));
}

float Angle(const Vector3& a, const Vector3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15F) return 0.0F;
  // Rounding can push the quotient just past 1, where acos gives NaN.
  return std::acos(Clamp(glm::dot(a, b) / denom, -1.0F, 1.0F)) * kRad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float unsignedAngle = Angle(from, to);
  const float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0F : 1.0F;
  return unsignedAngle * sign;
}

// Malformed text gives opaque white. Lengths are checked first because sscanf would accept shorter
// fields.
Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return {1, 1, 1, 1};
  const std::size_t len = std::strlen(hex + 1);
  unsigned r = 0, g = 0, b = 0, a = 255;
  if (len == 6 && std::sscanf(hex + 1, "%02x%02x%02x", &r, &g, &b) == 3) return {r / 255.F, g / 255.F, b / 255.F, 1};
  if (len == 8 && std::sscanf(hex + 1, "%02x%02x%02x%02x", &r, &g, &b, &a) == 4)
    return {r / 255.F, g / 255.F, b / 255.F, a / 255.F};
  return {1, 1, 1, 1};
}

Color Lerp(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
