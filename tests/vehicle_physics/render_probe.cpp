/*
 * Measures body damage by comparing current mesh vertices with the saved originals, and counts the
 * spark emitters that are active, with a null emitter counted as not emitting.
 */
#include "render_probe.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "vehicle_physics/vehicle_physics.h"

namespace render_probe {

float LargestDent(VehiclePhysics& car) {
  float largest = 0;
  // Meshes and vertices pair up by index, and both loops stop at the shorter list; with nothing to
  // compare the result is 0.
  for (std::size_t i = 0; i < car.deformableMeshFilters.size() && i < car.originalMeshData.size(); ++i) {
    const auto& now = car.deformableMeshFilters[i]->mesh()->vertices();
    const auto& was = car.originalMeshData[i].meshVerts;
    for (std::size_t k = 0; k < now.size() && k < was.size(); ++k) {
      largest = std::max(largest, glm::length(now[k] - was[k]));
    }
  }
  return largest;
}

bool IsEmitting(const engine::ParticleSystem* emitter) { return emitter && emitter->isEmitting(); }

int EmittingSparks(const VehiclePhysics& car) {
  int n = 0;
  for (const auto& s : car.contactSparkeList) n += IsEmitting(s.get()) ? 1 : 0;
  return n;
}

}  // namespace render_probe
