#pragma once
/// The surface a collider offers: how it grips and how it bounces. Wheels also tell grounds apart by it (by the
/// shared instance or by its name), so colliders hold it by shared pointer and many colliders share one.
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/assets/json_record.h"

namespace engine {

struct PhysicMaterial {
  std::string name;
  float dynamicFriction = 0.6F;  // friction coefficient while sliding
  float staticFriction = 0.6F;   // friction coefficient at rest (the solver grips with one coefficient: dynamic)
  float bounciness = 0;          // share of the approach speed kept after a hit, 0..1

  ZARVO_JSON_FIELDS(PhysicMaterial, name, dynamicFriction, staticFriction, bounciness)
};

using PhysicMaterialPtr = std::shared_ptr<const PhysicMaterial>;

/// The material authored at a resource path ("PhysicMaterials/Asphalt"), the same instance for every caller.
inline PhysicMaterialPtr LoadPhysicMaterial(const std::string& resourcePath) {
  // The asset cache owns it for the run; the pointer only shares its identity.
  return PhysicMaterialPtr(PhysicMaterialPtr(), &Assets::Load<PhysicMaterial>(resourcePath));
}

/// A material made in code with these values.
inline PhysicMaterialPtr MakePhysicMaterial(std::string name, float dynamicFriction = 0.6F, float staticFriction = 0.6F,
                                            float bounciness = 0) {
  auto m = std::make_shared<PhysicMaterial>();
  m->name = std::move(name);
  m->dynamicFriction = dynamicFriction;
  m->staticFriction = staticFriction;
  m->bounciness = bounciness;
  return m;
}

}  // namespace engine
