#include "engine/audio/sound_recipes.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/synth.h"
#include "engine/core/globals.h"
#include "engine/math/math.h"

namespace engine {
namespace {

using synth::Biquad;
using synth::Noise;
using synth::Oscillator;
using synth::Percussive;
using synth::Waveform;

constexpr int kRate = SoundRecipes::kSampleRate;
constexpr float kTwoPi = 6.2831853F;
constexpr float kOneShotPeak = 0.8F;
constexpr float kLoopPeak = 0.7F;  // loops play under other sounds for long stretches

struct RecipeCache {
  std::map<std::string, std::shared_ptr<AudioClip>> clips;
};

template <class Make>
std::shared_ptr<AudioClip> Cached(const std::string& name, Make&& make) {
  auto& clips = Globals::Get<RecipeCache>().clips;
  if (auto it = clips.find(name); it != clips.end()) return it->second;
  std::vector<float> samples = make();
  auto clip = AudioClip::Create(name, std::move(samples), 1, kRate);
  clips.emplace(name, clip);
  return clip;
}

int Frames(float seconds) { return static_cast<int>(seconds * kRate); }

/// A one-shot of `seconds` from `sample(t)`: edges faded so it starts and ends at silence, then brought to the
/// one-shot level.
template <class F>
std::vector<float> OneShot(float seconds, F&& sample) {
  std::vector<float> s = synth::Render(seconds, kRate, sample);
  synth::FadeEdges(s, 1, Frames(0.002F));
  synth::Normalize(s, kOneShotPeak);
  return s;
}

/// A loop of `seconds`: rendered longer by the crossfade, folded into a seamless loop, brought to the loop level.
template <class F>
std::vector<float> Loop(float seconds, float crossfadeSeconds, F&& sample) {
  std::vector<float> loop =
      synth::MakeSeamlessLoop(synth::Render(seconds + crossfadeSeconds, kRate, sample), 1, Frames(crossfadeSeconds));
  synth::Normalize(loop, kLoopPeak);
  return loop;
}

/// Sparse random impulses, each dying away: the grit of loose ground.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : _picker(seed) {}
  /// The level now, where a new impulse starts with chance `density` a sample and each sample keeps `decay` of it.
  float Next(float density, float decay) {
    if (_picker.Next() > 1.0F - 2.0F * density) _level = 0.5F + 0.5F * std::fabs(_picker.Next());
    _level *= decay;
    return _level;
  }

 private:
  Noise _picker;
  float _level = 0;
};

/// Two seconds of tyres on loose ground, looped: noise in a band about `centre` Hz, shaped each sample by
/// `texture()`, over a low roll below `roll` Hz at `rollLevel`.
template <class Texture>
std::vector<float> GroundLoop(std::uint32_t seed, float centre, float q, float roll, float rollLevel,
                              Texture&& texture) {
  Noise noise(seed);
  Biquad band;
  band.SetBandPass(centre, q, kRate);
  Biquad low;
  low.SetLowPass(roll, 0.7F, kRate);
  return Loop(2.0F, 0.2F, [&](float /*t*/) {
    return texture() * band.Process(noise.Next()) + rollLevel * low.Process(noise.Next());
  });
}

/// A dry tick: a short tone and a breath of filtered noise, gone in a few milliseconds.
std::vector<float> Tick(float seconds, float tone, float decay, std::uint32_t seed) {
  Oscillator osc(Waveform::Sine);
  Noise noise(seed);
  Biquad band;
  band.SetBandPass(tone * 1.5F, 1.2F, kRate);
  return OneShot(seconds, [&](float t) {
    const float env = Percussive(t, 0.0004F, decay);
    return env * (0.7F * osc.Next(tone * (1.0F + 0.3F * env), kRate) + 0.5F * band.Process(noise.Next()));
  });
}

}  // namespace

std::shared_ptr<AudioClip> SoundRecipes::UiClick() {
  return Cached("UiClick", [] { return Tick(0.04F, 1900.0F, 0.006F, 11); });
}

std::shared_ptr<AudioClip> SoundRecipes::SelectorTick() {
  return Cached("SelectorTick", [] { return Tick(0.025F, 3600.0F, 0.0025F, 12); });
}

std::shared_ptr<AudioClip> SoundRecipes::CashRegister() {
  return Cached("CashRegister", [] {
    Noise noise(21);
    Biquad rattle;
    rattle.SetBandPass(3200.0F, 2.0F, kRate);
    Biquad thump;
    thump.SetLowPass(180.0F, 0.8F, kRate);
    // A bell's partials are not whole multiples of its note.
    const float bell = 2093.0F;
    const float partials[] = {1.0F, 2.76F, 5.40F, 8.93F};
    const float weights[] = {1.0F, 0.5F, 0.25F, 0.12F};
    const float decays[] = {0.45F, 0.25F, 0.12F, 0.07F};
    const float bellAt = 0.16F;
    return OneShot(1.0F, [&](float t) {
      // The drawer: a run of clicks over the first quarter second, then the slam.
      const float clickRate = 38.0F;
      const float phase = std::fmod(t * clickRate, 1.0F) / clickRate;
      const float clicks = t < 0.22F ? Percussive(phase, 0.0005F, 0.004F) * (1.0F - t / 0.3F) : 0.0F;
      const float slam = Percussive(t - 0.24F, 0.001F, 0.03F);
      float s =
          rattle.Process(noise.Next()) * (0.9F * clicks + 0.6F * slam) + 0.8F * thump.Process(noise.Next()) * slam;
      const float tb = t - bellAt;
      if (tb > 0) {
        for (int i = 0; i < 4; ++i) {
          s += 0.45F * weights[i] * Percussive(tb, 0.001F, decays[i]) * std::sin(kTwoPi * bell * partials[i] * tb);
        }
      }
      return s;
    });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::TyreSqueal() {
  return Cached("TyreSqueal", [] {
    Noise noise(31);
    Noise wander(32);
    Biquad wanderSmooth;
    wanderSmooth.SetLowPass(3.0F, 0.7F, kRate);
    Biquad hiss;
    hiss.SetBandPass(2600.0F, 1.5F, kRate);
    Oscillator tone(Waveform::Triangle);
    Oscillator overtone(Waveform::Sine);
    const float fade = 0.25F;
    return Loop(2.0F, fade, [&](float t) {
      // The rubber stick-slips at a pitch that wanders a little, with a rough edge of noise.
      const float drift = wanderSmooth.Process(wander.Next()) * 40.0F;
      const float f = 880.0F * (1.0F + 0.03F * drift + 0.01F * std::sin(kTwoPi * 6.5F * t));
      const float flutter = 0.8F + 0.2F * std::sin(kTwoPi * 13.0F * t);
      return flutter * (0.6F * tone.Next(f, kRate) + 0.25F * overtone.Next(f * 2.01F, kRate)) +
             0.35F * hiss.Process(noise.Next());
    });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::WindLoop() {
  return Cached("WindLoop", [] {
    Noise noise(41);
    Noise gusts(42);
    Biquad gustSmooth;
    gustSmooth.SetLowPass(0.7F, 0.7F, kRate);
    Biquad body;
    Biquad whistle;
    const float fade = 0.6F;
    return Loop(4.0F, fade, [&](float t) {
      const float g = Clamp01(0.5F + 30.0F * gustSmooth.Process(gusts.Next()));
      if (static_cast<int>(t * kRate) % 64 == 0) {
        // The band of the rush moves with the gusts; retuning every 64 samples is plenty for that.
        body.SetLowPass(500.0F + 900.0F * g, 0.9F, kRate);
        whistle.SetBandPass(1200.0F + 700.0F * g, 6.0F, kRate);
      }
      const float n = noise.Next();
      return (0.6F + 0.4F * g) * body.Process(n) + 0.15F * g * whistle.Process(n);
    });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::GravelLoop() {
  return Cached("GravelLoop", [] {
    // Stones: sparse cracks over a low roll.
    Scatter stones(52);
    return GroundLoop(51, 2400.0F, 0.9F, 260.0F, 0.5F, [&] { return 0.9F * stones.Next(0.004F, 0.93F); });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::GrassLoop() {
  return Cached("GrassLoop", [] {
    // Blades brushing the tread: soft noise that swells and ebbs a few times a second, over a dull roll.
    Noise rustle(54);
    Biquad rustleSmooth;
    rustleSmooth.SetLowPass(9.0F, 0.7F, kRate);
    return GroundLoop(53, 1400.0F, 0.7F, 160.0F, 0.35F,
                      [&] { return 0.8F * Clamp01(0.55F + 25.0F * rustleSmooth.Process(rustle.Next())); });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::SandLoop() {
  return Cached("SandLoop", [] {
    // A steady wash of fine grains with a dense patter on top and a soft body under it.
    Scatter grains(56);
    return GroundLoop(55, 3200.0F, 0.8F, 700.0F, 0.45F, [&] { return 0.5F + 0.8F * grains.Next(0.015F, 0.9F); });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::Bump() {
  return Cached("Bump", [] {
    Noise noise(61);
    Biquad knock;
    knock.SetLowPass(900.0F, 0.7F, kRate);
    Oscillator body(Waveform::Sine);
    return OneShot(0.4F, [&](float t) {
      // A falling thud (the spring) under a short knock (the bump stop).
      const float f = 45.0F + 60.0F * std::exp(-t / 0.05F);
      return Percussive(t, 0.003F, 0.09F) * body.Next(f, kRate) +
             0.5F * Percussive(t, 0.0005F, 0.012F) * knock.Process(noise.Next());
    });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::CrashHit(int variant) {
  const int v = ((variant % kCrashVariants) + kCrashVariants) % kCrashVariants;
  return Cached("CrashHit" + std::to_string(v), [v] {
    Noise noise(71 + static_cast<std::uint32_t>(v));
    Noise partialPicker(81 + static_cast<std::uint32_t>(v));
    Biquad crunch;
    crunch.SetBandPass(1400.0F + 500.0F * static_cast<float>(v), 0.6F, kRate);
    Biquad thump;
    thump.SetLowPass(140.0F, 0.9F, kRate);
    // Bent panels ring at a handful of unrelated frequencies, different for each crash.
    struct Partial {
      float frequency, weight, decay;
    };
    std::vector<Partial> partials;
    for (int i = 0; i < 7; ++i) {
      const float r = 0.5F + 0.5F * partialPicker.Next();
      partials.push_back({300.0F + 2600.0F * r * r, 0.15F + 0.1F * std::fabs(partialPicker.Next()),
                          0.08F + 0.3F * std::fabs(partialPicker.Next())});
    }
    Noise tinkle(91 + static_cast<std::uint32_t>(v));
    Biquad glass;
    glass.SetHighPass(4500.0F, 0.7F, kRate);
    float ping = 0;
    return OneShot(1.3F, [&](float t) {
      float s = 1.2F * Percussive(t, 0.001F, 0.07F) * crunch.Process(noise.Next()) +
                1.4F * Percussive(t, 0.002F, 0.12F) * thump.Process(noise.Next());
      for (const Partial& p : partials) {
        s += p.weight * Percussive(t, 0.002F, p.decay) * std::sin(kTwoPi * p.frequency * t);
      }
      if (v == 2 && t > 0.05F && t < 0.8F) {
        // Broken glass: bright pings scattered after the hit.
        if (tinkle.Next() > 0.9992F) ping = 1.0F;
        ping *= 0.995F;
        s += 0.5F * ping * glass.Process(noise.Next());
      }
      return s;
    });
  });
}

std::shared_ptr<AudioClip> SoundRecipes::ByName(std::string_view name) {
  if (name == "UiClick") return UiClick();
  if (name == "SelectorTick") return SelectorTick();
  if (name == "CashRegister") return CashRegister();
  if (name == "TyreSqueal") return TyreSqueal();
  if (name == "WindLoop") return WindLoop();
  if (name == "GravelLoop") return GravelLoop();
  if (name == "GrassLoop") return GrassLoop();
  if (name == "SandLoop") return SandLoop();
  if (name == "Bump") return Bump();
  for (int v = 0; v < kCrashVariants; ++v) {
    if (name == "CrashHit" + std::to_string(v)) return CrashHit(v);
  }
  return nullptr;
}

void to_json(nlohmann::json& j, const std::shared_ptr<AudioClip>& clip) {
  j = clip ? nlohmann::json(clip->name()) : nlohmann::json(nullptr);
}

void from_json(const nlohmann::json& j, std::shared_ptr<AudioClip>& clip) {
  if (j.is_null()) {
    clip = nullptr;
    return;
  }
  if (!j.is_string()) throw ContentError("clip", "expected a sound name");
  clip = SoundRecipes::ByName(j.get<std::string>());
  if (!clip) throw ContentError("clip", "no sound is named \"" + j.get<std::string>() + "\"");
}

}  // namespace engine
