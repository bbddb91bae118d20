/*
 * Applies the selected driving preset to a car, builds positioned sound players for it, and
 * creates wheel colliders from its wheel models. The preset path reads the shared settings and
 * writes straight into the car's fields and its rigid body, with tuned numbers clamped rather than
 * replaced. The sound overloads all lead to one private factory, and the two filter functions then
 * adjust a source it returned. Collider building turns the car to a neutral rotation for the
 * duration of the work, and it ends by filling the car's collider slots in a fixed wheel order.
 */
#include "vehicle_physics/vehicle_physics_base.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/car_sounds.h"
#include "vehicle_physics/companions/renderer_bounds.h"
#include "vehicle_physics/self_destruct.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Vector3;

// --- Presets ---

float VehiclePhysicsBase::GetClampedValue(float target, engine::Vector2 range) const {
  return engine::Clamp(target, range.x, range.y);
}

// Switches and thresholds are copied from the preset, while values the car tunes for itself are
// only pulled into the preset's range. With a range of 10 to 35, a steering angle of 28 stays 28
// and one of 50 becomes 35. The clamp starts from the car's current value, so a figure narrowed by
// one preset stays narrowed when a wider preset follows.
void VehiclePhysicsBase::SetBehavior(VehiclePhysics& car) {
  GlobalVehiclePhysicsSettings* settings = GlobalVehiclePhysicsSettings::Instance();
  const VehiclePhysicsConfig* p = settings ? settings->SelectedVehiclePhysicsConfig() : nullptr;
  // Null covers unreadable settings, the override being off and an index outside the list; the car
  // then keeps all its own values.
  if (!p) return;
  car.ABS = p->ABS;
  car.ABSThreshold = p->ABSThreshold;
  car.TCS = p->TCS;
  car.TCSStrength = p->TCSStrength;
  car.ESP = p->ESP;
  car.ESPThreshold = p->ESPThreshold;
  car.ESPStrength = p->ESPStrength;
  car.steeringHelper = p->steeringHelper;
  car.steerHelperLinearVelStrength =
      GetClampedValue(car.steerHelperLinearVelStrength, p->steerHelperLinearVelStrengthRange);
  car.steerHelperAngularVelStrength =
      GetClampedValue(car.steerHelperAngularVelStrength, p->steerHelperAngularVelStrengthRange);
  car.tractionHelper = p->tractionHelper;
  car.tractionHelperStrength = GetClampedValue(car.tractionHelperStrength, p->tractionHelperStrengthRange);
  car.angularDragHelper = p->angularDragHelper;
  car.angularDragHelperStrength = GetClampedValue(car.angularDragHelperStrength, p->angularDragHelperStrengthRange);
  car.maxSteerAngle = GetClampedValue(car.maxSteerAngle, p->maxSteerAngleRange);
  car.useCounterSteering = p->counterSteering;
  car.counterSteeringFactor = GetClampedValue(car.counterSteeringFactor, p->counterSteeringRange);
  car.highspeedsteerAngle = GetClampedValue(car.highspeedsteerAngle, p->highSpeedSteerAngleRange);
  car.highspeedsteerAngleAtspeed = GetClampedValue(car.highspeedsteerAngleAtspeed, p->highSpeedSteerAngleAtSpeedRange);
  car.useSteeringLimiter = p->limitSteering;
  // A preset can turn relative braking on but does not turn it off: without the flag, the car's
  // own switch and force stay as they were.
  if (p->useRelativeBrakeForce) {
    car.useRelativeBrakeForce = true;
    car.relativeBrakeForce = p->relativeBrakeForce;
  }
  car.wheelTorqueFactor = p->wheelTorqueFactor;
  // Drag belongs to the rigid body, so it is skipped for a car without one, and each drag value is
  // replaced only when its own override flag is set.
  if (car.rigid) {
    if (p->overrideRigidbodyDrag) car.rigid->drag = p->rigidbodyDrag;
    if (p->overrideRigidbodyAngularDrag) car.rigid->angularDrag = p->rigidbodyAngularDrag;
  }
}

// --- Sounds ---

namespace {
// Matching is exact and case-sensitive; a name outside the four listed goes to the Effects group.
engine::AudioMixerGroup GroupNamed(const std::string& name) {
  if (name == "Music") return engine::AudioMixerGroup::Music;
  if (name == "Engine") return engine::AudioMixerGroup::Engine;
  if (name == "Ui") return engine::AudioMixerGroup::Ui;
  if (name == "Master") return engine::AudioMixerGroup::Master;
  return engine::AudioMixerGroup::Effects;
}

// Shared body of the four public overloads. A null audioMixer or localPosition means the caller
// gave none, which is why both come in as pointers. The returned pointer refers to a component on
// the new sound object, so it must not be used once that object is destroyed.
engine::AudioSource* MakeSource(const std::string* audioMixer, engine::GameObject& go, const Vector3* localPosition,
                                const std::string& audioName, float minDistance, float maxDistance, float volume,
                                const std::string& audioClip, bool loop, bool playNow, bool destroyAfterFinished) {
  engine::GameObject& sound = engine::CreateGameObject(audioName);
  // The holder is looked up on every call and made only for the first sound, so later sounds of
  // the same object share it.
  engine::Transform* holder = go.transform().Find("All Audio Sources");
  if (!holder) {
    engine::GameObject& all = engine::CreateGameObject("All Audio Sources");
    all.transform().SetParent(&go.transform(), false);
    holder = &all.transform();
  }
  sound.transform().SetParent(holder, false);
  // The sound first takes the owner's world pose. An explicit position is applied afterwards and
  // is measured from the holder, so swapping the two steps would lose the offset.
  sound.transform().SetPositionAndRotation(go.transform().position(), go.transform().rotation());
  if (localPosition) sound.transform().SetLocalPosition(*localPosition);

  auto& source = sound.AddComponent<engine::AudioSource>();
  if (audioMixer && !audioMixer->empty()) {
    // An absent or empty mixer name skips routing, and the source keeps the group it was
    // constructed with.
    source.mixerGroup = GroupNamed(*audioMixer);
    if (!localPosition) source.ignoreListenerPause = source.ignoreListenerVolume = false;
  }
  source.minDistance = minDistance;
  source.maxDistance = maxDistance;
  source.volume = volume;
  source.clip = CarSounds::Find(audioClip);
  source.loop = loop;
  source.dopplerLevel = 0.5F;
  // Zero for both distances marks a flat sound, heard the same wherever the listener is; with
  // either one non-zero the sound is fully positional.
  source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0.0F : 1.0F;
  source.playOnAwake = playNow;
  // Playback starts only after clip, loop and volume are in place, since a source needs its clip
  // before it can play.
  if (playNow) source.Play();
  if (destroyAfterFinished) {
    // The countdown starts after the caller has had its chance to set the pitch.
    auto& destruct = sound.AddComponent<SelfDestruct>();
    // With no clip found there is nothing to wait for, so the lifetime is 0 seconds.
    destruct.seconds = source.clip ? source.clip->length() : 0;
    destruct.sound = &source;
  }
  return &source;
}
}  // namespace

engine::AudioSource* VehiclePhysicsBase::NewAudioSource(const std::string& audioMixer, engine::GameObject& go,
                                                        const std::string& audioName, float minDistance,
                                                        float maxDistance, float volume, const std::string& audioClip,
                                                        bool loop, bool playNow, bool destroyAfterFinished) {
  // The null third argument leaves the sound at the owner's own position.
  return MakeSource(&audioMixer, go, nullptr, audioName, minDistance, maxDistance, volume, audioClip, loop, playNow,
                    destroyAfterFinished);
}

engine::AudioSource* VehiclePhysicsBase::NewAudioSource(engine::GameObject& go, const std::string& audioName,
                                                        float minDistance, float maxDistance, float volume,
                                                        const std::string& audioClip, bool loop, bool playNow,
                                                        bool destroyAfterFinished) {
  return MakeSource(nullptr, go, nullptr, audioName, minDistance, maxDistance, volume, audioClip, loop, playNow,
                    destroyAfterFinished);
}

engine::AudioSource* VehiclePhysicsBase::NewAudioSource(const std::string& audioMixer, engine::GameObject& go,
                                                        Vector3 localPosition, const std::string& audioName,
                                                        float minDistance, float maxDistance, float volume,
                                                        const std::string& audioClip, bool loop, bool playNow,
                                                        bool destroyAfterFinished) {
  return MakeSource(&audioMixer, go, &localPosition, audioName, minDistance, maxDistance, volume, audioClip, loop,
                    playNow, destroyAfterFinished);
}

engine::AudioSource* VehiclePhysicsBase::NewAudioSource(engine::GameObject& go, Vector3 localPosition,
                                                        const std::string& audioName, float minDistance,
                                                        float maxDistance, float volume, const std::string& audioClip,
                                                        bool loop, bool playNow, bool destroyAfterFinished) {
  return MakeSource(nullptr, go, &localPosition, audioName, minDistance, maxDistance, volume, audioClip, loop, playNow,
                    destroyAfterFinished);
}

// A null source is ignored. The resonance arrives as a whole number and is stored as a float.
void VehiclePhysicsBase::NewHighPassFilter(engine::AudioSource* source, float freq, int level) {
  if (!source) return;
  source->highPassEnabled = true;
  source->highPassCutoff = freq;
  source->highPassResonanceQ = static_cast<float>(level);
}

// Changes only the low-pass fields, so a high-pass filter set on the same source stays active.
void VehiclePhysicsBase::NewLowPassFilter(engine::AudioSource* source, float freq) {
  if (!source) return;
  source->lowPassEnabled = true;
  source->lowPassCutoff = freq;
}

// --- Authoring ---

void VehiclePhysicsBase::CreateWheelColliders(VehiclePhysics& car) {
  // The list order is front left, front right, rear left, rear right, then the extras. Colliders
  // are created in this order and matched to the car's slots by position further down, so
  // reordering it would swap wheels.
  std::vector<engine::Transform*> models;
  for (const TransformRef& r : {car.FrontLeftWheelTransform, car.FrontRightWheelTransform, car.RearLeftWheelTransform,
                                car.RearRightWheelTransform}) {
    models.push_back(r.get());
  }
  // Extra rear wheels take part only if the first of them is set.
  if (!car.ExtraRearWheelsTransform.empty() && car.ExtraRearWheelsTransform.front()) {
    for (const TransformRef& r : car.ExtraRearWheelsTransform) models.push_back(r.get());
  }
  // This check comes before the car is turned or any object is made, so a refused call leaves the
  // scene untouched.
  if (!models.front()) {
    engine::Log::Error(
        "You haven't chosen your Wheel Models.Please select all of your Wheel Models before creating Wheel "
        "Colliders.Script needs to know their sizes and positions, aye?");
    return;
  }
  engine::Transform& carTransform = car.transform();
  // The wheels are measured and placed with the car unrotated, because an axis-aligned box around
  // a turned wheel is larger than the wheel. The saved rotation is put back at the very end, so an
  // early return added in between would have to restore it too.
  const engine::Quaternion rotation = carTransform.rotation();
  carTransform.SetRotation(engine::Identity());

  engine::GameObject& holder = engine::CreateGameObject("Wheel Colliders");
  holder.transform().SetParent(&carTransform, false);
  for (engine::Transform* model : models) {
    if (!model) continue;
    engine::GameObject& go = engine::CreateGameObject(model->gameObject().name());
    // The world pose is set before parenting, and the true argument to SetParent keeps it, so the
    // collider stays at the centre of its model.
    go.transform().SetPositionAndRotation(RendererBounds::GetBoundsCenter(*model), carTransform.rotation());
    go.transform().SetParent(&holder.transform(), true);
    // Keeping the world pose can leave a compensating scale on the child. Resetting it to 1 makes
    // the collider inherit the car's scale, which the radius below divides out.
    go.transform().SetLocalScale(Vector3(1));
    auto& wheel = go.AddComponent<WheelCollider>();
    const float scaleY = carTransform.localScale().y != 0 ? carTransform.localScale().y : 1;
    // A measured radius of 0.7 on a car scaled by 2 is stored as 0.35. A zero scale counts as 1 to
    // avoid dividing by zero.
    wheel.radius = RendererBounds::GetWheelRadius(*model, &carTransform) / scaleY;
    // Added after the WheelCollider, because this component looks for one on its object and adds
    // its own if it finds none.
    go.AddComponent<VehiclePhysicsWheelCollider>();
    wheel.suspensionSpring = JointSpring{40000, 1500, 0.5F};
    wheel.suspensionDistance = 0.2F;
    wheel.forceAppPointDistance = 0;
    // This and the damping rate are starting values: the wheel can replace its mass at Start with
    // a share of the body's mass, and it takes damping from the ground table on each physics step.
    wheel.mass = 40;
    wheel.wheelDampingRate = 1;
    wheel.forwardFriction = WheelFrictionCurve{0.4F, 1, 0.8F, 0.6F, 1};
    wheel.sidewaysFriction = WheelFrictionCurve{0.25F, 1, 0.5F, 0.8F, 1};
  }
  const auto found = carTransform.gameObject().GetComponentsInChildren<VehiclePhysicsWheelCollider>(true);
  engine::Ref<VehiclePhysicsWheelCollider>* slots[] = {&car.FrontLeftWheelCollider, &car.FrontRightWheelCollider,
                                                       &car.RearLeftWheelCollider, &car.RearRightWheelCollider};
  // Slots are filled by position, which relies on the child search returning the wheels in
  // creation order.
  for (std::size_t i = 0; i < 4 && i < found.size(); ++i) *slots[i] = found[i];
  // Every extra wheel gets a slot, null until a collider is found for it. The first four results
  // belong to the main wheels, so extra wheel 0 takes result 4.
  car.ExtraRearWheelsCollider.assign(car.ExtraRearWheelsTransform.size(), nullptr);
  for (std::size_t i = 0; i < car.ExtraRearWheelsTransform.size() && 4 + i < found.size(); ++i) {
    car.ExtraRearWheelsCollider[i] = found[4 + i];
  }
  carTransform.SetRotation(rotation);
}
