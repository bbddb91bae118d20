/*
 * Exercises the static GameSettings values and the initialization stage that fills them at a
 * start. The setters change the values and, for some of them, engine state such as the listener
 * volume. The stage applies either the snapshot stored under "SavableGameSettings" or the
 * defaults. A test that needs a snapshot writes its bytes to the local store itself, before the
 * stage runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_services/settings/game_settings.h"
#include "app_services/settings/game_settings_initialization_stage.h"
#include "app_services/storage/available_storages.h"
#include "engine/assets/binary_record.h"
#include "engine/audio/audio_listener.h"
#include "engine/host/frame_limiter.h"
#include "engine/render/quality_settings.h"
#include "engine/scene/game_object.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace {

using namespace Settings;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  // The old application is destroyed before the next one is built, since a plain assignment would
  // have both alive for a moment. The folder stays, so whatever was stored on disk is there for
  // the new run.
  void Restart() {
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  }
  /// Runs the settings stage to its end.
  void RunStage() {
    auto& stage = engine::CreateGameObject("Settings").AddComponent<GameSettingsInitializationStage>();
    stage.Initialize();
    // The stage works over several frames, and 1.2 s has to cover all of them. If it does not, the
    // fatal assertion below leaves only this helper, and the calling test goes on.
    testing_support::RunSeconds(*app, 1.2);
    ASSERT_TRUE(stage.IsInitialized());
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(SettingsTest, SensitivitiesAreClampedAndZeroKeepsTheCurrentValue) {
  struct Case {
    float given;
    float stored;
  };
  // The range is 1 to 3: 0.5 is raised to 1, 5 is lowered to 3, and 2.2 lies inside and is kept.
  for (const Case& c : {Case{0.5F, 1.0F}, Case{5, 3.0F}, Case{2.2F, 2.2F}}) {
    GameSettings::SetTouchSteeringButtonSensitivity(c.given);
    EXPECT_FLOAT_EQ(GameSettings::GetTouchSteeringButtonsSensitivity(), c.stored) << c.given;
  }
  // Zero and negative values are dropped, not raised to the lower bound, so the default of 2
  // remains.
  for (float ignored : {0.0F, -1.0F}) {
    GameSettings::SetJoystickSteeringSensitivity(ignored);
    EXPECT_FLOAT_EQ(GameSettings::GetJoystickSteeringSensitivity(), 2.0F) << ignored;
  }
}

TEST_F(SettingsTest, VolumeIsStoredAsGivenAndHeardClamped) {
  GameSettings::SetMainVolumeValue(1.5F);
  // The getter returns the raw number, so code that needs the level really heard has to ask the
  // listener.
  EXPECT_FLOAT_EQ(GameSettings::GetMainVolumeValue(), 1.5F);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0F);
  GameSettings::SetMainVolumeValue(-0.2F);
  EXPECT_FLOAT_EQ(GameSettings::GetMainVolumeValue(), -0.2F);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0F);
}

TEST_F(SettingsTest, WithoutASnapshotTheStageAppliesTheDefaults) {
  // Automatic gear and the frame rate are moved off their defaults first, so the checks below
  // prove that the stage wrote them.
  GlobalVehiclePhysicsSettings::Instance()->useAutomaticGear = false;
  engine::FrameRate::SetTarget(30);
  RunStage();
  EXPECT_EQ(engine::FrameRate::target(), 60);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
  EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScalingFactor(), 1.0F);
  EXPECT_TRUE(GlobalVehiclePhysicsSettings::Instance()->useAutomaticGear);
  const SavableGameSettings s = GameSettings::GetSavableGameSettings();
  EXPECT_EQ(s.frameRate, 60);
  EXPECT_EQ(s.percentOfResolution, 100);
  EXPECT_EQ(s.inputTypeID->Kind(), InputTypeKind::Gyro);
  EXPECT_FALSE(s.useSensitiveUIThrottlePedal || s.useSensitiveUIBrakePedal);
  EXPECT_FLOAT_EQ(s.touchSteeringButtonsSensitivity, 1.5F);
  EXPECT_FLOAT_EQ(s.gyroSteeringSensitivity, 1.5F);
  EXPECT_FLOAT_EQ(s.joystickSteeringSensitivity, 2.0F);
  EXPECT_FLOAT_EQ(s.mainVolumeValue, 1.0F);
}

TEST_F(SettingsTest, AStoredSnapshotIsAppliedAtTheNextStartButGamepadSupportIsNot) {
  // Turned on before the snapshot is taken, so the false at the end shows that this value does not
  // come back with it.
  GameSettings::SetGamepadSupport(true);
  GameSettings::SetInputType(std::make_shared<JoystickInputTypeID>());
  GameSettings::SetFrameRate(40);
  GameSettings::SetScreenResolutionPercentage(75);
  GameSettings::SetUseSensitiveUIBrakePedal(true);
  GameSettings::SetGyroSteeringSensitivity(2.5F);
  GameSettings::SetMainVolumeValue(0.3F);
  StorageServices::AvailableStorages::LocalStorageService().SetBytes(
      "SavableGameSettings", engine::ToBytes(GameSettings::GetSavableGameSettings()));

  Restart();
  std::vector<InputTypeKind> inputs;
  // Subscribed after the restart and before the stage runs, so the list holds just what the stage
  // raises: one event, for the joystick.
  GameSettings::OnInputTypeChanged().Add(
      [&inputs](std::shared_ptr<InputTypeIDBase> t) { inputs.push_back(t->Kind()); });
  RunStage();
  EXPECT_EQ(inputs, std::vector<InputTypeKind>{InputTypeKind::Joystick});
  EXPECT_EQ(GameSettings::GetFrameRate(), 40);
  EXPECT_EQ(engine::FrameRate::target(), 40);
  // The percentage becomes a factor: 75 / 100 = 0.75.
  EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScalingFactor(), 0.75F);
  EXPECT_TRUE(GameSettings::GetUseSensitiveBrake());
  EXPECT_FLOAT_EQ(GameSettings::GetGyroSteeringSensitivity(), 2.5F);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.3F);
  EXPECT_FALSE(GameSettings::GetGamepadSupport());
}

TEST_F(SettingsTest, ASnapshotThatCannotBeReadGivesTheDefaults) {
  StorageServices::AvailableStorages::LocalStorageService().SetBytes("SavableGameSettings", {1, 2, 3});
  // Without this change, the 60 read below could be a value that the stage had not touched.
  GameSettings::SetFrameRate(30);
  RunStage();
  EXPECT_EQ(GameSettings::GetFrameRate(), 60);
}

}  // namespace
