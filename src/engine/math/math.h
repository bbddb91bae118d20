#pragma once
/// Vectors, quaternions and the small numeric helpers the game leans on. Axes: x right, y up, z forward
/// (left-handed); positive yaw turns right. Euler angles are degrees, applied roll (z), pitch (x), then yaw (y).
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846F;
inline constexpr float kDeg2Rad = kPi / 180.0F;
inline constexpr float kRad2Deg = 180.0F / kPi;

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

/// lo when v < lo, else hi when v > hi, else v: the lower bound is tested first.
template <class T>
constexpr T Clamp(T v, T lo, T hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
constexpr float Clamp01(float v) { return Clamp(v, 0.0F, 1.0F); }

/// A blend whose factor is clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Clamp01(t); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0F : Clamp01((v - a) / (b - a)); }

/// Moves v toward target by at most maxDelta.
inline float MoveTowards(float v, float target, float maxDelta) {
  if (std::fabs(target - v) <= maxDelta) return target;
  return v + (target > v ? maxDelta : -maxDelta);
}

/// The shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
/// t wrapped into [0, length).
float Repeat(float t, float length);

/// A critically damped spring toward target; `velocity` carries between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// Rotation from Euler degrees: roll about z, then pitch about x, then yaw about y.
Quaternion Euler(float pitchX, float yawY, float rollZ);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Euler degrees of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);
/// The rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
/// Rotates from `from` toward `to` by at most maxDegrees.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// Angle between two rotations in degrees.
float Angle(const Quaternion& a, const Quaternion& b);
/// Angle between two vectors in degrees.
float Angle(const Vector3& a, const Vector3& b);
/// The signed angle from `from` to `to` about `axis`, in degrees.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

inline Quaternion Identity() { return Quaternion(1, 0, 0, 0); }
/// A quaternion of all zeros is no rotation: taken as identity.
inline Quaternion Normalized(const Quaternion& q) {
  const float len = glm::length(q);
  return len > 1e-6F && std::isfinite(len) ? q / len : Identity();
}
inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  const float n2 = glm::dot(normal, normal);
  return n2 < 1e-12F ? v : v - normal * (glm::dot(v, normal) / n2);
}
inline Vector3 ClampMagnitude(const Vector3& v, float max) {
  const float len = glm::length(v);
  return len > max && len > 0 ? v * (max / len) : v;
}
inline bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

/// An RGBA colour, each channel 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// From "#RRGGBB" or "#RRGGBBAA"; white when the text does not parse.
  static Color FromHex(const char* hex);
  Vector4 ToVector() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};
Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
