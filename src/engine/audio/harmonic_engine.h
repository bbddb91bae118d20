#pragma once
/// An engine note built from its firing: each cylinder fires once every two crank turns, so a four-stroke engine
/// hums at rpm / 60 × cylinders / 2 Hz. The note is that pulse train (bright enough to be heard on small speakers,
/// which lose the fundamental) over sine orders of the firing that give it body, with the half order of an even
/// engine or the one-and-a-half order of an odd one, and a lope at the cam speed because no two cylinders fire
/// quite alike: few cylinders sound lumpy and deep, many smooth and high. Load (the throttle) opens the tone and
/// brings up the combustion rasp; the fuel cut (a gear change, the rev limiter) drops them at once and lets them
/// return. Changes are smoothed within the sound so that any setting may change every frame.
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
  double _camPhase = 0;
  synth::Oscillator _pulse{synth::Waveform::Square};
  synth::Biquad _pulseTone;
  synth::Noise _noise;
  synth::Biquad _roarFilter;
  float _rpm = 800;
  float _load = 0;
  float _firing = 1;   // 0 while cut, eases back to 1
  float _volume = -1;  // follows volume; below 0 until the first sample takes it as it stands
};

}  // namespace engine
