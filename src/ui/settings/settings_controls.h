#pragma once
/// The settings screen's single-value controls: gamepad support, the three steering sensitivities, the master
/// volume, the two analog-pedal switches, and the save button that keeps everything for the next start. Each shows
/// the model's value whenever it becomes active; the model stays the one source of truth.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace UserInterfaceInteraction::SettingsScreen {

class GamepadSupportSwitcher_UI : public engine::Component {
 public:
  engine::Ref<engine::Graphic> gamepadImage;
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::DropShadow> gamepadIconShadow;
  engine::Ref<engine::Text> supportStateText;

  /// Turns gamepad support to the opposite of its current value, then shows it.
  void SwitchGamepadSupport();

 protected:
  void OnEnable() override;

 private:
  void Refresh();
};

/// Slider positions 1..9 stand for sensitivities 1.0..3.0 in steps of 0.25.
class InputSensitivitySettingsUI : public engine::Component {
 public:
  engine::Ref<engine::Slider> touchSteeringButtonsSensitivity;
  engine::Ref<engine::Slider> gyroSteeringSensitivity;
  engine::Ref<engine::Slider> joystickSteeringSensitivity;

  void SetTouchSteeringButtonSensitivity(float value);
  void SetGyroSteeringSensitivity(float value);
  void SetJoystickSteeringSensitivity(float value);

  /// The sensitivity that a slider position stands for, and the position that shows a sensitivity.
  static float SensitivityFor(float sliderValue) { return 0.75F + 0.25F * sliderValue; }
  static float SliderValueFor(float sensitivity);

 protected:
  void Awake() override;
  void OnEnable() override;
};

class MainVolumeValueAdjusterUI : public engine::Component {
 public:
  engine::Ref<engine::Slider> volumeSlider;  // 0..1

  void SetMainVolumeValue(float value);
  void FitSliderToMainVolumeValue();

 protected:
  void Awake() override;
  void OnEnable() override;
};

class UseSensitiveUIThrottlePedal_UI : public engine::Component {
 public:
  engine::Ref<engine::Toggle> uiSwitch;
  void SetState(bool state);

 protected:
  void Awake() override;
  void OnEnable() override;
};

class UseSensitiveUIBrakePedal_UI : public engine::Component {
 public:
  engine::Ref<engine::Toggle> uiSwitch;
  void SetState(bool state);

 protected:
  void Awake() override;
  void OnEnable() override;
};

class SaveGameSettings_UI : public engine::Component {
 public:
  /// Writes the settings snapshot to the device's local store, where the settings stage finds it at the next start.
  void SaveGameSettingsToCloud();
};

}  // namespace UserInterfaceInteraction::SettingsScreen
