// The synthesised sounds: loops join without a jump, nothing clips, the engine note follows its settings.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/harmonic_engine.h"
#include "engine/audio/sound_recipes.h"
#include "support/test_app.h"

namespace {

using namespace engine;

/// The largest step between neighbouring samples inside the sound, and the step across the wrap.
struct Steps {
  float inside = 0;
  float wrap = 0;
};
// A loop is smooth when its wrap is no larger than a step the sound makes anyway, so the two are
// measured for comparison. The sound must not be empty, as front() and back() are read.
Steps LoopSteps(const std::vector<float>& s) {
  Steps steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.inside = std::max(steps.inside, std::fabs(s[i] - s[i - 1]));
  steps.wrap = std::fabs(s.front() - s.back());
  return steps;
}

TEST(SynthTest, SeamlessLoopRemovesTheJumpAtTheWrap) {
  const int rate = 44100;
  synth::Oscillator osc;
  // 0.3013 s of 440 Hz ends mid-cycle: played as a loop it would jump.
  const std::vector<float> raw = synth::Render(0.3013F, rate, [&](float) { return 0.8F * osc.Next(440, rate); });
  // 0.3013 s holds 132.57 cycles, so the last sample is about 0.35 away from the first, while
  // neighbouring samples differ by at most 0.05.
  ASSERT_GT(LoopSteps(raw).wrap, 5 * LoopSteps(raw).inside) << "the fixture must have a jump to remove";

  // The 2000 samples given up for the blend come off the length. A blend as long as the sound
  // itself would leave nothing, which is the case that must throw below.
  const std::vector<float> loop = synth::MakeSeamlessLoop(raw, 1, 2000);
  EXPECT_EQ(loop.size(), raw.size() - 2000);
  const Steps steps = LoopSteps(loop);
  EXPECT_LE(steps.wrap, steps.inside * 1.01F);
  EXPECT_THROW(synth::MakeSeamlessLoop(raw, 1, static_cast<int>(raw.size())), std::invalid_argument);
}

TEST(SynthTest, RecipesNeverClipOneShotsStartAndEndSilentLoopsAreSeamless) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  struct Recipe {
    const char* name;
    std::shared_ptr<AudioClip> clip;
    bool loop;
  };
  const std::vector<Recipe> recipes = {
      {"click", SoundRecipes::UiClick(), false},     {"tick", SoundRecipes::SelectorTick(), false},
      {"cash", SoundRecipes::CashRegister(), false}, {"bump", SoundRecipes::Bump(), false},
      {"crash 0", SoundRecipes::CrashHit(0), false}, {"crash 1", SoundRecipes::CrashHit(1), false},
      {"crash 2", SoundRecipes::CrashHit(2), false}, {"squeal", SoundRecipes::TyreSqueal(), true},
      {"wind", SoundRecipes::WindLoop(), true},      {"gravel", SoundRecipes::GravelLoop(), true},
      {"grass", SoundRecipes::GrassLoop(), true},    {"sand", SoundRecipes::SandLoop(), true},
  };
  for (const Recipe& r : recipes) {
    SCOPED_TRACE(r.name);
    const std::vector<float> s = r.clip->GetData();
    ASSERT_GT(s.size(), 100U);
    const float peak = synth::Peak(s);
    EXPECT_GT(peak, 0.3F);
    EXPECT_LT(peak, 0.95F);
    if (r.loop) {
      const Steps steps = LoopSteps(s);
      // Stricter than the check above, with no margin: the jump at the wrap may not exceed the
      // largest step inside.
      EXPECT_LE(steps.wrap, steps.inside);
      EXPECT_GE(r.clip->length(), 1.5F);
    } else {
      // Starting or ending away from zero would be heard as a click.
      EXPECT_LT(std::fabs(s.front()), 0.01F);
      EXPECT_LT(std::fabs(s.back()), 0.01F);
    }
  }
  // Compares the pointers, not the samples. An index equal to the number of variants wraps round
  // to the first.
  EXPECT_EQ(SoundRecipes::CrashHit(0), SoundRecipes::CrashHit(SoundRecipes::kCrashVariants)) << "made once, shared";
}

struct Sounds {
  std::shared_ptr<AudioClip> windClip;
  std::vector<std::shared_ptr<AudioClip>> crashClips;
  // Starts out set, so the test can tell a null that clears the field from one that is skipped.
  std::shared_ptr<AudioClip> none = SoundRecipes::Bump();
  ZARVO_JSON_FIELDS(Sounds, windClip, crashClips, none)
};

TEST(SynthTest, ContentNamesSoundsByRecipe) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  Sounds sounds;
  OverwriteFromJson(nlohmann::json::parse(R"({"windClip": "WindLoop", "crashClips": ["CrashHit0", "CrashHit2"],
                                              "none": null})"),
                    sounds);
  // Equal pointers show that the name led to the shared clip and not to a second copy.
  EXPECT_EQ(sounds.windClip, SoundRecipes::WindLoop());
  EXPECT_EQ(sounds.crashClips, (std::vector{SoundRecipes::CrashHit(0), SoundRecipes::CrashHit(2)}));
  EXPECT_EQ(sounds.none, nullptr);
  EXPECT_EQ(nlohmann::json(sounds)["windClip"], "WindLoop");
  try {
    OverwriteFromJson(nlohmann::json::parse(R"({"windClip": "Whoosh"})"), sounds);
    ADD_FAILURE() << "an unknown sound was accepted";
  } catch (const ContentError& e) {
    // The message must name the field, so that whoever wrote the content can find the bad entry.
    EXPECT_NE(std::string(e.what()).find("windClip"), std::string::npos) << e.what();
  }
}

/// Power of `frequency` in the signal (a single bin of a Fourier transform).
float PowerAt(const std::vector<float>& s, float frequency, int rate) {
  // Correlates the signal with a cosine and a sine, so the phase does not matter. Dividing by the
  // squared length makes runs of different lengths comparable: a steady sine of amplitude A gives
  // about A x A / 4.
  double re = 0, im = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double a = 6.283185307179586 * frequency * static_cast<double>(i) / rate;
    re += s[i] * std::cos(a);
    im += s[i] * std::sin(a);
  }
  return static_cast<float>((re * re + im * im) / (s.size() * s.size()));
}

// Generates mono sound in blocks of up to 512 samples; 0.2 s at 48000 is 18 full blocks and one of
// 384. The engine keeps its state, so a second call carries on the same note, which is how the
// tests skip the settling.
std::vector<float> Play(HarmonicEngine& engine, float seconds, int rate) {
  std::vector<float> out(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < out.size(); i += 512) {
    engine.Generate(std::span<float>(out).subspan(i, std::min<std::size_t>(512, out.size() - i)), rate);
  }
  return out;
}

// The signal must hold at least one sample, as the sum is divided by its size.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / s.size()));
}

TEST(SynthTest, EngineNoteIsItsFiringPulseAndDropsWhenTheFuelIsCut) {
  const int rate = 48000;
  struct Case {
    int cylinders;
    float rpm;
    float firingHz;  // rpm / 60 x cylinders / 2
  };
  // The first case works out as 3000 / 60 x 4 / 2 = 100 Hz.
  for (const Case c : {Case{4, 3000, 100}, Case{8, 3000, 200}, Case{6, 6000, 300}}) {
    SCOPED_TRACE(c.cylinders);
    HarmonicEngine engine(c.cylinders);
    engine.rpm = c.rpm;
    engine.load = 1;
    EXPECT_FLOAT_EQ(engine.FiringFrequency(), c.firingHz);
    Play(engine, 0.2F, rate);  // settle the smoothing
    const std::vector<float> note = Play(engine, 0.5F, rate);
    EXPECT_LE(synth::Peak(note), 1.0F);
    const float firing = PowerAt(note, c.firingHz, rate);
    // These factors fall between the whole multiples of the firing frequency, where its overtones
    // would be. Ten times the power is roughly three times the amplitude.
    for (float other : {c.firingHz * 0.77F, c.firingHz * 1.3F, c.firingHz * 1.77F}) {
      EXPECT_GT(firing, 10 * PowerAt(note, other, rate)) << other;
    }
  }

  HarmonicEngine engine(4);
  engine.rpm = 5000;
  engine.load = 1;
  Play(engine, 0.2F, rate);
  const float full = Rms(Play(engine, 0.2F, rate));
  engine.cutOff = true;
  // Gives the cut a moment to take hold before the level is measured.
  Play(engine, 0.03F, rate);
  const float cut = Rms(Play(engine, 0.1F, rate));
  EXPECT_LT(cut, 0.7F * full);
  // The cut has to be lifted first, or the drop could not be put down to the load.
  engine.cutOff = false;
  engine.load = 0;
  Play(engine, 0.3F, rate);
  EXPECT_LT(Rms(Play(engine, 0.2F, rate)), full) << "off the throttle is quieter than on it";
}

TEST(SynthTest, ClipsRejectShapesTheyCannotHold) {
  // Three samples cannot be shared out between two channels. The next two lines refuse three
  // channels and a rate of zero.
  EXPECT_THROW(AudioClip::Create("x", {0, 0, 0}, 2, 44100), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("x", {0, 0}, 3, 44100), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("x", {0, 0}, 1, 0), std::invalid_argument);
  // 16384 / 32768 = 0.5. Four values in two channels make two samples per channel, so the length
  // is 2 / 22050 s and not 4 / 22050.
  const auto clip = AudioClip::Create16("x", {16384, -16384, 0, 0}, 2, 22050);
  EXPECT_EQ(clip->samples(), 2);
  EXPECT_FLOAT_EQ(clip->length(), 2.0F / 22050);
  EXPECT_EQ(clip->GetData(), (std::vector<float>{0.5F, -0.5F, 0, 0}));
}

}  // namespace
