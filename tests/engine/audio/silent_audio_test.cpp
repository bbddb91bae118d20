// Without a sound device the game runs silently: every call works and sounds still end on time.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/harmonic_engine.h"
#include "engine/audio/sound_recipes.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using namespace engine;

// One way of having no sound. `what` describes it in words, and `options` counts only when
// `addModule` is true.
struct Silence {
  const char* what;
  bool addModule;
  AudioModuleOptions options;
};

class SilentAudioTest : public ::testing::TestWithParam<Silence> {};

TEST_P(SilentAudioTest, EverythingWorksAndClipsEndOnTime) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  if (GetParam().addModule) {
    AudioModule& audio = app.AddModule<AudioModule>(GetParam().options);
    EXPECT_FALSE(audio.hasDevice());
    // Rendering still returns the length asked for, 100 stereo frames as 200 zeros, so a caller
    // need not treat silence as a special case.
    EXPECT_EQ(audio.Render(100), std::vector<float>(200, 0.0F));
  }
  GameObject& go = CreateGameObject("sounds");
  go.AddComponent<AudioListener>();
  AudioSource& once = go.AddComponent<AudioSource>();
  once.clip = SoundRecipes::Bump();  // 0.4 s
  once.spatialBlend = 1;
  once.lowPassEnabled = true;
  once.Play();
  once.PlayOneShot(SoundRecipes::UiClick(), 0.5F);
  AudioSource& looped = go.AddComponent<AudioSource>();
  looped.clip = SoundRecipes::WindLoop();
  looped.loop = true;
  looped.Play();
  AudioSource& streamed = go.AddComponent<AudioSource>();
  streamed.generator = std::make_shared<HarmonicEngine>(8);
  streamed.Play();
  AudioListener::SetVolume(0.3F);

  testing_support::RunSeconds(app, 0.2);
  EXPECT_TRUE(once.isPlaying());
  EXPECT_NEAR(once.time(), 0.2F, 0.02F);
  once.Pause();
  // Much longer than the 0.2 s left of the clip, so a pause that failed to hold would have let it
  // run out.
  testing_support::RunSeconds(app, 1.0);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_NEAR(once.time(), 0.2F, 0.02F) << "a paused clip's time stands still";
  once.UnPause();
  // Resuming from 0.2 s leaves another 0.2 s, and 0.3 s is enough for that. The loop and the
  // generated sound have no end and must still be playing.
  testing_support::RunSeconds(app, 0.3);
  EXPECT_FALSE(once.isPlaying()) << "the rest of the clip has played";
  EXPECT_TRUE(looped.isPlaying());
  EXPECT_TRUE(streamed.isPlaying());

  // Playing again after the end starts from the beginning, so a run of 0.25 s covers the whole
  // clip only at the doubled speed.
  once.pitch = 2;  // twice as fast: 0.4 s of clip in 0.2 s
  once.Play();
  testing_support::RunSeconds(app, 0.25);
  EXPECT_FALSE(once.isPlaying());
  looped.Stop();
  EXPECT_FALSE(looped.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, SilentAudioTest,
    ::testing::Values(Silence{"no module at all", false, {}},
                      Silence{"a device that is not there", true, {AudioOutput::Device, "no such device", 48000}},
                      Silence{"silent on purpose", true, {AudioOutput::None, "", 48000}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the spaced wording of `what`
      // will not do and a name is derived from the settings.
      return std::string(info.param.addModule
                             ? (info.param.options.output == AudioOutput::None ? "None" : "MissingDevice")
                             : "NoModule");
    });

}  // namespace
