/*
 * Moves, ages and spawns particles, and writes them out as camera-facing quads. Simulate does the
 * work of a step: it updates and removes old particles, then spawns new ones by elapsed time and
 * by distance moved, carrying fractions over to the next step. In world space particles keep world
 * positions; otherwise they are stored relative to the object, and bounds and AppendBillboards
 * apply its matrix when they read them.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {
/// At most this many particles come from one frame's distance or time, so a teleport does not flood the system.
constexpr int kMaxSpawnPerFrame = 200;
}  // namespace

// Forgets the old position, so the distance covered while disabled is not filled with particles.
void ParticleSystem::OnEnable() { _hasLastPosition = false; }

void ParticleSystem::Spawn(const Vector3& origin, const Quaternion& rotation) {
  // A full system drops the new particle rather than replacing an old one.
  if (static_cast<int>(_particles.size()) >= maxParticles) return;
  Random& rng = Application::Current().random();
  // A direction within the cone around forward, spread evenly over the cone's cap.
  const float spread = coneAngle * kDeg2Rad;
  // Equal steps of the cosine cover equal areas of a sphere, so drawing the cosine evenly avoids
  // crowding at the axis. For a cone angle of 60 degrees it runs from 0.5 to 1, and half the
  // particles fall within about 41 degrees of forward.
  const float cosMin = std::cos(spread);
  const float cosTheta = rng.Range(cosMin, 1.0F);
  const float sinTheta = std::sqrt(std::max(0.0F, 1 - cosTheta * cosTheta));
  const float phi = rng.Range(0.0F, 2 * kPi);
  const Vector3 localDir{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
  const Vector3 dir = rotation * localDir;

  Particle p;
  Vector3 offset{0};
  if (shapeRadius > 0) {
    offset = Vector3{rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F), rng.Range(-1.0F, 1.0F)} * shapeRadius;
  }
  p.position = origin + offset;
  p.velocity = dir * rng.Range(startSpeed.min, startSpeed.max);
  p.size = rng.Range(startSize.min, startSize.max);
  const float t = rng.Range(0.0F, 1.0F);
  p.color = Lerp(startColor.min, startColor.max, t);
  // The floor keeps the division of age by lifetime in AppendBillboards away from zero.
  p.lifetime = std::max(rng.Range(startLifetime.min, startLifetime.max), 1e-3F);
  p.rotation = rng.Range(0.0F, 360.0F);
  _particles.push_back(p);
}

void ParticleSystem::Emit(int count) {
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  const Vector3 origin = world ? transform().position() : Vector3{0};
  const Quaternion rotation = world ? transform().rotation() : Identity();
  for (int i = 0; i < count; ++i) Spawn(origin, rotation);
}

void ParticleSystem::Simulate(float dt) {
  if (dt < 0 || !std::isfinite(dt)) return;
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  const Vector3 here = transform().position();
  const Quaternion rotation = world ? transform().rotation() : Identity();
  const Vector3 origin = world ? here : Vector3{0};
  // Local particles turn with the object, so gravity is turned the opposite way to keep pulling in
  // its world direction.
  const Vector3 gravityHere = world ? gravity : glm::inverse(transform().rotation()) * gravity;

  // Age and move what is alive.
  const float keep = std::max(0.0F, 1 - drag * dt);
  for (Particle& p : _particles) {
    p.age += dt;
    p.velocity = (p.velocity + gravityHere * dt) * keep;
    p.position += p.velocity * dt;
  }
  // Removal comes before spawning, so the freed places count towards maxParticles in this same
  // step.
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });

  // New particles: by time, and along the path the emitter moved this frame.
  int spawned = 0;
  if (emitting) {
    // At 30 per second and 1/60 s steps the carry grows by 0.5, giving one particle every second
    // step.
    _timeCarry += rateOverTime * dt;
    while (_timeCarry >= 1 && spawned < kMaxSpawnPerFrame) {
      Spawn(origin, rotation);
      _timeCarry -= 1;
      ++spawned;
    }
    // Discards the backlog left by the cap: 1000 due in one step spawns 200, and the other 800
    // shrink to 1.
    _timeCarry = std::min(_timeCarry, 1.0F);
    if (rateOverDistance > 0 && _hasLastPosition) {
      const float moved = glm::length(here - _lastPosition);
      _distanceCarry += rateOverDistance * moved;
      // At 2 per metre, a move of 1.2 m adds 2.4: two particles now, 0.4 carried on.
      const int n = static_cast<int>(_distanceCarry);
      _distanceCarry -= static_cast<float>(n);
      for (int i = 0; i < n && spawned < kMaxSpawnPerFrame; ++i, ++spawned) {
        // Spread along the path so a fast emitter leaves a trail rather than clumps.
        const float f = (static_cast<float>(i) + 0.5F) / static_cast<float>(n);
        const Vector3 at = world ? Lerp(_lastPosition, here, f) : Vector3{0};
        Spawn(at, rotation);
      }
    }
  } else {
    _timeCarry = 0;
    _distanceCarry = 0;
  }
  // Updated even while not emitting, so switching emission on again does not fill the path covered
  // in between.
  _lastPosition = here;
  _hasLastPosition = true;
}

Bounds ParticleSystem::bounds() const {
  if (_particles.empty()) return Bounds{transform().position(), Vector3{0}};
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  const Matrix4 toWorld = world ? Matrix4(1) : transform().localToWorldMatrix();
  Bounds b{Vector3(toWorld * Vector4(_particles.front().position, 1)), Vector3{0}};
  float largest = 0;
  for (const Particle& p : _particles) {
    b.Encapsulate(Vector3(toWorld * Vector4(p.position, 1)));
    largest = std::max(largest, p.size);
  }
  // Particle centres alone would cut off the quads. A corner lies about 0.71 of the size from its
  // centre, so a full size leaves room for rotation.
  b.extents += Vector3{largest};
  return b;
}

void ParticleSystem::AppendBillboards(const Vector3& right, const Vector3& up, std::vector<float>& out) const {
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  const Matrix4 toWorld = world ? Matrix4(1) : transform().localToWorldMatrix();
  // An empty curve counts as a constant factor of 1.
  const bool sizeCurve = sizeOverLifetime.length() > 0, alphaCurve = alphaOverLifetime.length() > 0;
  // Two triangles make 6 vertices of 9 floats each: position, texture coordinates and colour. The
  // data is added after whatever `out` already holds.
  out.reserve(out.size() + _particles.size() * 6 * 9);
  for (const Particle& p : _particles) {
    const float life = Clamp01(p.age / p.lifetime);
    const float half = p.size * (sizeCurve ? sizeOverLifetime.Evaluate(life) : 1.0F) * 0.5F;
    const float alpha = p.color.a * (alphaCurve ? alphaOverLifetime.Evaluate(life) : 1.0F);
    const float angle = p.rotation * kDeg2Rad;
    // Turns both quad axes by the particle's angle within the plane of `right` and `up`, so it
    // spins but still faces the camera.
    const Vector3 r = (right * std::cos(angle) + up * std::sin(angle)) * half;
    const Vector3 u = (up * std::cos(angle) - right * std::sin(angle)) * half;
    const Vector3 c = Vector3(toWorld * Vector4(p.position, 1));
    const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const int i : {0, 1, 2, 0, 2, 3}) {
      out.insert(out.end(), {corners[i].x, corners[i].y, corners[i].z, uvs[i].x, uvs[i].y, p.color.r, p.color.g,
                             p.color.b, alpha});
    }
  }
}

}  // namespace engine
