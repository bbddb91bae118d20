/*
 * Feeds a car's state into a generated engine note. Awake() finds the car and connects the
 * generator to an audio source, enabling and disabling the component start and stop that source,
 * and Update() passes rpm, throttle and fuel cuts to the generator.
 */
#include "vehicle_physics/companions/engine_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/harmonic_engine.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/vehicle_physics.h"

void EngineSound::Awake() {
  _car = GetComponentInParent<VehiclePhysics>();
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  if (!source) source = &gameObject().AddComponent<engine::AudioSource>();
  _engine = std::make_shared<engine::HarmonicEngine>(cylinders);
  source->generator = _engine;
  source->loop = true;
  source->spatialBlend = 1;
  source->minDistance = minDistance;
  source->maxDistance = maxDistance;
  source->dopplerLevel = 0.5F;
  source->mixerGroup = engine::AudioMixerGroup::Engine;
  _source = source;
}

void EngineSound::OnEnable() {
  if (_source) _source->Play();
}

void EngineSound::OnDisable() {
  if (_source) _source->Stop();
}

void EngineSound::Update() {
  VehiclePhysics* car = _car.get();
  if (!car || !_engine) return;
  // The count can change after Awake(), so it is compared here and handed on only when it differs.
  if (_engine->cylinders() != cylinders) _engine->SetCylinders(cylinders);
  _rpm = car->engineRunning ? car->engineRPM : 0;
  // A gear change or the limiter cuts the fuel, which the note drops with; reversing whines a little higher.
  _engine->rpm = _rpm * (car->direction == -1 ? 1.1F : 1.0F);
  _engine->load = car->CurrentThrottleInput();
  _engine->cutOff = car->changingGear || car->IsThrottleCutOut() || !car->engineRunning;
  const float speedLift = engine::Clamp01(car->speed / 200) * 0.15F;
  // With idleVolume 0.45 and volume 1, a shut throttle gives 0.45, half throttle 0.725 and full
  // throttle 1; speed adds up to 0.15 on top, reached at 200.
  _engine->volume = volume * (idleVolume + (1 - idleVolume) * car->CurrentThrottleInput()) + speedLift;
}
