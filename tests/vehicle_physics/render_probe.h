#pragma once
// Looks into drawn things (meshes, emitters) from tests that also use the physics world's headers.
namespace engine {
class ParticleSystem;
}
class VehiclePhysics;

namespace render_probe {
/// The largest distance a body vertex has moved from its undamaged place, m.
float LargestDent(VehiclePhysics& car);
bool IsEmitting(const engine::ParticleSystem* emitter);
/// How many of the car's spark emitters are emitting now.
int EmittingSparks(const VehiclePhysics& car);
}  // namespace render_probe
