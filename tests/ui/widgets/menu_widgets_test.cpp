/*
 * Drives the menu widgets inside a real engine application: a button that switches scene objects
 * on and off, optionally after closing animations, a plainer click switch, a switch that fires
 * when its own object is shown, and a gauge that sizes itself. Clicks are raised by direct calls
 * rather than through a pointer. Frames run only where a case depends on elapsed time or on a
 * layout pass, so the other checks demand that the switch is finished when the call returns.
 */
#include <gtest/gtest.h>

#include "app_services/ui_shared/simple_animation_controller.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/widget_kit.h"
#include "support/test_app.h"
#include "ui/widgets/activation_switches.h"
#include "ui/widgets/base_button_extension.h"
#include "ui/widgets/telemetry_element.h"

namespace {

// Member order matters: app takes its options from dir's path, and the scene objects are made
// after app. Destruction runs in reverse, so the directory outlives the application.
struct MenuButton : testing::Test {
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};
  engine::GameObject& shown = engine::CreateGameObject("shown");
  engine::GameObject& hidden = engine::CreateGameObject("hidden");
  engine::GameObject& both = engine::CreateGameObject("both");
  engine::GameObject& buttonObject = engine::CreateGameObject("button");
  Widgets::BaseButtonExtension& button = buttonObject.AddComponent<Widgets::BaseButtonExtension>();

  // The object both sits in the two lists, so its end state reveals the order: activating then
  // deactivating leaves it off, while the opposite order would leave it on.
  MenuButton() {
    hidden.SetActive(false);
    button.AddObjToActivate(hidden);
    button.AddObjToActivate(both);
    button.AddObjToDeactivate(shown);
    button.AddObjToDeactivate(both);
  }
  UIShared::SimpleAnimationController& Animation(float seconds) {
    auto& c = engine::CreateGameObject("animation").AddComponent<UIShared::SimpleAnimationController>();
    c.animationDuration = seconds;
    return c;
  }
  bool Switched() const { return hidden.activeSelf() && !shown.activeSelf() && !both.activeSelf(); }
};

TEST_F(MenuButton, HooksItsButtonAndSwitchesActivationFirst) {
  auto* hooked = buttonObject.GetComponent<engine::Button>();
  ASSERT_NE(hooked, nullptr);
  hooked->onClick.Raise();
  EXPECT_TRUE(Switched());
}

TEST_F(MenuButton, AnimationsWithEmptyListsBehaveLikeAPlainSwitch) {
  button.useAnimations = true;
  button.OnClickAction();
  EXPECT_TRUE(Switched());
}

TEST_F(MenuButton, WaitsForTheLongestClosingAnimationInRealTime) {
  button.useAnimations = true;
  // The 0.5 s animation decides the wait. Adding the three up would give 1.0 s, which would still
  // be waiting at the second check.
  button.AddToBackwardAnimations(Animation(0.2F));
  button.AddToBackwardAnimations(Animation(0.5F));
  button.AddToBackwardAnimations(Animation(0.3F));
  // At this scale the 0.55 s run below is only 0.0275 s of scaled time, so a wait on scaled time
  // could not end before the last check.
  engine::Time::SetTimeScale(0.05F);
  button.OnClickAction();
  testing_support::RunSeconds(app, 0.45);
  EXPECT_FALSE(Switched());
  testing_support::RunSeconds(app, 0.1);
  EXPECT_TRUE(Switched());
}

TEST_F(MenuButton, AButtonSwitchedOffDuringTheWaitDoesNotFinish) {
  button.useAnimations = true;
  button.AddToBackwardAnimations(Animation(0.3F));
  button.OnClickAction();
  buttonObject.SetActive(false);
  // Runs past the 0.3 s wait, so unchanged objects mean the pending switch was dropped and not
  // merely late.
  testing_support::RunSeconds(app, 0.5);
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_TRUE(shown.activeSelf());
}

TEST(ActivationSwitches, ActivateBeforeDeactivatingThenRaise) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  engine::GameObject& target = engine::CreateGameObject("target");
  int raised = 0;

  auto& clicker = engine::CreateGameObject("clicker").AddComponent<Widgets::ObjectsProcessingButton>();
  clicker.activatesOnClick = {&target};
  clicker.deactivatesOnClick = {&target};
  clicker.onClickEvent.Add([&] { ++raised; });
  clicker.OnPointerClick({});
  EXPECT_FALSE(target.activeSelf());
  EXPECT_EQ(raised, 1);

  engine::GameObject& panel = engine::CreateGameObject("panel");
  // The panel is off before the component joins it, so the later SetActive(true) is the activation
  // that counts.
  panel.SetActive(false);
  auto& onShow = panel.AddComponent<Widgets::ProcessUIOnActivation_UI>();
  onShow.objToActivate = {&target};
  onShow.objToDeactivate = {&target};
  onShow.activationEvent.Add([&] { ++raised; });
  // The click above left target off; it is put back on so that finding it off again proves the
  // panel did the work.
  target.SetActive(true);
  panel.SetActive(true);
  EXPECT_FALSE(target.activeSelf());
  EXPECT_EQ(raised, 2);
  panel.SetActive(false);
  panel.SetActive(true);
  EXPECT_EQ(raised, 3) << "each activation";
}

TEST(TelemetryElement, HeightFollowsWidthAtItsAspectRatio) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("screen");
  engine::RectTransform& rect = engine::WidgetKit::MakeElement(canvas.transform(), "gauge", {300, 10});
  rect.gameObject().AddComponent<Widgets::TelemetryElement>().AspectRatio = 1.5F;
  canvas.Layout({1920, 1080});
  testing_support::RunFrames(app, 1);
  // Width 300 divided by 1.5 gives 200, replacing the starting height of 10.
  EXPECT_FLOAT_EQ(rect.sizeDelta.y, 200);
}

}  // namespace
