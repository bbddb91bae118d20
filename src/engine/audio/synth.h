#pragma once
/// Building blocks for sounds made from numbers: oscillators, noise, filters, envelopes, seamless loops and
/// turning sample arrays into clips. Everything is deterministic: the same seed gives the same sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine::synth {

enum class Waveform { Sine, Triangle, Saw, Square };

/// A phase-continuous oscillator: the frequency may change every sample without clicks.
class Oscillator {
 public:
  explicit Oscillator(Waveform waveform = Waveform::Sine, double phase = 0) : _waveform(waveform), _phase(phase) {}
  /// The next sample (-1..1) at `frequency` Hz.
  float Next(float frequency, int sampleRate);
  double phase() const { return _phase; }  // 0..1 through the cycle
  /// The square's share of the cycle spent high, 0.01..0.99 (0.5 is a true square; narrow pulses buzz). The
  /// wave is kept centred on zero at any width.
  void SetPulseWidth(float width) { _pulseWidth = width < 0.01F ? 0.01F : (width > 0.99F ? 0.99F : width); }

 private:
  Waveform _waveform;
  double _phase;
  float _pulseWidth = 0.5F;
};

/// White noise in -1..1 from a small fixed generator, so a seed always gives the same noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : _state(seed ? seed : 1) {}
  float Next();

 private:
  std::uint32_t _state;
};

/// A two-pole (biquad) filter; `Set*` may be called every sample.
class Biquad {
 public:
  void SetLowPass(float cutoff, float q, int sampleRate);   // cutoff Hz
  void SetHighPass(float cutoff, float q, int sampleRate);  // cutoff Hz
  void SetBandPass(float centre, float q, int sampleRate);  // centre Hz, unit gain at the centre
  float Process(float x);

 private:
  struct Corner {
    double cosine;
    double alpha;
  };
  static Corner CornerOf(float frequency, float q, int sampleRate);
  void Set(double b0, double b1, double b2, const Corner& k);

  float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
  float _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// Attack, decay, sustain and release times in seconds, sustain as a level 0..1. Gate-driven: the level rises
/// while the gate is held and falls after.
struct Adsr {
  float attack = 0.01F;
  float decay = 0.1F;
  float sustain = 0.7F;
  float release = 0.2F;
  /// Level at `t` seconds after the gate opened, the gate having closed at `gateLength` seconds.
  float Level(float t, float gateLength) const;
};

/// A linear rise over `attack` seconds, then an exponential fall with time constant `decay` seconds.
float Percussive(float t, float attack, float decay);

/// Makes a loop that joins without a jump: the last `crossfadeFrames` frames are blended into the first ones with
/// an equal-power fade and then cut off, so the sound that played just before the wrap flows into the start.
/// The result is shorter by `crossfadeFrames`. Throws std::invalid_argument when the crossfade is longer than half
/// the sound.
std::vector<float> MakeSeamlessLoop(const std::vector<float>& samples, int channels, int crossfadeFrames);

/// Scales so the largest sample magnitude is `peak` (a silent array stays silent).
void Normalize(std::vector<float>& samples, float peak);
/// Fades the first and last `frames` frames in and out (for one-shots that must start and end at zero).
void FadeEdges(std::vector<float>& samples, int channels, int frames);
float Peak(const std::vector<float>& samples);

/// Renders a mono clip of `seconds` from `sample(t)` called at each sample time t (seconds from the start).
template <class F>
std::vector<float> Render(float seconds, int sampleRate, F&& sample) {
  const int frames = static_cast<int>(seconds * static_cast<float>(sampleRate));
  std::vector<float> out(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) out[static_cast<std::size_t>(i)] = sample(static_cast<float>(i) / sampleRate);
  return out;
}

/// A mono clip from samples, limited to `peak` first so it never clips.
std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples, int sampleRate, float peak = 0.9F);

}  // namespace engine::synth
