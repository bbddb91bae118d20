/*
 * The tests fly a camera with PhotoDroneFlyController and check the pose it ends up with. Most of
 * them call Fly directly with two stick vectors, the first for movement and the second for
 * turning, and the last lets the application's frames read a real joystick. SetCamera must come
 * first, since it gives the controller its target and also resets speeds, flags and stick axes.
 * Movement and rotation are amounts per frame, so no test depends on elapsed time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/scene.h"
#include "engine/ui/widget_kit.h"
#include "support/test_app.h"
#include "ui/photo_mode/photo_drone_fly_controller.h"

namespace {

using UserInterfaceInteraction::PhotoDrone::PhotoDroneFlyController;

/// Angles compared as headings: 359.9 and -0.1 are the same.
float AngleGap(float a, float b) {
  const float d = std::fmod(std::fabs(a - b), 360.0F);
  // The short way round is taken: 350 and 10 differ by 340 one way and by 20 the other, so the gap
  // is 20.
  return std::min(d, 360.0F - d);
}

class PhotoDroneFlyTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // The application comes before the camera and the drone because their initializers already
  // create game objects in its scene.
  std::unique_ptr<engine::Application> app =
      std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  engine::Camera& camera = engine::CreateGameObject("drone-camera").AddComponent<engine::Camera>();
  engine::GameObject& drone = engine::CreateGameObject("drone");
  PhotoDroneFlyController& fly = drone.AddComponent<PhotoDroneFlyController>();
  engine::Joystick& moveStick = drone.AddComponent<engine::Joystick>();  // a stick that is never laid out

  PhotoDroneFlyTest() { fly.movementJoystick = &moveStick; }
};

TEST_F(PhotoDroneFlyTest, SetCameraStartsEveryFlightWithNormalSpeedsAndTheFlagsOff) {
  // Every flag is moved off its default first, so that SetCamera has something to undo. Adjusting
  // the height also limits the stick to its vertical axis, as sideways movement has no meaning
  // there.
  fly.SetSlowMovementState(true);
  fly.SetSlowRotationMovementState(true);
  fly.SetAdjustHeightState(true);
  EXPECT_FLOAT_EQ(fly.movementSpeed, 0.1F);
  EXPECT_FLOAT_EQ(fly.rotationSpeed, 0.25F);
  EXPECT_EQ(moveStick.axes, engine::Joystick::Axes::VerticalOnly);

  fly.SetCamera(camera);
  EXPECT_EQ(fly.targetCamera.get(), &camera);
  EXPECT_EQ(fly.targetCameraTransform, &camera.transform());
  EXPECT_FALSE(fly.slowMovementIsOn || fly.slowRotationIsOn || fly.adjustHeightIsOn);
  EXPECT_FLOAT_EQ(fly.movementSpeed, 1);
  EXPECT_FLOAT_EQ(fly.rotationSpeed, 0.5F);
  EXPECT_EQ(moveStick.axes, engine::Joystick::Axes::Both);
}

TEST_F(PhotoDroneFlyTest, FullTurnStickYawsAndPitchesPerFrameBySquaredRotationSpeed) {
  struct Case {
    bool slow;
    float degrees;  // per frame at full deflection
  };
  for (const Case c : {Case{false, 0.25F}, Case{true, 0.0625F}}) {
    // SetCamera clears the slow flags, so it has to run before the row's own setting is applied.
    fly.SetCamera(camera);
    camera.transform().SetEulerAngles({10, 20, 0});
    fly.SetSlowRotationMovementState(c.slow);
    // The rotation speed enters squared: 0.5 * 0.5 = 0.25 degrees at normal speed and 0.25 * 0.25
    // = 0.0625 when slow. The yaw leaves the x angle at 10, so the pitch check below can start
    // from there.
    fly.Fly({0, 0}, {1, 0});
    EXPECT_NEAR(AngleGap(camera.transform().eulerAngles().y, 20 + c.degrees), 0, 1e-3F) << c.slow;
    // Pushing the stick up tilts the view up: the x angle (nose down positive) falls.
    fly.Fly({0, 0}, {0, 1});
    EXPECT_NEAR(AngleGap(camera.transform().eulerAngles().x, 10 - c.degrees), 0, 1e-3F) << c.slow;
  }
}

TEST_F(PhotoDroneFlyTest, MovementStickSlidesAlongTheViewOrUpAndDownWhileHeightIsAdjusted) {
  struct Case {
    bool height;
    bool slow;
    engine::Vector2 stick;
    engine::Vector3 moved;  // world m after one frame, camera turned to face +x
  };
  const Case cases[] = {
      {false, false, {0, 1}, {1, 0, 0}},      // forward is where the camera looks
      {false, false, {1, 0}, {0, 0, -1}},     // right of a camera facing +x is -z
      {false, true, {0, -1}, {-0.1F, 0, 0}},  // slow movement
      {true, false, {0, 1}, {0, 1, 0}},       // height: the vertical axis climbs
  };
  for (const Case& c : cases) {
    // Each row starts from a fresh SetCamera, so the height and slow flags of the row before do
    // not carry over.
    fly.SetCamera(camera);
    camera.transform().SetPosition({0, 2, 0});
    camera.transform().SetEulerAngles({0, 90, 0});
    fly.SetAdjustHeightState(c.height);
    fly.SetSlowMovementState(c.slow);
    fly.Fly(c.stick, {0, 0});
    // The start position is taken off again, leaving the one-frame movement. The length of its
    // difference from the expected vector checks the three axes at once.
    const engine::Vector3 moved = camera.transform().position() - engine::Vector3(0, 2, 0);
    EXPECT_NEAR(glm::length(moved - c.moved), 0, 1e-4F) << c.height << c.slow << c.stick.x << c.stick.y;
  }
}

TEST_F(PhotoDroneFlyTest, RollAndFieldOfViewKeepTheHeadingAndTilt) {
  fly.SetCamera(camera);
  camera.transform().SetEulerAngles({15, 200, 0});
  // Despite its name this call sets the roll: 30 arrives as -30 on the z axis. AngleGap is used
  // there because the same angle may be read back as 330.
  fly.SetPitchAngle(30);
  const engine::Vector3 e = camera.transform().eulerAngles();
  EXPECT_NEAR(e.x, 15, 1e-3F);
  EXPECT_NEAR(e.y, 200, 1e-3F);
  EXPECT_NEAR(AngleGap(e.z, -30), 0, 1e-3F);
  fly.SetFOV(35);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 35);
}

TEST_F(PhotoDroneFlyTest, FliesEachFrameFromTheSticksEvenWithTimeStopped) {
  engine::Time::SetTimeScale(0);
  camera.transform().SetPosition({0, 2, 0});
  testing_support::RunFrames(*app, 3);
  EXPECT_EQ(camera.transform().position(), engine::Vector3(0, 2, 0));  // no camera yet, no flight

  // A finger holds a laid-out stick fully forward.
  engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("UI");
  engine::Joystick& stick = engine::WidgetKit::MakeJoystick(canvas.transform(), "stick");
  // The stick has no usable screen rectangle until the canvas is laid out, and the press position
  // below is taken from it.
  canvas.Layout({1920, 1080});
  fly.movementJoystick = &stick;
  fly.SetCamera(camera);
  engine::PointerEventData press;
  press.pointerId = 1;
  // Screen y grows downwards, so subtracting 400 moves the finger up, which is forward for the
  // stick. The assertion after the press confirms that this is far enough for full deflection.
  press.position = stick.GetComponent<engine::RectTransform>()->screenRect().center() - engine::Vector2(0, 400);
  stick.OnPointerDown(press);
  ASSERT_GT(stick.vertical(), 0.99F);
  testing_support::RunFrames(*app, 3);
  // Three frames at 1 m each give 3 m along +z, the way an unturned camera looks, although the
  // time scale is still 0.
  EXPECT_NEAR(camera.transform().position().z, 3, 1e-3F);
}

}  // namespace
