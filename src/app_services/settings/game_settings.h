#pragma once
/// The player's settings for the whole run. Each value takes its default on its first read; most setters apply the
/// value to the engine or the car physics at once, and five raise change events. Nothing is stored until the
/// settings screen saves the snapshot, which the settings stage applies at the next start.
#include <cstdint>
#include <memory>

#include "app_services/settings/input_type_id.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Settings {

/// The stored snapshot of the settings ("SavableGameSettings" in the local store). Gamepad support is not in it.
struct SavableGameSettings {
  std::int32_t graphicsQualityIndex = 0;
  std::int32_t percentOfResolution = 100;
  std::int32_t frameRate = 60;
  std::shared_ptr<InputTypeIDBase> inputTypeID;  // stored as its kind
  bool useSensitiveUIThrottlePedal = false;
  bool useSensitiveUIBrakePedal = false;
  bool useAutomaticGearbox = true;
  float touchSteeringButtonsSensitivity = 1.5F;
  float gyroSteeringSensitivity = 1.5F;
  float joystickSteeringSensitivity = 2.0F;
  float mainVolumeValue = 1.0F;

  template <class A>
  void save(A& a) const {
    const auto kind = static_cast<std::int32_t>(inputTypeID ? inputTypeID->Kind() : InputTypeKind::Gyro);
    a(graphicsQualityIndex, percentOfResolution, frameRate, kind, useSensitiveUIThrottlePedal, useSensitiveUIBrakePedal,
      useAutomaticGearbox, touchSteeringButtonsSensitivity, gyroSteeringSensitivity, joystickSteeringSensitivity,
      mainVolumeValue);
  }
  template <class A>
  void load(A& a) {
    std::int32_t kind = 0;
    a(graphicsQualityIndex, percentOfResolution, frameRate, kind, useSensitiveUIThrottlePedal, useSensitiveUIBrakePedal,
      useAutomaticGearbox, touchSteeringButtonsSensitivity, gyroSteeringSensitivity, joystickSteeringSensitivity,
      mainVolumeValue);
    inputTypeID = InputTypeIDBase::Make(static_cast<InputTypeKind>(kind));
  }
};

class GameSettings {
 public:
  static std::int32_t GetGraphicsQualityIndex();
  static std::int32_t GetPercentOfResolution();
  static std::int32_t GetFrameRate();
  static std::shared_ptr<InputTypeIDBase> GetInputTypeID();
  static bool GetUseSensitiveThrottle();
  static bool GetUseSensitiveBrake();
  static bool GetGamepadSupport();
  static bool GetUseAutomaticGearbox();
  static float GetTouchSteeringButtonsSensitivity();
  static float GetGyroSteeringSensitivity();
  static float GetJoystickSteeringSensitivity();
  static float GetMainVolumeValue();

  static void SetGraphicsQuality(std::int32_t qualityIndex);
  static void SetScreenResolutionPercentage(std::int32_t percent);
  static void SetFrameRate(std::int32_t rate);
  static void SetInputType(const std::shared_ptr<InputTypeIDBase>& inputTypeID);
  static void SetUseSensitiveUIThrottlePedal(bool state);
  static void SetUseSensitiveUIBrakePedal(bool state);
  static void SetGamepadSupport(bool isSupported);
  static void SetUseAutomaticGearbox(bool isAutomatic);
  /// 0 or less keeps the current value; anything else is clamped to 1..3.
  static void SetTouchSteeringButtonSensitivity(float value);
  static void SetGyroSteeringSensitivity(float value);
  static void SetJoystickSteeringSensitivity(float value);
  /// Stores the value as it is; the listener hears it clamped to 0..1.
  static void SetMainVolumeValue(float value);

  static SavableGameSettings GetSavableGameSettings();
  static void SetUpGameSetting(const SavableGameSettings& savableGameSettings);

  static engine::Event<std::shared_ptr<InputTypeIDBase>>& OnInputTypeChanged();
  static engine::Event<bool>& OnUseSensitiveUIThrottlePedal();
  static engine::Event<bool>& OnUseSensitiveUIBrakePedal();
  static engine::Event<bool>& OnGamepadSupportChanged();
  static engine::Event<bool>& OnUseAutomaticGearboxChanged();
};

/// A frame-rate preset a settings button stands for.
class FrameRateBase : public engine::Component {
 public:
  virtual std::int32_t GetRate() const = 0;
};
class LowFrameRate : public FrameRateBase {
 public:
  std::int32_t GetRate() const override { return 30; }
};
class MediumFrameRate : public FrameRateBase {
 public:
  std::int32_t GetRate() const override { return 40; }
};
class HighFrameRate : public FrameRateBase {
 public:
  std::int32_t GetRate() const override { return 50; }
};
class MaxFrameRate : public FrameRateBase {
 public:
  std::int32_t GetRate() const override { return 60; }
};

/// Switches vertical sync off and aims at 60 frames a second when it starts; stores nothing.
class OnStartFrameRateSetup : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace Settings
