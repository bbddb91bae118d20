#pragma once
/// A CPU-simulated particle emitter (smoke, dust, sparks), drawn as camera-facing billboards in one batch per
/// system. Particles are emitted over time and over distance travelled, or in bursts with Emit(n).
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/curve.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Material;

enum class ParticleSimulationSpace { Local, World };
enum class ParticleBlend { Alpha, Additive };

/// A value picked uniformly between two bounds for each new particle.
struct FloatRange {
  float min = 0, max = 0;
};
struct ColorRange {
  Color min{1, 1, 1, 1}, max{1, 1, 1, 1};
};

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vector3 position{0};  // in the simulation space, m
    Vector3 velocity{0};  // m/s
    float size = 1;       // start size, m
    Color color;          // start colour
    float age = 0;        // s
    float lifetime = 1;   // s
    float rotation = 0;   // degrees about the view axis
  };

  bool emitting = true;
  bool looping = true;
  float rateOverTime = 10;            // particles per second while emitting
  float rateOverDistance = 0;         // particles per metre the emitter moves while emitting
  FloatRange startLifetime{1, 1.5F};  // s
  FloatRange startSpeed{1, 2};        // m/s, along the emitter's forward within the cone
  FloatRange startSize{0.5F, 1};      // m
  ColorRange startColor;
  float coneAngle = 25;              // degrees of spread around forward
  float shapeRadius = 0;             // m: particles start within this radius of the emitter
  Vector3 gravity{0, 0, 0};          // m/s² in world axes
  float drag = 0;                    // velocity lost per second, fraction
  AnimationCurve sizeOverLifetime;   // multiplier by age fraction 0..1; empty means 1
  AnimationCurve alphaOverLifetime;  // multiplier by age fraction 0..1; empty means 1
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::World;
  ParticleBlend blend = ParticleBlend::Alpha;
  int maxParticles = 500;
  /// Optional; a default soft particle material of the blend mode is used when none is given.
  std::shared_ptr<Material> material;

  /// Starts emitting (again).
  void Play() { emitting = true; }
  /// Stops emitting; the living particles finish their lives.
  void Stop() { emitting = false; }
  void Clear() { _particles.clear(); }
  /// Emits `count` particles at once.
  void Emit(int count);
  bool isEmitting() const { return emitting; }
  bool isAlive() const { return emitting || !_particles.empty(); }
  int particleCount() const { return static_cast<int>(_particles.size()); }
  const std::vector<Particle>& particles() const { return _particles; }

  /// Advances the particles by `dt` seconds; the renderer calls this once a frame with the frame time.
  void Simulate(float dt);
  /// World box of the living particles.
  Bounds bounds() const;
  /// Appends two world-space triangles a particle facing the viewer whose axes are `right` and `up`: nine floats a
  /// corner, position (3), uv (2), colour (4), with size and alpha over the particle's life applied.
  void AppendBillboards(const Vector3& right, const Vector3& up, std::vector<float>& out) const;

 protected:
  void OnEnable() override;

 private:
  void Spawn(const Vector3& origin, const Quaternion& rotation);
  std::vector<Particle> _particles;
  float _timeCarry = 0;
  float _distanceCarry = 0;
  Vector3 _lastPosition{0};
  bool _hasLastPosition = false;
};

}  // namespace engine
