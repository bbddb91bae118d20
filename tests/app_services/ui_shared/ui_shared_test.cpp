/*
 * Covers shared interface services: a sound player that exists once and outlives scene loads, a
 * controller that plays an animator state and calls back after a set time, and a dialog that shows
 * alerts one after another. Each test starts its own application on a temporary folder. Frames are
 * run by hand, because removing an object and timed callbacks take effect only as frames pass.
 */
#include <gtest/gtest.h>

#include "app_services/ui_shared/ui_resources.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using UIShared::UISoundManagement;

TEST(UISoundManagement, OneInstanceSurvivesLoadsAndExtrasGo) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  app.scenes().Register({"Next", nullptr, nullptr});
  auto& first = UISoundManagement::Build(engine::CreateGameObject("a"));
  auto& second = UISoundManagement::Build(engine::CreateGameObject("b"));
  // A Ref turns false once its object is destroyed, so it can still be tested afterwards, which a
  // plain C++ reference cannot.
  engine::Ref<UISoundManagement> kept = &first, extra = &second;
  // The first player built stays the instance, even while the second one still exists.
  EXPECT_EQ(&UISoundManagement::Instance(), &first);
  app.RunFrame(1.0 / 60);
  EXPECT_FALSE(extra) << "the second one is destroyed";
  app.scenes().LoadScene("Next");
  ASSERT_TRUE(kept);
  EXPECT_EQ(&UISoundManagement::Instance(), kept.get());
}

TEST(UISoundManagement, MadeFromItsTemplateWithAFlatSourceAndItsClips) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  EXPECT_EQ(UIShared::UIResources::Instance().uiSoundManagement, "UISoundManagement");
  // No player was built in this test, so Instance() has to make one, from the template that
  // UIResources names.
  UISoundManagement& player = UISoundManagement::Instance();
  ASSERT_TRUE(player.mainAudioSource);
  EXPECT_EQ(player.mainAudioSource->spatialBlend, 0);
  ASSERT_TRUE(player.baseCashRegister);
  // No result is checked for these two calls; they only have to run through with the clips that
  // the template supplied.
  player.PlayBaseCashRegister();
  player.PlayBaseButtonClick();
}

}  // namespace

#include "app_services/ui_shared/simple_animation_controller.h"
#include "engine/ui/ui_animator.h"

namespace {

TEST(SimpleAnimationController, PlaysTheStateAndCallsBackAfterItsDuration) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  engine::GameObject& panel = engine::CreateGameObject("panel");
  auto& animator = panel.AddComponent<engine::UIAnimator>();
  animator.AddState({"Forward", 0.3F});
  animator.AddState({"Backward", 0.3F});
  auto& controller = panel.AddComponent<UIShared::SimpleAnimationController>();
  controller.mainAnimator = &animator;
  // Longer than the 0.3 s of the state on purpose of the check: nothing has been called at 0.45 s,
  // so the callback follows this duration and not the length of the state.
  controller.animationDuration = 0.5F;
  int done = 0;
  controller.PlayBackward([&] { ++done; });
  EXPECT_EQ(animator.currentStateName(), "Backward");
  testing_support::RunSeconds(app, 0.45);
  EXPECT_EQ(done, 0);
  // 0.45 + 0.1 = 0.55 s, just past the 0.5 s set above.
  testing_support::RunSeconds(app, 0.1);
  EXPECT_EQ(done, 1);
}

}  // namespace

#include "app_services/ui_shared/alert_dialog.h"
#include "engine/scene/single_instance.h"

namespace {

TEST(AlertDialog, AlertsWaitTheirTurnAndEachButtonRunsItsAction) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  // Comes before the first Show, so that the alerts below are presented by an AlertDialog.
  UIShared::AlertDialog::RegisterPresenter();
  std::vector<std::string> pressed;
  platform::NativeAlerts::Show(
      {"SIGN-IN FAILED", "Try again?", {{"RETRY", [&] { pressed.push_back("retry"); }}, {"QUIT", [&] {
                                                                                           pressed.push_back("quit");
                                                                                         }}}});
  // Shown while the first alert is still open, so it has to wait and must not replace it.
  platform::NativeAlerts::Show({"SECOND", "", {{"OK", [&] { pressed.push_back("ok"); }}}});
  auto* dialog = engine::FindInstance<UIShared::AlertDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->current(), nullptr);
  EXPECT_EQ(dialog->current()->title, "SIGN-IN FAILED");
  // Buttons are numbered from 0 in the order they were given, so 1 is QUIT. One frame is then
  // allowed for the waiting alert to come up.
  dialog->Press(1);
  app.RunFrame(1.0 / 60);
  ASSERT_NE(dialog->current(), nullptr);
  EXPECT_EQ(dialog->current()->title, "SECOND");
  dialog->Press(0);
  // With nothing left waiting, the dialog has no current alert as soon as the button is pressed.
  EXPECT_EQ(dialog->current(), nullptr);
  // The order of the entries proves the order of the alerts, and the absence of "retry" shows that
  // only the pressed button acts.
  EXPECT_EQ(pressed, (std::vector<std::string>{"quit", "ok"}));
}

}  // namespace
