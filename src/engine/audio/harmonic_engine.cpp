#include "engine/audio/harmonic_engine.h"

#include <algorithm>
#include <cmath>

#include "engine/math/math.h"

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kRpmSmoothing = 0.015F;  // seconds: rpm glides, it never steps
constexpr float kLoadSmoothing = 0.03F;  // seconds
constexpr float kCutDrop = 0.004F;       // seconds: the fuel cut bites almost at once
constexpr float kCutRecover = 0.05F;     // seconds: and lets go a little slower
constexpr float kDrive = 1.6F;           // soft saturation: grit at load, and the output stays within -1..1

float Follow(float current, float target, float seconds, float dt) {
  return current + (target - current) * (1.0F - std::exp(-dt / seconds));
}

}  // namespace

HarmonicEngine::HarmonicEngine(int cylinders, std::uint32_t seed) : _cylinders(std::max(cylinders, 1)), _noise(seed) {
  BuildOrders();
}

void HarmonicEngine::SetCylinders(int cylinders) {
  _cylinders = std::max(cylinders, 1);
  BuildOrders();
}

float HarmonicEngine::FiringFrequency() const { return std::max(rpm, 0.0F) / 120.0F * static_cast<float>(_cylinders); }

/// Orders are multiples of the cam speed (one turn per two crank turns). The firing order and its multiples carry
/// the note; the crank and cam orders below it give the lope that sets a few big cylinders apart from many small.
void HarmonicEngine::BuildOrders() {
  const auto n = static_cast<float>(_cylinders);
  const float lumpiness = std::min(4.0F / n, 2.0F);
  _orders = {
      {n, 1.0F, 1.0F},
      {2 * n, 0.30F, 0.55F},
      {3 * n, 0.10F, 0.32F},
      {4 * n, 0.04F, 0.18F},
      {1.0F, 0.10F * lumpiness, 0.14F * lumpiness},
      {2.0F, 0.12F * lumpiness, 0.18F * lumpiness},
  };
  if (_cylinders >= 4 && _cylinders % 2 == 0) _orders.push_back({n / 2, 0.25F, 0.35F});
  if (_cylinders % 2 == 1) _orders.push_back({1.5F * n, 0.2F, 0.3F});
  _phases.assign(_orders.size(), 0.0);
}

void HarmonicEngine::Generate(std::span<float> out, int sampleRate) {
  const int ch = channels();
  const float dt = 1.0F / static_cast<float>(sampleRate);
  const float nyquistGuard = 0.45F * static_cast<float>(sampleRate);
  for (std::size_t i = 0; i + static_cast<std::size_t>(ch) <= out.size(); i += static_cast<std::size_t>(ch)) {
    _rpm = Follow(_rpm, std::max(rpm, 0.0F), kRpmSmoothing, dt);
    _load = Follow(_load, Clamp01(load), kLoadSmoothing, dt);
    _firing = Follow(_firing, cutOff ? 0.0F : 1.0F, cutOff ? kCutDrop : kCutRecover, dt);
    const float cam = _rpm / 120.0F;
    const float firingHz = cam * static_cast<float>(_cylinders);
    if (i % 64 == 0) _roarFilter.SetBandPass(std::max(firingHz * 2.0F, 40.0F), 1.4F, sampleRate);

    // With the fuel cut the upper orders fall away and only the pumping hum is left.
    const float drive = _load * _firing;
    float tone = 0;
    for (std::size_t k = 0; k < _orders.size(); ++k) {
      const Order& order = _orders[k];
      const float frequency = cam * order.multiple;
      _phases[k] += static_cast<double>(frequency) * dt;
      _phases[k] -= std::floor(_phases[k]);
      if (frequency >= nyquistGuard) continue;
      const float amplitude =
          Lerp(order.idle, order.loaded, drive) * (order.multiple > 2.0F ? 0.3F + 0.7F * _firing : 1.0F);
      tone += amplitude * static_cast<float>(std::sin(kTwoPi * _phases[k]));
    }
    const float roar = 0.6F * drive * _roarFilter.Process(_noise.Next());
    const float level = 0.35F + 0.65F * drive;
    const float mixed = 0.45F * level * (tone + roar);
    const float sample = Clamp01(volume) * std::tanh(kDrive * mixed);
    for (int c = 0; c < ch; ++c) out[i + static_cast<std::size_t>(c)] = Clamp(sample, -1.0F, 1.0F);
  }
}

}  // namespace engine
