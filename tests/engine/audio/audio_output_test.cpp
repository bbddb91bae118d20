// What the sound device actually mixes, heard through the loopback output.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/harmonic_engine.h"
#include "engine/audio/synth.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using namespace engine;

constexpr int kRate = 48000;

// Root mean square of interleaved stereo: channel 0 takes the even samples (left), 1 the odd ones
// (right), and -1 both. An empty buffer gives 0 instead of dividing by zero.
float Rms(const std::vector<float>& s, int channel = -1) {
  double sum = 0;
  int n = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (channel >= 0 && static_cast<int>(i % 2) != channel) continue;
    sum += static_cast<double>(s[i]) * s[i];
    ++n;
  }
  return n ? static_cast<float>(std::sqrt(sum / n)) : 0.0F;
}

// A mono clip. At the default amplitude its own RMS is about 0.8 / 1.414 = 0.57, which puts the
// thresholds in the tests into proportion.
std::shared_ptr<AudioClip> Sine(float seconds, float frequency = 440, float amplitude = 0.8F) {
  synth::Oscillator osc;
  return AudioClip::Create(
      "sine", synth::Render(seconds, kRate, [&](float) { return amplitude * osc.Next(frequency, kRate); }), 1, kRate);
}

// Gives each test its own application with a loopback audio module, so the mix comes back as
// samples instead of going to a speaker. The usual path is MakeSource, then settings and Play,
// then Listen, whose result goes to Rms or a similar measure.
class AudioOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
    audio = &app->AddModule<AudioModule>(AudioModuleOptions{AudioOutput::Loopback, "", kRate});
    // Stops the test here if the module fell back to another output, where a silent result would
    // prove nothing.
    ASSERT_TRUE(audio->isLoopback());
  }
  void TearDown() override { app.reset(); }

  // Returns a looping two-second tone that has not been started, so a test can change its settings
  // before Play.
  AudioSource& MakeSource(const std::string& name, Vector3 position = Vector3{0}) {
    GameObject& go = CreateGameObject(name);
    go.transform().SetPosition(position);
    AudioSource& source = go.AddComponent<AudioSource>();
    source.clip = Sine(2.0F);
    source.loop = true;
    return source;
  }
  /// One frame for the sources to take their settings, a moment for the device to glide to them, then a tenth of
  /// a second of sound.
  std::vector<float> Listen(int frames = kRate / 10) {
    app->RunFrame(1.0 / 60.0);
    audio->Render(kRate / 20);
    // Lengths are in stereo frames: the default 4800 comes back as 9600 floats.
    return audio->Render(frames);
  }

  // Declared before `app`, so the directory outlives the application that was given its path.
  testing_support::TempDir dir;
  std::unique_ptr<Application> app;
  // Borrowed from `app`, and not to be used once TearDown has reset it.
  AudioModule* audio = nullptr;
};

TEST_F(AudioOutputTest, PlayingIsHeardAndEveryWayOfSilencingIsSilent) {
  struct Case {
    const char* what;
    std::function<void(AudioSource&)> setUp;
    bool heard;
  };
  const std::vector<Case> cases = {
      {"playing", [](AudioSource& s) { s.Play(); }, true},
      {"one-shot on a stopped source", [](AudioSource& s) { s.PlayOneShot(Sine(1.0F)); }, true},
      {"stopped", [](AudioSource& s) { s.Play(), s.Stop(); }, false},
      {"paused", [](AudioSource& s) { s.Play(), s.Pause(); }, false},
      {"never played", [](AudioSource&) {}, false},
      {"volume 0", [](AudioSource& s) { s.volume = 0, s.Play(); }, false},
      {"muted", [](AudioSource& s) { s.mute = true, s.Play(); }, false},
      {"master listener volume 0", [](AudioSource& s) { AudioListener::SetVolume(0), s.Play(); }, false},
      {"listener volume 0 but exempt",
       [](AudioSource& s) { AudioListener::SetVolume(0), s.ignoreListenerVolume = true, s.Play(); }, true},
      {"its mixer group at 0",
       [](AudioSource& s) {
         // The source is put in the group that is turned down; a volume set on some other group
         // would say nothing about it.
         s.mixerGroup = AudioMixerGroup::Effects, AudioMixer::SetVolume(AudioMixerGroup::Effects, 0), s.Play();
       },
       false},
      {"master group at 0",
       [](AudioSource& s) {
         // The Ui group keeps its own volume here, so the silence has to come from Master acting
         // on the groups below it.
         s.mixerGroup = AudioMixerGroup::Ui, AudioMixer::SetVolume(AudioMixerGroup::Master, 0), s.Play();
       },
       false},
      {"listener paused", [](AudioSource& s) { s.Play(), AudioListener::SetPause(true); }, false},
      {"a finished one-shot after pause and unpause",
       [this](AudioSource& s) {
         // The looping clip is itself silent, so anything heard would be the one-shot. That lasts
         // 0.3 s and 0.4 s is rendered before the pause, so UnPause must not bring it back.
         s.clip = AudioClip::Create("hush", std::vector<float>(kRate, 0.0F), 1, kRate);
         s.Play();
         s.PlayOneShot(Sine(0.3F));
         app->RunFrame(1.0 / 60.0);
         audio->Render(kRate * 4 / 10);
         s.Pause();
         s.UnPause();
       },
       false},
      {"a one-shot held by a pause, then let go",
       [](AudioSource& s) { s.Play(), s.Pause(), s.PlayOneShot(Sine(1.0F)), s.clip = nullptr, s.UnPause(); }, true},
      {"listener paused but exempt",
       [](AudioSource& s) { s.ignoreListenerPause = true, s.Play(), AudioListener::SetPause(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These settings are static and outlast a case, so a listener or group left at 0 by one would
    // silence the next. They are put back before the source is made.
    AudioListener::SetVolume(1);
    AudioListener::SetPause(false);
    AudioMixer::SetVolume(AudioMixerGroup::Master, 1);
    AudioMixer::SetVolume(AudioMixerGroup::Effects, 1);
    AudioSource& source = MakeSource(c.what);
    c.setUp(source);
    const float rms = Rms(Listen());
    if (c.heard) {
      EXPECT_GT(rms, 0.05F);
    } else {
      // Exactly zero: silencing must leave no faint remainder once Listen has skipped the settling
      // time.
      EXPECT_EQ(rms, 0.0F);
    }
    // The source has to be gone before the next case, or its sound would be measured there. The
    // frame lets the removal take effect and the render below throws away what is left.
    Destroy(source.gameObject());
    AudioListener::SetPause(false);
    app->RunFrame(1.0 / 60.0);
    audio->Render(kRate / 20);  // let a stopped voice's tail go
  }
}

TEST_F(AudioOutputTest, PositionalSourcesFadeWithDistanceAndPanToTheirSide) {
  GameObject& ears = CreateGameObject("camera");
  ears.AddComponent<AudioListener>();
  ears.transform().SetPosition({0, 0, 0});
  ears.transform().SetRotation(Euler({0, 90, 0}));  // facing +x: +z is now on the left

  // The same source plays throughout and is only moved, so differences in level come from its
  // position.
  AudioSource& near = MakeSource("near", {2, 0, 0});
  near.spatialBlend = 1;
  near.minDistance = 1;
  near.maxDistance = 100;
  near.Play();
  const std::vector<float> nearSound = Listen();
  near.transform().SetPosition({40, 0, 0});
  const std::vector<float> farSound = Listen();
  // Going from 2 to 40 units away must cost more than three quarters of the level, yet leave
  // something to hear inside maxDistance.
  EXPECT_GT(Rms(nearSound), 4 * Rms(farSound));
  EXPECT_GT(Rms(farSound), 0.0F);

  near.transform().SetPosition({0, 0, 5});
  const std::vector<float> left = Listen();
  EXPECT_GT(Rms(left, 0), 2 * Rms(left, 1)) << "a source to the listener's left is heard in the left ear";

  // The source stays at the listener's left, so equal ears show that a blend of 0 ignores the
  // position.
  near.spatialBlend = 0;
  const std::vector<float> flat = Listen();
  EXPECT_NEAR(Rms(flat, 0), Rms(flat, 1), 0.01F) << "a flat source is the same in both ears";
}

TEST_F(AudioOutputTest, ApproachingSourcesSoundHigherByTheirDopplerLevel) {
  CreateGameObject("camera").AddComponent<AudioListener>();
  // The pitch heard: zero crossings of the left channel while the source drives at `speed` toward the listener.
  auto heardPitch = [this](float speed, float dopplerLevel) {
    // At 100 units a second the 30 frames cover 50 units, so the approaching source goes from 100
    // to 50 and does not pass the listener, which would turn the shift around.
    AudioSource& car = MakeSource("car", {0, 0, 100});
    car.spatialBlend = 1;
    car.minDistance = 1000;  // no fade: only the pitch changes
    car.maxDistance = 2000;
    car.dopplerLevel = dopplerLevel;
    car.Play();
    int crossings = 0;
    float last = 0;
    for (int frame = 0; frame < 30; ++frame) {
      car.transform().Translate({0, 0, -speed / 60.0F});
      app->RunFrame(1.0 / 60.0);
      const std::vector<float> sound = audio->Render(kRate / 60);
      // The 25 frames that count last 0.417 s. A 440 Hz tone crosses zero twice a cycle, so at
      // rest there are about 367 crossings, and one more or less shifts the ratio by some 0.3 %.
      if (frame < 5) continue;  // the device glides to the new pitch
      for (std::size_t i = 0; i < sound.size(); i += 2) {
        // `last` is kept from one render to the next, so a crossing that falls between two blocks
        // is counted too.
        if ((sound[i] >= 0) != (last >= 0)) ++crossings;
        last = sound[i];
      }
    }
    // Removed before the next measurement, since two tones at once would spoil the count.
    Destroy(car.gameObject());
    app->RunFrame(1.0 / 60.0);
    return static_cast<float>(crossings);
  };
  const float still = heardPitch(0, 1);
  // The expected ratio is c / (c - level x speed) with c = 343.3. Full level gives 343.3 / 243.3 =
  // 1.41 and half level 343.3 / 293.3 = 1.17. Driving away adds the speed instead: 343.3 / 443.3 =
  // 0.77.
  EXPECT_NEAR(heardPitch(100, 1) / still, 343.3F / (343.3F - 100), 0.03F);
  EXPECT_NEAR(heardPitch(100, 0.5F) / still, 343.3F / (343.3F - 50), 0.03F);
  EXPECT_NEAR(heardPitch(100, 0) / still, 1.0F, 0.01F);
  EXPECT_NEAR(heardPitch(-100, 1) / still, 343.3F / (343.3F + 100), 0.03F) << "driving away sounds lower";
}

TEST_F(AudioOutputTest, ClipsEndLoopsGoOnAndTimeAdvances) {
  AudioSource& once = MakeSource("once");
  once.clip = Sine(0.05F);
  once.loop = false;
  once.Play();
  AudioSource& looped = MakeSource("looped");
  looped.clip = Sine(0.05F);
  looped.Play();
  // Renders 0.25 s with the settling, five times the length of either clip. `looped` keeps the
  // loop flag that MakeSource sets.
  Listen(kRate / 5);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_TRUE(looped.isPlaying());

  AudioSource& long_ = MakeSource("long");
  long_.Play();
  Listen(kRate / 2);  // with the settling, 0.55 s of sound
  EXPECT_NEAR(long_.time(), 0.55F, 0.03F);
  long_.clip = Sine(1.0F);  // a new clip stops the old one
  // The source takes up its new clip in a frame, so the check has to come after one.
  app->RunFrame(1.0 / 60.0);
  EXPECT_FALSE(long_.isPlaying());
}

TEST_F(AudioOutputTest, GeneratedSoundStreamsWithoutGaps) {
  GameObject& car = CreateGameObject("car");
  AudioSource& source = car.AddComponent<AudioSource>();
  auto engine = std::make_shared<HarmonicEngine>(6);
  engine->rpm = 3000;
  engine->load = 1;
  source.generator = engine;
  source.Play();
  for (int frame = 0; frame < 40; ++frame) {
    SCOPED_TRACE(frame);
    app->RunFrame(1.0 / 60.0);
    // Every block is measured by itself, so a dropped one shows as 0 instead of vanishing in an
    // average over the whole run. The ASSERT ends the test at the first gap.
    ASSERT_GT(Rms(audio->Render(kRate / 60)), 0.02F);
  }
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioOutputTest, ManyLoudSourcesTogetherNeverClip) {
  std::vector<float> square(kRate, 0);
  // The sign flips every 60 samples, a full-scale square wave of 48000 / 120 = 400 Hz. Twenty-four
  // equal copies would add up to as much as 24 if nothing held the mix back.
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 60) % 2 ? 1.0F : -1.0F;
  const auto loud = AudioClip::Create("square", square, 1, kRate);
  for (int i = 0; i < 24; ++i) {
    AudioSource& s = MakeSource("loud" + std::to_string(i));
    s.clip = loud;
    s.Play();
  }
  const std::vector<float> mix = Listen(kRate / 2);
  // The lower bound keeps the peak check honest, since a silent mix would also stay under 1.
  EXPECT_GT(Rms(mix), 0.3F);
  EXPECT_LE(synth::Peak(mix), 1.0F);
}

TEST_F(AudioOutputTest, LowPassDampsAndHighPassThinsTheSound) {
  synth::Noise noise(5);
  const auto hiss =
      AudioClip::Create("noise", synth::Render(1.0F, kRate, [&](float) { return 0.5F * noise.Next(); }), 1, kRate);
  // High frequencies show in the sample-to-sample change, low ones in a running average.
  auto highs = [](const std::vector<float>& s) {
    // Steps by two to compare left samples with left samples; neighbouring floats belong to
    // different ears.
    std::vector<float> d;
    for (std::size_t i = 2; i < s.size(); i += 2) d.push_back(s[i] - s[i - 2]);
    return Rms(d);
  };
  auto lows = [](const std::vector<float>& s) {
    std::vector<float> avg;
    // A block of 64 floats holds 32 left samples, or 0.67 ms. Faster swings largely cancel within
    // a block while slow ones survive in its average. An incomplete last block is dropped.
    for (std::size_t i = 0; i + 64 <= s.size(); i += 64) {
      float sum = 0;
      for (std::size_t k = i; k < i + 64; k += 2) sum += s[k];
      avg.push_back(sum / 32);
    }
    return Rms(avg);
  };
  AudioSource& source = MakeSource("noise");
  source.clip = hiss;
  source.Play();
  const std::vector<float> plain = Listen();
  source.lowPassEnabled = true;
  source.lowPassCutoff = 300;
  const std::vector<float> dull = Listen();
  // One filter goes off before the other comes on, so each is measured alone against `plain`.
  source.lowPassEnabled = false;
  source.highPassEnabled = true;
  source.highPassCutoff = 3000;
  const std::vector<float> thin = Listen();
  EXPECT_LT(highs(dull), 0.5F * highs(plain));
  EXPECT_LT(lows(thin), 0.6F * lows(plain));
}

}  // namespace

// On the game's own clock every frame is mixed for as long as it lasted; a hold (the app in the background, an
// ad) is silence in which nothing moves on, and the sound goes on from where it was once the last hold lets go.
TEST(AudioGameClock, EachFrameIsMixedForItsLengthAndAHoldFreezesTheSound) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  AudioModuleOptions options{AudioOutput::Loopback, "", kRate};
  // Must be set before AddModule, which is handed the options.
  options.followGameClock = true;
  AudioModule& audio = app.AddModule<AudioModule>(options);
  ASSERT_TRUE(audio.isLoopback());
  std::vector<float> heard;
  audio.SetTap([&](std::span<const float> frames) { heard.insert(heard.end(), frames.begin(), frames.end()); });
  AudioSource& source = CreateGameObject("tone").AddComponent<AudioSource>();
  // Half a second and not looping, so the clip is half played at the hold and has a definite end
  // after it.
  source.clip = Sine(0.5F);
  source.Play();
  auto run = [&](double seconds, double frame) {
    const std::size_t from = heard.size() / 2;
    // Adding 1/60 fifteen times can land just below 0.25, and the small margin keeps that from
    // running a sixteenth frame.
    for (double t = 0; t < seconds - 1e-9; t += frame) app.RunFrame(frame);
    return std::vector<float>(heard.begin() + static_cast<std::ptrdiff_t>(from * 2), heard.end());
  };
  const std::vector<float> before = run(0.25, 1.0 / 60.0);
  // A quarter second is 12000 stereo frames, or 24000 floats, with none lost or added by rounding
  // at frame ends.
  EXPECT_EQ(before.size(), static_cast<std::size_t>(kRate / 4) * 2);
  EXPECT_GT(Rms(before), 0.1F);

  // Two locals whose addresses stand for two separate holders. The first lets go while the second
  // still holds, and the sound must stay frozen.
  const int first = 1;
  const int second = 2;
  audio.Hold(&first, true);
  audio.Hold(&second, true);
  audio.Hold(&first, false);
  // A long frame (a hitch) is mixed too, all of it.
  const std::vector<float> held = run(0.6, 0.3);
  // Two frames of 0.3 s give 28800 stereo frames: a hold delivers silence of the full length, not
  // nothing.
  EXPECT_EQ(held.size(), static_cast<std::size_t>(kRate * 6 / 10) * 2);
  EXPECT_EQ(synth::Peak(held), 0.0F);
  EXPECT_TRUE(source.isPlaying());

  audio.Hold(&second, false);
  const std::vector<float> after = run(0.5, 1.0 / 60.0);
  const auto quarter = static_cast<std::ptrdiff_t>(kRate / 4) * 2;
  // A tenth of the quarter second is left out on either side of the expected end: the clip must
  // sound up to 0.225 s and be silent from 0.275 s. Where exactly it stops in between is left
  // open.
  const std::vector<float> rest(after.begin(), after.begin() + quarter * 9 / 10);
  const std::vector<float> done(after.begin() + quarter * 11 / 10, after.end());
  EXPECT_GT(Rms(rest), 0.1F) << "the quarter second left of the clip plays after the hold";
  EXPECT_EQ(synth::Peak(done), 0.0F) << "and then the clip has ended";
}
