// The car body's own sounds: the wind that rises with speed and the crash of a hard hit.
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/application.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"

void VehiclePhysics::CreateAudios() {
  const GlobalVehiclePhysicsSettings& settings = Settings();
  // The wind is created at volume 0, in the place where CrashSound() passes its maximum, so it
  // starts silent and Audio() brings it up.
  windSound = NewAudioSource(settings.audioMixer, gameObject(), engine::Vector3(0), "Wind Sound AudioSource", 1, 10, 0,
                             settings.windClip, true, true, false);
}

void VehiclePhysics::Audio() {
  if (!windSound) return;
  // The share is held between 0 and 1: at speed 150 the wind plays at half of maxWindSoundVolume,
  // and from 300 up at all of it.
  windSound->volume = engine::Clamp01(speed / 300) * Settings().maxWindSoundVolume;
  // A new pitch is drawn on each call, so the loop wavers instead of holding one tone.
  windSound->pitch = engine::Application::Current().random().Range(0.9F, 1.0F);
}

void VehiclePhysics::CrashSound(const engine::Collision& collision) {
  const GlobalVehiclePhysicsSettings& settings = Settings();
  const engine::ContactPoint& c0 = collision.contacts.front();
  const engine::Transform* parent = transform().parent();
  const engine::Collider* own = c0.thisCollider.get();
  // A contact whose own collider sits on the parent object stays silent, and an empty clip list
  // ends here because the pick needs an entry.
  if (settings.crashClips.empty() || (parent && own && &own->gameObject() == &parent->gameObject())) return;
  engine::Random& random = engine::Application::Current().random();
  const auto pick = static_cast<std::size_t>(random.Range(0, static_cast<int>(settings.crashClips.size())));
  crashSound = NewAudioSource(settings.audioMixer, gameObject(), "Crash Sound AudioSource", 5, 20,
                              settings.maxCrashSoundVolume, settings.crashClips[pick], false, true, true);
  if (crashSound && !crashSound->isPlaying()) crashSound->Play();
}
