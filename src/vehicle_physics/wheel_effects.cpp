// What a wheel shows and sounds like: the model on the physics wheel's pose with camber and caster, skid marks, the
// tyre squeal and bump sounds, and the dust of the surface it slides on.
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/application.h"
#include "engine/scene/templates.h"
#include "vehicle_physics/car_effects.h"
#include "vehicle_physics/car_sounds.h"
#include "vehicle_physics/companions/renderer_bounds.h"
#include "vehicle_physics/companions/skidmarks.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

using engine::Clamp01;
using engine::Vector3;

// Makes the looping squeal source on the car and one stopped emitter per ground material.
// Particles later picks emitters by ground index, so the list has to stay parallel to the friction
// table.
void VehiclePhysicsWheelCollider::CreateEffects() {
  VehiclePhysics* car = carController();
  GlobalVehiclePhysicsSettings& settings = Settings();
  engine::GameObject& owner = car ? car->gameObject() : gameObject();
  audioSource =
      NewAudioSource(settings.audioMixer, owner, "Skid Sound AudioSource", 5, 50, 0, audioClip, true, true, false);
  if (audioSource) audioSource->transform().SetPosition(transform().position());

  if (settings.dontUseAnyParticleEffects) return;
  CarEffects::EnsureRegistered();
  for (const GroundMaterialFrictions& entry : GroundMaterials().frictions) {
    engine::ParticleSystem* emitter = nullptr;
    if (!entry.groundParticles.empty() && engine::Templates::Has(entry.groundParticles)) {
      engine::GameObject& go =
          engine::Templates::Instantiate(entry.groundParticles, transform().position(), transform().rotation());
      go.transform().SetParent(&transform(), false);
      go.transform().SetLocalPosition(Vector3(0));
      go.transform().SetLocalRotation(engine::Identity());
      emitter = go.GetComponentInChildren<engine::ParticleSystem>(true);
      if (emitter) emitter->Stop();
    }
    // Added even when null: a surface without dust still takes its slot, or every later surface
    // would show the wrong emitter.
    allWheelParticles.emplace_back(emitter);
  }
}

// Wraps the model in a pivot at the centre of its bounds, turned like this wheel. WheelAlign
// overwrites position and rotation outright, so a mesh with an off-centre origin or a turned
// import would otherwise orbit the hub or stand askew. Both re-parentings keep the world pose, so
// nothing moves on screen.
void VehiclePhysicsWheelCollider::MakePivot() {
  engine::Transform* model = wheelModel.get();
  if (!model) return;
  engine::GameObject& pivot = engine::CreateGameObject("Pivot_" + model->gameObject().name());
  pivot.transform().SetPositionAndRotation(RendererBounds::GetBoundsCenter(*model), transform().rotation());
  pivot.transform().SetParent(model->parent(), true);
  model->SetParent(&pivot.transform(), true);
  wheelModel = pivot.transform();
}

void VehiclePhysicsWheelCollider::Update() {
  VehiclePhysics* car = carController();
  if (car && car->isActiveAndEnabled()) WheelAlign();
}

void VehiclePhysicsWheelCollider::WheelAlign() {
  engine::Transform* model = wheelModel.get();
  if (!model) {
    VehiclePhysics* car = carController();
    engine::Log::Error("{} wheel of the {} is missing wheel model. This wheel is disabled", gameObject().name(),
                       car ? car->gameObject().name() : std::string());
    // Disabling the component keeps the error from being logged again every frame.
    SetEnabled(false);
    return;
  }
  Vector3 position;
  engine::Quaternion rotation;
  wheelCollider().GetWorldPose(position, rotation);
  model->SetPositionAndRotation(position, rotation);
  VehiclePhysics* car = carController();
  const bool damaged = car && car->wheelDamage != VehiclePhysics::WheelDamage::Off;
  // Mirrors the angles between the sides: a camber of 3 turns a right wheel by 3 degrees and a
  // left one by -3. A wheel at x = 0 counts as right.
  const float side = transform().localPosition().x >= 0 ? 1.0F : -1.0F;
  const float t = side * (camber + (damaged ? damagedCamber : 0));
  const float k = side * (caster + (damaged ? damagedCaster : 0));
  // These turns come after the absolute pose set above, so they start afresh each frame and never
  // add up.
  model->RotateAround(model->position(), transform().forward(), t);
  model->RotateAround(model->position(), transform().right(), k);
}

// Takes both slips without sign and eases totalSlip toward their mean. In the air the target is 0,
// so the total fades out instead of dropping at once.
void VehiclePhysicsWheelCollider::MeasureSlips() {
  WheelHit hit;
  if (wheelCollider().GetGroundHit(hit)) {
    wheelSlipAmountForward = std::fabs(hit.forwardSlip);
    wheelSlipAmountSideways = std::fabs(hit.sidewaysSlip);
  } else {
    wheelSlipAmountForward = wheelSlipAmountSideways = 0;
  }
  const float mean = (wheelSlipAmountForward + wheelSlipAmountSideways) / 2;
  // With a 0.02 s step a tenth of the gap closes each time: from 0 toward a mean of 0.5 the total
  // goes to 0.05, then 0.095. The clamp stops steps longer than 0.2 s from overshooting.
  totalSlip += (mean - totalSlip) * Clamp01(5 * engine::Time::fixedDeltaTime());
}

void VehiclePhysicsWheelCollider::SkidMarks() {
  // Comes before the settings check because Audio and Particles also read totalSlip; with marks
  // turned off it must still be updated.
  MeasureSlips();
  if (Settings().dontUseSkidmarks) return;
  engine::Rigidbody* body = rigid();
  const float s = Entry().slip;
  const Vector3 velocity = body ? body->velocity() : Vector3(0);
  // Places the mark two physics steps ahead of the contact: 0.8 m at 20 m/s with a 0.02 s step.
  const Vector3 p = wheelHit.point + 2.0F * velocity * engine::Time::fixedDeltaTime();
  const bool lay = totalSlip > s && glm::length(velocity) > 1 && isGrounded &&
                   glm::dot(wheelHit.normal, wheelHit.normal) >= 1e-10F &&
                   glm::dot(wheelHit.point, wheelHit.point) >= 1e-10F && std::fabs(p.z) > 1 && std::fabs(p.x) > 1 &&
                   glm::dot(p, p) >= 1e-10F;
  if (lay && skidmarksManager) {
    // The strength is the slip beyond the surface's threshold. The returned index is handed back
    // on the next call to continue the strip, and the -1 below ends it.
    lastSkidmark = skidmarksManager->AddSkidMark(p, wheelHit.normal, totalSlip - s, lastSkidmark, groundIndex, width);
  } else {
    lastSkidmark = -1;
  }
}

void VehiclePhysicsWheelCollider::Audio() {
  engine::AudioSource* source = audioSource.get();
  if (!source) return;
  engine::Rigidbody* body = rigid();
  const float carSpeed = body ? glm::length(body->velocity()) : 0;
  const float s = Entry().slip;
  if (totalSlip > s) {
    const auto clip = CarSounds::Find(audioClip);
    if (source->clip != clip) source->clip = clip;
    if (!source->isPlaying()) source->Play();
    if (carSpeed > 1) {
      // A total slip of 0.5 at full audioVolume gives volume 0.5 and pitch 0.9, so harder slides
      // sound louder and lower.
      source->volume = audioVolume * Clamp01(totalSlip);
      source->pitch = 1 - 0.2F * Clamp01(source->volume);
    } else {
      // Below 1 m/s the clip is muted but keeps playing, ready to be heard again once the car
      // moves.
      source->volume = 0;
    }
  } else {
    source->volume = 0;
    if (source->isPlaying()) source->Stop();
  }

  // The rise in suspension load since the previous call. Below 5000 N nothing sounds; from there
  // the value passed on grows from 0, reaching 0.5 at 6500 N and 1 at 8000 N.
  bumpForce = wheelHit.force - oldForce;
  if (bumpForce >= 5000) {
    const GlobalVehiclePhysicsSettings& settings = Settings();
    VehiclePhysics* car = carController();
    engine::GameObject& owner = car ? car->gameObject() : gameObject();
    engine::AudioSource* bump = NewAudioSource(settings.audioMixer, owner, "Bump Sound AudioSource", 5, 50,
                                               (bumpForce - 5000) / 3000, settings.bumpClip, false, true, true);
    if (bump) bump->pitch = engine::Application::Current().random().Range(0.9F, 1.1F);
  }
  // Stored only after the comparison, so each call measures against the one before.
  oldForce = wheelHit.force;
}

void VehiclePhysicsWheelCollider::Particles() {
  if (Settings().dontUseAnyParticleEffects) return;
  const float s = Entry().slip;
  for (std::size_t i = 0; i < allWheelParticles.size(); ++i) {
    engine::ParticleSystem* emitter = allWheelParticles[i].get();
    if (!emitter) continue;
    const bool on = totalSlip > s && static_cast<int>(i) == groundIndex;
    // Acts only on a change of state, so a running emitter is not restarted each step. When the
    // ground index changes, the old surface's emitter stops in the same loop that starts the new
    // one.
    if (on != emitter->isEmitting()) on ? emitter->Play() : emitter->Stop();
  }
}
