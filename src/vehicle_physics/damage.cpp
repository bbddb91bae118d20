// Body damage: the player-collision event, contact sparks, dents in the body meshes, knocked wheels, loose parts,
// crash sounds, and the repair pass that undoes them.
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/scene/application.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/car_effects.h"
#include "vehicle_physics/companions/detachable_part.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

using engine::Clamp01;
using engine::Vector3;

// Gathers what OnCollisionEnter works on: the meshes to dent with a copy of their vertices, a pool
// of sparks, and the detachable parts. A deformableMeshFilters list that is already filled is kept
// as it is; only an empty one triggers the search.
void VehiclePhysics::InitDamage() {
  if (deformableMeshFilters.empty()) {
    const TransformRef wheels[] = {FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                                   RearRightWheelTransform};
    for (engine::MeshFilter* filter : GetComponentsInChildren<engine::MeshFilter>(true)) {
      engine::Mesh* mesh = filter->mesh();
      if (!mesh || !mesh->isReadable) {
        engine::Log::Error(
            "Not deformable mesh detected. Mesh of the {} isReadable is false; Read/Write must be "
            "enabled in import settings for this model!",
            filter->gameObject().name());
        continue;
      }
      bool underWheel = false;
      // Meshes under one of the four wheel transforms are left out, so the wheels keep their shape
      // while the body dents.
      for (const TransformRef& w : wheels) underWheel = underWheel || (w && filter->transform().IsChildOf(*w.get()));
      if (!underWheel) deformableMeshFilters.emplace_back(filter);
    }
  }
  LoadOriginalMeshData();
  const std::string spark = contactSparkle();
  if (!spark.empty() && maximumContactSparkle > 0) {
    CarEffects::EnsureRegistered();
    if (engine::Templates::Has(spark)) {
      for (int i = 0; i < maximumContactSparkle; ++i) {
        engine::GameObject& go = engine::Templates::Instantiate(spark, transform().position(), engine::Identity());
        go.transform().SetParent(&allContactParticles->transform(), true);
        if (auto* ps = go.GetComponentInChildren<engine::ParticleSystem>(true)) {
          // Sparks wait stopped in the pool until CollisionParticles finds one that is not alive.
          ps->Stop();
          contactSparkeList.emplace_back(ps);
        }
      }
    }
  }
  detachableParts.clear();
  for (DetachablePart* part : GetComponentsInChildren<DetachablePart>(true)) detachableParts.emplace_back(part);
}

void VehiclePhysics::LoadOriginalMeshData() {
  originalMeshData.clear();
  for (const auto& filter : deformableMeshFilters) {
    originalMeshVerts verts;
    if (filter && filter->mesh()) verts.meshVerts = filter->mesh()->vertices();
    // An entry is pushed even when the filter or its mesh is null, because entry i must describe
    // filter i; skipping one would pair every later mesh with the wrong rest shape.
    originalMeshData.push_back(std::move(verts));
  }
}

// Applies minimumCollisionForce twice: first to the whole relative velocity, then to the part that
// drives into the surface. The player event needs only the first test and comes before the
// useDamage and layer checks, so it is raised even when damage is off.
void VehiclePhysics::OnCollisionEnter(const engine::Collision& collision) {
  const Vector3 v = collision.relativeVelocity;
  if (collision.contacts.empty() || glm::length(v) < minimumCollisionForce) return;
  if (OnDravikPlayerCollision().Count() > 0 && VehiclePhysicsSceneManager::activePlayerVehicle() == this) {
    OnDravikPlayerCollision().Raise(*this, collision);
  }
  // The range check keeps the shift defined: layer 3 gives the bit 8, while a layer outside 0 to
  // 31 gives 0 and so never passes the filter.
  const std::uint32_t layerBit = collision.layer >= 0 && collision.layer < 32 ? 1U << collision.layer : 0U;
  if (!useDamage || (damageFilter & layerBit) == 0) return;

  const engine::ContactPoint& c0 = collision.contacts.front();
  CollisionParticles(c0.point);

  const Vector3 up = transform().up();
  // The factor is 0 when the normal lies along the car's up axis, so landing flat on the road
  // dents nothing, and 1 against an upright wall.
  const Vector3 w = v * (1 - std::fabs(glm::dot(up, c0.normal)));
  const float wLength = glm::length(w);
  const float cos = wLength > 1e-5F ? std::fabs(glm::dot(c0.normal, w / wLength)) : 0;
  // Only the share of w along the normal counts: a w of length 10 at 60 degrees to the normal has
  // cos 0.5 and impact 5. The fabs above makes the sign of the normal irrelevant.
  const float impact = wLength * cos;
  if (impact < minimumCollisionForce) return;

  // Repair returns early while this is true, so a fresh dent has to clear it.
  repaired = false;
  localVector = transform().InverseTransformDirection(w) * (damageMultiplier / 50);
  if (originalMeshData.empty()) LoadOriginalMeshData();
  for (std::size_t i = 0; i < deformableMeshFilters.size() && i < originalMeshData.size(); ++i) {
    if (engine::MeshFilter* filter = deformableMeshFilters[i].get()) {
      DeformMesh(*filter, originalMeshData[i], collision, cos, filter->transform());
    }
  }

  if (wheelDamage != WheelDamage::Off) {
    engine::Random& random = engine::Application::Current().random();
    for (VehiclePhysicsWheelCollider* wheel : allWheelColliders) {
      if (glm::length(wheel->transform().InverseTransformPoint(c0.point)) > wheelDamageRadius) continue;
      // Offsets add up over successive hits, each with a random sign and a size that grows with
      // the impact, until Repair eases them back.
      wheel->damagedToe += random.Range(-impact, impact) * wheelDamageMultiplier;
      wheel->damagedCamber += random.Range(-impact, impact) * wheelDamageMultiplier;
      wheel->damagedCaster += random.Range(-impact, impact) * wheelDamageMultiplier;
    }
  }

  for (const auto& part : detachableParts) {
    if (part) part->OnCollision(collision);
  }

  CrashSound(collision);
}

void VehiclePhysics::CollisionParticles(Vector3 contactPoint) {
  // Takes the first idle spark. When all are still alive the hit shows none, which bounds the
  // effect to the size of the pool.
  for (const auto& ref : contactSparkeList) {
    engine::ParticleSystem* ps = ref.get();
    if (!ps || ps->isAlive()) continue;
    ps->transform().SetPosition(contactPoint);
    ps->Play();
    ps->Emit(24);
    ps->StartRoutine(CarEffects::StopAfter(ps, 0.15F));
    return;
  }
}

// Pushes the vertices within damageRadius of each contact along localVector, which
// OnCollisionEnter must set first. The push fades linearly with distance: with a radius of 0.5, a
// vertex 0.2 away gets 60 percent of it, times cos. Contacts are handled in turn on the vertices
// already moved, so their dents add up.
void VehiclePhysics::DeformMesh(engine::MeshFilter& filter, const originalMeshVerts& originalMesh,
                                const engine::Collision& collision, float cos, engine::Transform& meshTransform) {
  engine::Mesh* mesh = filter.mesh();
  if (!mesh) return;
  std::vector<Vector3> vertices = mesh->vertices();
  for (const engine::ContactPoint& contact : collision.contacts) {
    const Vector3 p = meshTransform.InverseTransformPoint(contact.point);
    for (std::size_t k = 0; k < vertices.size(); ++k) {
      Vector3& x = vertices[k];
      const float d = glm::length(p - x);
      if (d >= damageRadius) continue;
      const Vector3 base = localVector * ((damageRadius - d) / damageRadius) * cos;
      // The noise comes from the vertex position rather than a random generator, so vertices that
      // share a position move alike and the surface does not split at seams.
      Vector3 noise(std::sin(1000 * x.y), std::sin(1000 * x.z), std::sin(100 * x.x));
      const float n = glm::length(noise);
      noise = n > 1e-5F ? noise / n : Vector3(0);
      x += rot * (base + noise * (randomizeVertices / 500));
      if (maximumDamage > 0 && k < originalMesh.meshVerts.size()) {
        const Vector3 origin = originalMesh.meshVerts[k];
        const Vector3 offset = x - origin;
        const float len = glm::length(offset);
        // The limit is measured from the rest shape, not from the previous dent, so repeated hits
        // cannot carry a vertex further than maximumDamage. A maximumDamage of 0 or less turns the
        // limit off.
        if (len > maximumDamage) x = origin + offset / len * maximumDamage;
      }
    }
  }
  mesh->SetVertices(std::move(vertices));
  mesh->RecalculateNormals();
  mesh->RecalculateBounds();
}

// Does one step of the repair per call, so it must be called repeatedly. It assumes success, lets
// any vertex or wheel that is still off reset repaired to false, and drops the repairNow request
// once nothing is left to do.
void VehiclePhysics::Repair() {
  if (!repairNow || repaired) return;
  const float dt = engine::Time::deltaTime();
  repaired = true;
  if (originalMeshData.empty()) LoadOriginalMeshData();
  for (std::size_t i = 0; i < deformableMeshFilters.size() && i < originalMeshData.size(); ++i) {
    engine::MeshFilter* filter = deformableMeshFilters[i].get();
    engine::Mesh* mesh = filter ? filter->mesh() : nullptr;
    if (!mesh) continue;
    std::vector<Vector3> vertices = mesh->vertices();
    const auto& original = originalMeshData[i].meshVerts;
    for (std::size_t k = 0; k < vertices.size() && k < original.size(); ++k) {
      // Closes a share of the remaining gap, 4 percent at a dt of 0.02, so the steps shrink and
      // the vertex only approaches its origin. That is why the test below accepts a small distance
      // instead of waiting for zero.
      vertices[k] += (original[k] - vertices[k]) * (2 * dt);
      if (glm::length(original[k] - vertices[k]) >= minimumVertDistanceForDamagedMesh) repaired = false;
    }
    mesh->SetVertices(std::move(vertices));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
  }
  for (VehiclePhysicsWheelCollider* wheel : allWheelColliders) {
    const float f = Clamp01(2 * dt);
    wheel->damagedCamber -= wheel->damagedCamber * f;
    wheel->damagedCaster -= wheel->damagedCaster * f;
    wheel->damagedToe -= wheel->damagedToe * f;
    if (std::fabs(wheel->damagedCamber) > 0.05F || std::fabs(wheel->damagedCaster) > 0.05F ||
        std::fabs(wheel->damagedToe) > 0.05F) {
      repaired = false;
    } else {
      // Once all three angles are within 0.05 they are set to exactly 0, so no slight misalignment
      // stays behind; a single larger one keeps all three easing.
      wheel->damagedCamber = wheel->damagedCaster = wheel->damagedToe = 0;
    }
  }
  if (repaired) repairNow = false;
}
