#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/scene/smooth_path.h"
#include "engine/scene/virtual_camera.h"
#include "support/test_app.h"
#include "ui/garage/button_action_with_camera_action_ui.h"
#include "ui/garage/cinematic_camera_controller.h"

namespace {

using UserInterfaceInteraction::ButtonActionWithCameraAction_UI;
using UserInterfaceInteraction::CinematicCameraController;
using UserInterfaceInteraction::CinematicCameraViewSetupData;

/// A camera operator with two views: a near one and a far one on their own paths.
class GarageCameraTest : public ::testing::Test {
 protected:
  GarageCameraTest() : app(testing_support::TestOptions(dir.path())) {
    engine::GameObject& cameraObject = engine::CreateGameObject("camera");
    camera = &cameraObject.AddComponent<engine::VirtualCamera>();
    aim = &engine::CreateGameObject("aim");
    camera->lookAt = aim;
    controller = &engine::CreateGameObject("operator").AddComponent<CinematicCameraController>();
    controller->targetCamera = camera;
    controller->targetLookAt = aim;
    controller->smoothTransitionTimeFactor = 4;
    near = View("near", {0, 0, 0}, {0, 0.5F, 0}, 1);
    far = View("far", {10, 0, 0}, {0, 2, 0}, 0.5F);
  }

  CinematicCameraViewSetupData View(const char* name, engine::Vector3 lookAt, engine::Vector3 offset, float position) {
    engine::GameObject& anchor = engine::CreateGameObject(std::string(name) + "-anchor");
    anchor.transform().SetPosition(lookAt);
    auto& path = engine::CreateGameObject(std::string(name) + "-path").AddComponent<engine::SmoothPath>();
    path.waypoints = {{0, 1, -5}, {5, 1, -5}};
    return {&anchor, &path, offset, position};
  }

  testing_support::TempDir dir;
  engine::Application app;
  engine::VirtualCamera* camera = nullptr;
  engine::GameObject* aim = nullptr;
  CinematicCameraController* controller = nullptr;
  CinematicCameraViewSetupData near, far;
};

TEST_F(GarageCameraTest, AViewSetsThePathAtOnceAndEasesTheAim) {
  controller->SetView(far, false);
  EXPECT_EQ(camera->trackedDolly.path.get(), far.smoothPath.get());
  EXPECT_FLOAT_EQ(camera->trackedDolly.pathPosition, 0.5F);
  EXPECT_FALSE(controller->targetTrackedOffsetIsAchieved());

  testing_support::RunFrames(app, 1, 0.05);  // k = 0.2
  EXPECT_NEAR(aim->transform().position().x, 2, 1e-4);
  EXPECT_NEAR(camera->composer.trackedObjectOffset.y, 0.4F, 1e-4);

  // The look-at point is a snapshot: moving the anchor afterwards is not followed.
  far.lookAt->transform().SetPosition({-50, 0, 0});
  testing_support::RunFrames(app, 60, 0.05);
  EXPECT_NEAR(aim->transform().position().x, 10, 1e-3);
  EXPECT_TRUE(controller->targetTrackedOffsetIsAchieved());
  // Easing stops inside 0.1 m of the offset, without a final snap.
  EXPECT_NE(camera->composer.trackedObjectOffset.y, 2.0F);
  EXPECT_NEAR(camera->composer.trackedObjectOffset.y, 2.0F, 0.1F);
}

TEST_F(GarageCameraTest, OneLongFrameLandsOnTheViewInsteadOfOvershooting) {
  // A quick easing rate over the longest frame the clock hands out (0.1 s): uncapped, k would be 2 and the aim
  // would fly as far past the anchor as it started short of it.
  controller->smoothTransitionTimeFactor = 20;
  controller->SetView(far, false);
  testing_support::RunFrames(app, 1, 0.1);
  EXPECT_NEAR(aim->transform().position().x, 10, 1e-4);
  EXPECT_TRUE(controller->targetTrackedOffsetIsAchieved());
}

TEST_F(GarageCameraTest, TheLastViewOfAFrameWins) {
  controller->SetView(far, false);
  controller->SetView(near, false);
  EXPECT_EQ(camera->trackedDolly.path.get(), near.smoothPath.get());
  EXPECT_FLOAT_EQ(camera->trackedDolly.pathPosition, 1);
  EXPECT_EQ(controller->targetTrackedObjectOffset(), near.trackedObjectOffset);
  EXPECT_EQ(controller->targetPositionOfLookAt, engine::Vector3(0));
}

TEST_F(GarageCameraTest, ACameraButtonSwitchesAtOnceUpToATenthOfASecond) {
  engine::GameObject& from = engine::CreateGameObject("from");
  engine::GameObject& to = engine::CreateGameObject("to");
  engine::GameObject& both = engine::CreateGameObject("both");
  to.SetActive(false);
  auto& button = engine::CreateGameObject("button").AddComponent<ButtonActionWithCameraAction_UI>();
  button.objToDeactivate = {&from, &both};
  button.objToActivate = {&to, &both};
  button.cinematicCameraController = controller;
  button.viewData = far;

  button.delayTime = 0.1F;
  button.ButtonAction();
  EXPECT_FALSE(from.activeSelf());
  EXPECT_TRUE(to.activeSelf());
  EXPECT_TRUE(both.activeSelf()) << "deactivation comes first, so an object in both lists ends active";
  EXPECT_EQ(camera->trackedDolly.path.get(), nullptr) << "no camera move at or below 0.1 s";

  from.SetActive(true);
  to.SetActive(false);
  button.delayTime = 0.11F;
  button.ButtonAction();
  EXPECT_FALSE(from.activeSelf());
  EXPECT_EQ(camera->trackedDolly.path.get(), far.smoothPath.get());
  // The rest runs on the persistent host, even when the button's own object goes off.
  button.gameObject().SetActive(false);
  testing_support::RunSeconds(app, 0.05);
  EXPECT_FALSE(to.activeSelf());
  testing_support::RunSeconds(app, 0.1);
  EXPECT_TRUE(to.activeSelf());
}

}  // namespace
