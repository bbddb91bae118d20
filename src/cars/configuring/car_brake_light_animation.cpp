/*
 * Drives the emission colour of one of a renderer's materials from the car's brake input. Start
 * picks the material and turns it dark; LateUpdate then eases a stored intensity towards its
 * target each frame and writes it. Without a valid material, LateUpdate does nothing.
 */
#include "cars/configuring/car_brake_light_animation.h"

#include "engine//core/globals.h"
#include "engine/math/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Car::Management {
namespace {
struct EmissionId {
  int id = engine::Shader::PropertyToID("_EmissionColor");
};
}  // namespace

int CarBrakeLightAnimation::EmissionColorID() { return engine::Globals::Get<EmissionId>().id; }

void CarBrakeLightAnimation::Start() {
  if (!meshRenderer || materialOrderNumber < 0) return;
  const auto& materials = meshRenderer->materials();
  if (static_cast<std::size_t>(materialOrderNumber) >= materials.size()) return;
  brakeLightsMaterial = materials[materialOrderNumber].get();
  brakeLightsMaterial->EnableKeyword("_EMISSION");
  brakeLightsMaterial->SetColor(EmissionColorID(), engine::Color(0, 0, 0, 0));
}

void CarBrakeLightAnimation::LateUpdate() {
  if (!brakeLightsMaterial || !carPhysics) return;
  // At 25 per second, a 0.02 s frame gives k = 0.5, so the glow goes from 0 to 5 and then 7.5 of
  // 10. From 0.04 s on k is held at 1, which lands on the target without overshooting.
  const float k = engine::Clamp01(engine::Time::deltaTime() * timeFactor);
  float& e = _tempEmission;
  if (carPhysics->CurrentBrakeInput() > 0) {
    e += (maxEmissionIntensity - e) * k;
  } else if (e > kDark) {
    e += (0 - e) * k;
  } else {
    // The material keeps the last small value written, at most kDark.
    return;
  }
  brakeLightsMaterial->SetColor(EmissionColorID(), engine::Color(e, e, e, e));
}

}  // namespace Car::Management
