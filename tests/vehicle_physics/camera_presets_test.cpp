// Cycling the chase-camera presets and remembering the choice.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/test_app.h"
#include "vehicle_physics/camera_options.h"
#include "vehicle_physics/companions/chase_camera.h"

TEST(CameraPresets, CycleWrapRememberAndFallBack) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  ChaseCamera& camera = engine::CreateGameObject("Camera").AddComponent<ChaseCamera>();
  CameraModesController& modes = engine::CreateGameObject("Modes").AddComponent<CameraModesController>();
  ASSERT_EQ(modes.cameraOptions.size(), 3U);

  // With nothing chosen yet the saved position reads 0, and restoring it selects the first preset.
  EXPECT_EQ(modes.LatestSavedPosition(), 0);
  modes.SetLatestSavedCameraOptionsPosition();
  EXPECT_EQ(modes.GetCurrentCameraOptionsPosition(), 0);
  // Walks 1, 2, 0, 1: the step from the last of three presets wraps to the first. Each step
  // returns the new index and applies that preset to the camera.
  EXPECT_EQ(modes.SetNextCameraOptions(), 1);
  EXPECT_FLOAT_EQ(camera.distance, modes.cameraOptions[1].tpsDistance);
  EXPECT_FLOAT_EQ(camera.pitchAngle, modes.cameraOptions[1].tpsPitchAngle);
  EXPECT_EQ(modes.SetNextCameraOptions(), 2);
  EXPECT_EQ(modes.SetNextCameraOptions(), 0);
  EXPECT_EQ(modes.SetNextCameraOptions(), 1);
  // Choosing a preset by index saves it too, with no separate call.
  modes.SetCameraOptions(2);
  EXPECT_EQ(modes.LatestSavedPosition(), 2);

  // A stored index beyond a list that has since shrunk gives the first preset.
  CameraPreferenceStore::Current().setInt(CameraModesController::LatestSavedCameraOptionPositionKey, 7);
  // Index 7 is outside the three presets, so preset 0 is applied and 0 is also written back over
  // the stored 7.
  modes.SetLatestSavedCameraOptionsPosition();
  EXPECT_EQ(modes.GetCurrentCameraOptionsPosition(), 0);
  EXPECT_FLOAT_EQ(camera.distance, modes.cameraOptions[0].tpsDistance);
  EXPECT_EQ(modes.LatestSavedPosition(), 0);
}
