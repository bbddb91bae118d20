#pragma once
/// The engine note of a car: a looping generated sound on the car's engine-sound object that follows the controller's
/// rpm, throttle and gear changes by itself. The game only switches the object on and off. It is the loudest sound
/// of a ride: full within `minDistance`, where the chase camera always is, so the driver hears their own car whole
/// and other cars fade with distance.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class HarmonicEngine;
}  // namespace engine
class VehiclePhysics;

class EngineSound : public engine::Component {
 public:
  int cylinders = 4;         // may change at any time (the car's look sets it after the sound is made)
  float volume = 1;          // at full throttle
  float idleVolume = 0.45F;  // share of `volume` with the throttle shut
  float minDistance = 6;     // m
  float maxDistance = 120;   // m

  float currentRpm() const { return _rpm; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Ref<VehiclePhysics> _car;
  engine::Ref<engine::AudioSource> _source;
  std::shared_ptr<engine::HarmonicEngine> _engine;
  float _rpm = 0;
};
