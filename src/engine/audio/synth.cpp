/*
 * Generates and shapes audio as float samples. Oscillators, noise and filters carry state between
 * calls, so an instance is stepped once per sample, in order; envelopes depend only on the time
 * passed in. The array helpers then work on finished buffers of interleaved frames, and ToClip
 * bounds the peak before making the clip.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/math/math.h"

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

/// Rounds the corner of a jump in a saw or square so that it does not alias: t is the phase, dt the step.
float PolyBlep(double t, double dt) {
  // Just after the wrap the correction runs from -1 at t = 0 to 0 at t = dt; just before it, from
  // 0 up to 1. Subtracted from a saw, both sides of the jump meet at 0. A dt of 0 takes neither
  // branch, so nothing divides by zero.
  if (t < dt) {
    t /= dt;
    return static_cast<float>(t + t - t * t - 1.0);
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return static_cast<float>(t * t + t + t + 1.0);
  }
  return 0.0F;
}

}  // namespace

float Oscillator::Next(float frequency, int sampleRate) {
  // Capped at half a cycle per sample, so the single subtraction after the switch is enough to
  // wrap the phase. 441 Hz at 44100 steps by 0.01.
  const double dt = std::clamp(static_cast<double>(frequency) / sampleRate, 0.0, 0.5);
  float out = 0;
  switch (_waveform) {
    case Waveform::Sine:
      out = static_cast<float>(std::sin(kTwoPi * _phase));
      break;
    case Waveform::Triangle:
      out = static_cast<float>(1.0 - 4.0 * std::fabs(_phase - 0.5));
      break;
    case Waveform::Saw:
      out = static_cast<float>(2.0 * _phase - 1.0) - PolyBlep(_phase, dt);
      break;
    case Waveform::Square: {
      const double width = _pulseWidth;
      out = _phase < width ? 1.0F : -1.0F;
      out += PolyBlep(_phase, dt);
      // Shifts the falling edge to phase 0, where PolyBlep expects its jump: with width 0.25,
      // phase 0.25 maps to 0.
      out -= PolyBlep(std::fmod(_phase + 1.0 - width, 1.0), dt);
      // Removes the wave's average: width 0.25 averages -0.5, so the levels become 1.5 and -0.5.
      out -= static_cast<float>(2.0 * width - 1.0);
      break;
    }
  }
  _phase += dt;
  if (_phase >= 1.0) _phase -= 1.0;
  return out;
}

float Noise::Next() {
  // xorshift32: tiny, fast and the same everywhere.
  _state ^= _state << 13;
  _state ^= _state >> 17;
  _state ^= _state << 5;
  // A nonzero state never becomes 0 under these shifts, so the generator cannot stick. 2147483648
  // maps to 0.
  return static_cast<float>(_state) / 2147483648.0F - 1.0F;
}

/// The shared corner of the three filter shapes (the usual two-pole recipes): the corner's angle and width.
Biquad::Corner Biquad::CornerOf(float frequency, float q, int sampleRate) {
  // The corner stays below half the sample rate, at most 21609 Hz for 44100, and the floor on q
  // keeps the division finite.
  const double w = kTwoPi * std::clamp(static_cast<double>(frequency), 1.0, 0.49 * sampleRate) / sampleRate;
  return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.01F))};
}

void Biquad::Set(double b0, double b1, double b2, const Corner& k) {
  const double a0 = 1.0 + k.alpha;
  _b0 = static_cast<float>(b0 / a0);
  _b1 = static_cast<float>(b1 / a0);
  _b2 = static_cast<float>(b2 / a0);
  _a1 = static_cast<float>(-2.0 * k.cosine / a0);
  _a2 = static_cast<float>((1.0 - k.alpha) / a0);
}

void Biquad::SetLowPass(float cutoff, float q, int sampleRate) {
  const Corner k = CornerOf(cutoff, q, sampleRate);
  Set((1.0 - k.cosine) / 2.0, 1.0 - k.cosine, (1.0 - k.cosine) / 2.0, k);
}

void Biquad::SetHighPass(float cutoff, float q, int sampleRate) {
  const Corner k = CornerOf(cutoff, q, sampleRate);
  Set((1.0 + k.cosine) / 2.0, -(1.0 + k.cosine), (1.0 + k.cosine) / 2.0, k);
}

void Biquad::SetBandPass(float centre, float q, int sampleRate) {
  const Corner k = CornerOf(centre, q, sampleRate);
  Set(k.alpha, 0.0, -k.alpha, k);
}

float Biquad::Process(float x) {
  // The history holds plain past inputs and outputs, so it stays usable when the coefficients
  // change between samples.
  const float y = _b0 * x + _b1 * _x1 + _b2 * _x2 - _a1 * _y1 - _a2 * _y2;
  _x2 = _x1;
  _x1 = x;
  _y2 = _y1;
  _y1 = y;
  return y;
}

float Adsr::Level(float t, float gateLength) const {
  auto held = [this](float s) {
    if (s < 0) return 0.0F;
    if (s < attack) return s / attack;
    s -= attack;
    if (s < decay) return 1.0F + (sustain - 1.0F) * (s / decay);
    return sustain;
  };
  // Release falls from the level reached when the gate closed, not from sustain. With the default
  // times, a gate of 0.06 s closes at 0.85, midway through the decay; 0.1 s later, half the
  // release, the level is 0.425.
  if (t < gateLength) return held(t);
  const float fromRelease = t - gateLength;
  if (release <= 0 || fromRelease >= release) return 0.0F;
  return held(gateLength) * (1.0F - fromRelease / release);
}

float Percussive(float t, float attack, float decay) {
  if (t < 0) return 0.0F;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / std::max(decay, 1e-6F));
}

std::vector<float> MakeSeamlessLoop(const std::vector<float>& samples, int channels, int crossfadeFrames) {
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t frames = samples.size() / ch;
  const auto fade = static_cast<std::size_t>(std::max(crossfadeFrames, 0));
  if (channels < 1 || fade * 2 > frames) {
    throw std::invalid_argument("a loop's crossfade must be at most half its length");
  }
  // With 100 frames and a fade of 10, frames 0 to 89 are kept and the new frame 0 is almost wholly
  // old frame 90, the natural successor of 89.
  const std::size_t length = frames - fade;
  std::vector<float> out(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(length * ch));
  for (std::size_t i = 0; i < fade; ++i) {
    // Equal power keeps the loudness steady through the join for sounds that are not alike at both ends.
    const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(fade);
    const auto in = static_cast<float>(std::sin(x * kTwoPi / 4));
    const auto outGain = static_cast<float>(std::cos(x * kTwoPi / 4));
    for (std::size_t c = 0; c < ch; ++c) {
      out[i * ch + c] = samples[i * ch + c] * in + samples[(length + i) * ch + c] * outGain;
    }
  }
  return out;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

void Normalize(std::vector<float>& samples, float peak) {
  const float current = Peak(samples);
  if (current <= 0) return;
  const float scale = peak / current;
  for (float& s : samples) s *= scale;
}

void FadeEdges(std::vector<float>& samples, int channels, int frames) {
  const auto ch = static_cast<std::size_t>(channels);
  const std::size_t total = samples.size() / ch;
  // At most half the sound, so the two ramps never overlap. The gain starts at 0, which silences
  // the outermost frames exactly.
  const std::size_t n = std::min(static_cast<std::size_t>(std::max(frames, 0)), total / 2);
  for (std::size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    for (std::size_t c = 0; c < ch; ++c) {
      samples[i * ch + c] *= g;
      samples[(total - 1 - i) * ch + c] *= g;
    }
  }
}

std::shared_ptr<AudioClip> ToClip(std::string name, std::vector<float> samples, int sampleRate, float peak) {
  if (Peak(samples) > peak) Normalize(samples, peak);
  return AudioClip::Create(std::move(name), std::move(samples), 1, sampleRate);
}

}  // namespace engine::synth
