#pragma once
/// The particle effects cars use, as templates by name: contact sparks, tyre smoke, grass and gravel dust.
/// Content names them; the car registers the defaults here the first time it needs one.
#include "engine/core/routine.h"

namespace engine {
class ParticleSystem;
}

namespace CarEffects {
inline constexpr const char* kContactSparks = "VehiclePhysics/ContactSparks";
inline constexpr const char* kTyreSmoke = "VehiclePhysics/TyreSmoke";
inline constexpr const char* kGrassDust = "VehiclePhysics/GrassDust";
inline constexpr const char* kGravelDust = "VehiclePhysics/GravelDust";

/// Registers the templates above unless they are registered already.
void EnsureRegistered();
/// Stops an emitter after a burst (its particles live on).
engine::Routine StopAfter(engine::ParticleSystem* emitter, float seconds);
}  // namespace CarEffects
