#pragma once
/// An engine note built from its firing: each cylinder fires once every two crank turns, so a four-stroke engine
/// hums at rpm / 60 × cylinders / 2 Hz, with orders of the crank and cam speed around that pulse. Few cylinders
/// sound lumpy and deep, many sound smooth and high. Load (the throttle) brings up the upper harmonics and the
/// intake and exhaust roar; a cut load (a gear change, the rev limiter) drops them at once and lets them return.
/// Changes are smoothed within the sound so that any setting may change every frame.
#include <vector>

#include "engine/audio/audio_generator.h"
#include "engine/audio/synth.h"

namespace engine {

class HarmonicEngine : public AudioGenerator {
 public:
  explicit HarmonicEngine(int cylinders = 4, std::uint32_t seed = 1);

  // Set these from the car every frame.
  float rpm = 800;      // crank speed, revolutions per minute
  float load = 0;       // throttle 0..1
  bool cutOff = false;  // fuel cut (gear change, limiter): the firing stops while set
  float volume = 1;     // 0..1 before the source's own volume

  int cylinders() const { return _cylinders; }
  void SetCylinders(int cylinders);
  /// The firing pulse of the current rpm, Hz.
  float FiringFrequency() const;

  void Generate(std::span<float> out, int sampleRate) override;

 private:
  struct Order {
    float multiple;  // of the cam speed (rpm / 120 Hz)
    float idle;      // amplitude at no load
    float loaded;    // amplitude at full load
  };
  void BuildOrders();

  int _cylinders;
  std::vector<Order> _orders;
  std::vector<double> _phases;
  synth::Noise _noise;
  synth::Biquad _roarFilter;
  float _rpm = 800;
  float _load = 0;
  float _firing = 1;  // 0 while cut, eases back to 1
};

}  // namespace engine
