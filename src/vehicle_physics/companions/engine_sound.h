#pragma once
/// The engine note of a car: a looping generated sound on the car's engine-sound object that follows the controller's
/// rpm, throttle and gear changes by itself. The game only switches the object on and off.
#include <memory>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class HarmonicEngine;
}  // namespace engine
class VehiclePhysics;

class EngineSound : public engine::Component {
 public:
  int cylinders = 4;
  float volume = 0.6F;       // at full throttle
  float idleVolume = 0.35F;  // share of `volume` with the throttle shut
  float minDistance = 3;     // m
  float maxDistance = 60;    // m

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
