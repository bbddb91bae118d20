#include "engine/audio/harmonic_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRpmSmoothing = 0.015F;    // seconds: rpm glides, it never steps
constexpr float kLoadSmoothing = 0.03F;    // seconds
constexpr float kCutDrop = 0.004F;         // seconds: the fuel cut bites almost at once
constexpr float kCutRecover = 0.05F;       // seconds: and lets go a little slower
constexpr float kVolumeSmoothing = 0.01F;  // seconds: the throttle's step in volume fades instead of clicking
constexpr float kDrive = 1.6F;             // soft saturation: grit at load, and the output stays within -1..1
constexpr float kPulseWidth = 0.2F;        // each firing is a short push of gas
constexpr float kPulseLevel = 0.6F;
constexpr float kToneClosed = 500.0F;  // Hz: the pulse train's brightness off the throttle
constexpr float kToneOpen = 4000.0F;   // Hz: and on it
constexpr float kRaspLevel = 0.5F;     // combustion noise, riding on each firing
constexpr float kLope = 0.12F;         // how unevenly a four-cylinder's firings come; fewer cylinders, more

float Follow(float current, float target, float seconds, float dt) {
  return current + (target - current) * (1.0F - std::exp(-dt / seconds));
}

}  // namespace

HarmonicEngine::HarmonicEngine(int cylinders, std::uint32_t seed) : _cylinders(std::max(cylinders, 1)), _noise(seed) {
  _pulse.SetPulseWidth(kPulseWidth);
  BuildOrders();
}

void HarmonicEngine::SetCylinders(int cylinders) {
  _cylinders = std::max(cylinders, 1);
  BuildOrders();
}

float HarmonicEngine::FiringFrequency() const { return std::max(rpm, 0.0F) / 120.0F * static_cast<float>(_cylinders); }

/// Orders are multiples of the cam speed (one turn per two crank turns): the firing order and its multiples, and
/// the half order that an even engine's pairs of cylinders make (or the one-and-a-half order of an odd one).
void HarmonicEngine::BuildOrders() {
  const auto n = static_cast<float>(_cylinders);
  _orders = {
      {n, 1.0F, 1.0F},
      {2 * n, 0.30F, 0.50F},
      {3 * n, 0.10F, 0.28F},
      {4 * n, 0.04F, 0.15F},
  };
  if (_cylinders >= 4 && _cylinders % 2 == 0) _orders.push_back({n / 2, 0.22F, 0.30F});
  if (_cylinders % 2 == 1) _orders.push_back({1.5F * n, 0.2F, 0.3F});
  _phases.assign(_orders.size(), 0.0);
}

void HarmonicEngine::Generate(std::span<float> out, int sampleRate) {
  const int ch = channels();
  const float dt = 1.0F / static_cast<float>(sampleRate);
  const float nyquistGuard = 0.45F * static_cast<float>(sampleRate);
  const float lope = kLope * std::min(4.0F / static_cast<float>(_cylinders), 2.0F);
  for (std::size_t i = 0; i + static_cast<std::size_t>(ch) <= out.size(); i += static_cast<std::size_t>(ch)) {
    _rpm = Follow(_rpm, std::max(rpm, 0.0F), kRpmSmoothing, dt);
    _load = Follow(_load, Clamp01(load), kLoadSmoothing, dt);
    _firing = Follow(_firing, cutOff ? 0.0F : 1.0F, cutOff ? kCutDrop : kCutRecover, dt);
    _volume = _volume < 0 ? Clamp01(volume) : Follow(_volume, Clamp01(volume), kVolumeSmoothing, dt);
    const float cam = _rpm / 120.0F;
    const float firingHz = cam * static_cast<float>(_cylinders);
    // With the fuel cut only the pumping hum is left: no load, no rasp.
    const float drive = _load * _firing;
    if (i % 64 == 0) {
      _roarFilter.SetBandPass(std::max(firingHz * 2.0F, 40.0F), 1.4F, sampleRate);
      _pulseTone.SetLowPass(kToneClosed + (kToneOpen - kToneClosed) * drive + 2.0F * firingHz, 0.8F, sampleRate);
    }

    _camPhase += static_cast<double>(cam) * dt;
    _camPhase -= std::floor(_camPhase);
    const float unevenness = 1.0F + lope * static_cast<float>(std::sin(kTwoPi * _camPhase));

    float body = 0;
    for (std::size_t k = 0; k < _orders.size(); ++k) {
      const Order& order = _orders[k];
      const float frequency = cam * order.multiple;
      _phases[k] += static_cast<double>(frequency) * dt;
      _phases[k] -= std::floor(_phases[k]);
      if (frequency >= nyquistGuard) continue;
      body += Lerp(order.idle, order.loaded, drive) * static_cast<float>(std::sin(kTwoPi * _phases[k]));
    }
    const float pulse = _pulse.Next(std::min(firingHz, nyquistGuard), sampleRate);
    const float buzz = (0.25F + 0.75F * _firing) * kPulseLevel * _pulseTone.Process(pulse);
    const float gate = 0.4F + 0.6F * std::max(pulse, 0.0F);
    const float rasp = kRaspLevel * drive * gate * _roarFilter.Process(_noise.Next());
    const float level = 0.35F + 0.65F * drive;
    const float mixed = 0.45F * level * ((body + buzz) * unevenness + rasp);
    const float sample = _volume * std::tanh(kDrive * mixed);
    for (int c = 0; c < ch; ++c) out[i + static_cast<std::size_t>(c)] = sample;
  }
}

}  // namespace engine
