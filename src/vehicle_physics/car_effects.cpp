/*
 * Sets up the particle templates by name and stops an emitter after a delay. EnsureRegistered()
 * hands Register() a name and a setup function for each effect, and the function runs when the
 * template is built. Smoke and dust share the settings in Smoke() and differ in colour, size, rate
 * and pull. Emission starts off, so whoever uses an effect must switch it on.
 */
#include "vehicle_physics/car_effects.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"

namespace CarEffects {
namespace {

void Smoke(engine::ParticleSystem& p, engine::Color light, engine::Color dark, float size, float rate) {
  p.emitting = false;
  p.rateOverTime = rate;
  p.rateOverDistance = 0.6F;
  p.startLifetime = {1.2F, 2.4F};
  p.startSpeed = {0.3F, 1.2F};
  p.startSize = {size * 0.5F, size};
  p.startColor = {dark, light};
  p.coneAngle = 60;
  p.shapeRadius = 0.1F;
  p.gravity = {0, 0.25F, 0};  // warm smoke lifts
  p.drag = 0.8F;
  // Billowing: puffs grow and thin out, so the car stays in sight through them.
  p.sizeOverLifetime = engine::AnimationCurve({{0, 0.6F}, {1, 3.2F}});
  // Alpha rises from zero to 0.55 a tenth of the way through a puff's life and then fades out, so
  // puffs neither pop in nor vanish abruptly.
  p.alphaOverLifetime = engine::AnimationCurve({{0, 0.0F}, {0.1F, 0.55F}, {1, 0}});
  p.maxParticles = 160;
}

void Register(const char* name, void (*setup)(engine::ParticleSystem&)) {
  // A template already under this name is kept, so repeated calls change nothing and content can
  // replace a default by registering first.
  if (engine::Templates::Has(name)) return;
  engine::Templates::Register(
      {name, [setup](engine::GameObject& root) { setup(root.AddComponent<engine::ParticleSystem>()); }});
}

}  // namespace

void EnsureRegistered() {
  Register(kContactSparks, [](engine::ParticleSystem& p) {
    p.emitting = false;
    p.rateOverTime = 0;
    p.startLifetime = {0.2F, 0.5F};
    p.startSpeed = {3, 8};
    p.startSize = {0.03F, 0.07F};
    p.startColor = {engine::Color(1, 0.6F, 0.15F), engine::Color(1, 0.95F, 0.6F)};
    p.coneAngle = 70;
    p.gravity = {0, -9.81F, 0};
    p.blend = engine::ParticleBlend::Additive;
    p.maxParticles = 64;
  });
  Register(kTyreSmoke, [](engine::ParticleSystem& p) {
    Smoke(p, engine::Color(0.92F, 0.92F, 0.94F, 0.7F), engine::Color(0.75F, 0.75F, 0.78F, 0.5F), 1.1F, 28);
  });
  Register(kGrassDust, [](engine::ParticleSystem& p) {
    Smoke(p, engine::Color(0.55F, 0.62F, 0.35F, 0.5F), engine::Color(0.35F, 0.42F, 0.2F, 0.4F), 0.8F, 18);
    // Set after Smoke(), which would otherwise overwrite it with its upward pull: dust sinks back
    // to the ground.
    p.gravity = {0, -1.0F, 0};
  });
  Register(kGravelDust, [](engine::ParticleSystem& p) {
    Smoke(p, engine::Color(0.78F, 0.7F, 0.55F, 0.6F), engine::Color(0.6F, 0.52F, 0.4F, 0.45F), 1.0F, 24);
    p.gravity = {0, -0.5F, 0};
  });
}

engine::Routine StopAfter(engine::ParticleSystem* emitter, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  emitter->Stop();
}

}  // namespace CarEffects
