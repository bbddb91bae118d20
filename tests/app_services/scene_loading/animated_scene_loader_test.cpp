/*
 * Checks the loading screen that covers a scene change: how its percentage moves, when its
 * callback runs, what holds it open and that it removes itself. The fixture registers two small
 * scenes, and the tests start a load through SceneLoader and then advance the application frame by
 * frame. Both ways of naming a scene are covered, by reference and by plain name, and they move
 * the bar differently at the end.
 */
#include <gtest/gtest.h>

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "engine/scene/single_instance.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "support/test_app.h"

namespace {

using SceneLoading::AnimatedSceneLoader_UI;
using SceneLoading::SceneLoader;

class SceneLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Location has no progress function, so its load is complete at once; Garage's adds 0.1 at
    // each step.
    app.scenes().Register({"Location", nullptr, [](engine::Scene& s) { s.CreateGameObject("Road"); }});
    // Loads over ten frames.
    app.scenes().Register({"Garage", [](float p) { return p + 0.1F; }, nullptr});
    look.title = "DRIFT";
    look.description = "Slide";
    look.backgroundSprites = {"harbour"};
  }
  // Gives null once the screen has removed itself, so it is asked again after each frame and its
  // result is not kept.
  AnimatedSceneLoader_UI* Screen() { return engine::FindInstance<AnimatedSceneLoader_UI>(); }
  void Frame() { app.RunFrame(1.0 / 60); }

  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  SceneLoading::LoadingScreenAppearance look;
};

TEST_F(SceneLoadingTest, ByReferenceTheBarClimbsTo90ThenTo100AndTheCallbackFollowsASecondLater) {
  double calledAt = -1, reached100At = -1;
  SceneLoader::LoadSceneAnimated(SceneLoading::SceneReference{"Location"}, look,
                                 [&] { calledAt = engine::Time::unscaledTime(); });
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->titleText->text(), "DRIFT") << "the look is on before the screen comes in";
  float last = 0;
  bool sawBetween = false;
  // 600 frames of 1/60 s make ten seconds, so a callback that never comes ends in a failed check
  // and not in a hang.
  for (int i = 0; i < 600 && calledAt < 0; ++i) {
    Frame();
    if (!Screen()) break;
    const float p = Screen()->currentPercent();
    if (last > 0) {
      EXPECT_GE(p + 1e-3F, last) << "the bar never goes back";
    }
    // A bar that jumped from start to end would never be seen between 10 and 85.
    if (p > 10 && p < 85) sawBetween = true;
    if (p >= 100 && reached100At < 0) reached100At = engine::Time::unscaledTime();
    last = p;
  }
  EXPECT_TRUE(sawBetween) << "a load that is complete at once still climbs smoothly";
  ASSERT_GT(calledAt, 0);
  // The tolerance of 0.05 s is three frames.
  EXPECT_NEAR(calledAt - reached100At, 1.0, 0.05);
  EXPECT_EQ(app.scenes().activeScene().name(), "Location");
  EXPECT_NE(engine::FindObjectOfType<SceneLoading::AutoReleaseHandle>(), nullptr);
  testing_support::RunSeconds(app, 1);
  EXPECT_EQ(Screen(), nullptr) << "the screen removes itself after going away";
}

TEST_F(SceneLoadingTest, ThePictureFillsEveryScreenAtItsOwnProportions) {
  SceneLoader::LoadSceneAnimated(SceneLoading::SceneReference{"Location"}, look, [] {});
  ASSERT_NE(Screen(), nullptr);
  engine::UiSystem& ui = engine::UiSystem::Get();
  // One screen narrower than 16:9, two exactly 16:9 and one wider, so both cropping the sides and
  // cropping top and bottom are covered.
  const engine::Vector2 screens[] = {{1024, 768}, {1280, 720}, {640, 360}, {2520, 1080}};
  for (const engine::Vector2& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
    ui.SetScreenSize(screen);
    ui.Controls();  // lays the screen out at that size
    Frame();
    const engine::Image& picture = *Screen()->backgroundImage;
    // The picture spans x to z across and w to y upwards. At 1024x768 the full height and 0.75 of
    // the width are in view: 0.75 * 16 / 9 is 1.333, the same as 1024 / 768.
    const engine::Vector4 uv = picture.uvRect;
    // The part of a 16:9 picture in view has the screen's proportions, centred and inside the picture.
    const float shown = (uv.z - uv.x) / (uv.y - uv.w) * 16 / 9;
    EXPECT_NEAR(shown, screen.x / screen.y, 1e-3F);
    // Opposite edges that add up to 1 leave equal margins, as 0.125 and 0.875 do.
    EXPECT_NEAR(uv.x + uv.z, 1, 1e-4F);
    EXPECT_NEAR(uv.y + uv.w, 1, 1e-4F);
    EXPECT_GE(uv.x, 0);
    EXPECT_LE(uv.y, 1);
  }
}

TEST_F(SceneLoadingTest, DissolveConditionHoldsTheScreenAndAThrowingCallbackDoesNot) {
  bool ready = false;
  SceneLoader::LoadSceneAnimated(
      SceneLoading::SceneReference{"Location"}, look, [] { throw std::runtime_error("broken callback"); },
      [&] { return ready; });
  // Ten seconds is far more than this load needs. The scene is already active by then, so the
  // condition holds back only the screen.
  testing_support::RunSeconds(app, 10);
  ASSERT_NE(Screen(), nullptr) << "held by the condition";
  EXPECT_EQ(app.scenes().activeScene().name(), "Location");
  ready = true;
  testing_support::RunSeconds(app, 1);
  EXPECT_EQ(Screen(), nullptr);
}

TEST_F(SceneLoadingTest, ByNameActivationIsAllowedOnceAndTheBarJumpsTo100) {
  int loaded = 0;
  float percentAtLoad = 0;
  SceneLoader::LoadSceneAnimated("Garage", look, [&] {
    ++loaded;
    // Read inside the callback, while the screen is sure to exist; a second later it is gone.
    percentAtLoad = Screen()->currentPercent();
  });
  float maxBefore = 0;
  for (int i = 0; i < 200 && loaded == 0; ++i) {
    Frame();
    if (Screen() && app.scenes().activeScene().name() != "Garage")
      maxBefore = std::max(maxBefore, Screen()->currentPercent());
  }
  EXPECT_EQ(loaded, 1);
  EXPECT_LE(maxBefore, 100);
  EXPECT_EQ(percentAtLoad, 100);
  EXPECT_EQ(app.scenes().activeScene().name(), "Garage");
  testing_support::RunSeconds(app, 1);
  EXPECT_EQ(Screen(), nullptr);
  // Counted again after the screen has left, so a late second call would show.
  EXPECT_EQ(loaded, 1);
}

TEST_F(SceneLoadingTest, OnlyTheFirstOfTwoScreensIsKept) {
  auto& first = AnimatedSceneLoader_UI::BuildScreen(engine::CreateGameObject("a"));
  // Held by Ref, which turns false when its object is destroyed; a plain reference would be left
  // dangling. The frame below lets the removal take effect.
  engine::Ref<AnimatedSceneLoader_UI> second = &AnimatedSceneLoader_UI::BuildScreen(engine::CreateGameObject("b"));
  EXPECT_EQ(&AnimatedSceneLoader_UI::Instance(), &first);
  Frame();
  EXPECT_FALSE(second);
}

TEST_F(SceneLoadingTest, AnUnknownSceneDoesNotHoldTheGame) {
  // No callback is given, and the screen still has to leave within two seconds though no scene
  // ever loads.
  SceneLoader::LoadSceneAnimated(SceneLoading::SceneReference{"Nowhere"}, look);
  testing_support::RunSeconds(app, 2);
  EXPECT_EQ(Screen(), nullptr);
}

}  // namespace
