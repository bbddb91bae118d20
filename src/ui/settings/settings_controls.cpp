/*
 * Ties single controls to GameSettings: Awake routes a control's change event to a setter, and
 * OnEnable loads the stored value back into the control. The gamepad switch has no Awake of its
 * own; its SwitchGamepadSupport is called from outside, and Refresh repaints it. Sensitivities are
 * converted between slider position and stored factor on the way, while the volume and the pedal
 * switches pass unchanged. The one direct write to storage here is in SaveGameSettingsToCloud.
 */
#include "ui/settings/settings_controls.h"

#include <cmath>

#include "app_services/settings/game_settings.h"
#include "app_services/settings/game_settings_initialization_stage.h"
#include "app_services/storage/available_storages.h"
#include "app_services/ui_shared/ui_colors.h"
#include "engine/assets/binary_record.h"
#include "engine/core/log.h"

namespace UserInterfaceInteraction::SettingsScreen {

using Settings::GameSettings;
using UIShared::UIColors;

void GamepadSupportSwitcher_UI::OnEnable() { Refresh(); }

void GamepadSupportSwitcher_UI::SwitchGamepadSupport() {
  GameSettings::SetGamepadSupport(!GameSettings::GetGamepadSupport());
  Refresh();
}

// Works from the model alone and takes no state from the caller, so the same repaint serves both
// opening the page and switching.
void GamepadSupportSwitcher_UI::Refresh() {
  const bool on = GameSettings::GetGamepadSupport();
  // Ink and background swap together: black ink on the white image when on, white ink on the black
  // image when off. Changing one without the other would cost the text and icon their contrast.
  const engine::Color ink = on ? UIColors::quietBlack : UIColors::quietWhite;
  if (supportStateText) {
    supportStateText->SetText(on ? "ON" : "OFF");
    supportStateText->color = ink;
  }
  if (gamepadImage) gamepadImage->color = ink;
  if (backgroundImage) backgroundImage->color = on ? UIColors::whiteTransparentImage : UIColors::blackTransparentImage;
  if (gamepadIconShadow) gamepadIconShadow->color = engine::Color{0, 0, 0, on ? 0.5F : 1.0F};
}

// Solves 0.75 + 0.25 * v for v: 2.0 gives 8 - 3 = 5 and 3.0 gives 9. A stored value between two
// steps drops to the lower position, as 1.6 gives 3.4 and then 3.
float InputSensitivitySettingsUI::SliderValueFor(float sensitivity) { return std::trunc(sensitivity * 4 - 3); }

void InputSensitivitySettingsUI::Awake() {
  if (touchSteeringButtonsSensitivity)
    touchSteeringButtonsSensitivity->onValueChanged.Add(*this,
                                                        [this](float v) { SetTouchSteeringButtonSensitivity(v); });
  if (gyroSteeringSensitivity)
    gyroSteeringSensitivity->onValueChanged.Add(*this, [this](float v) { SetGyroSteeringSensitivity(v); });
  if (joystickSteeringSensitivity)
    joystickSteeringSensitivity->onValueChanged.Add(*this, [this](float v) { SetJoystickSteeringSensitivity(v); });
}

void InputSensitivitySettingsUI::OnEnable() {
  // Showing the stored values must not write them back, so the sliders are set without their events.
  if (touchSteeringButtonsSensitivity)
    touchSteeringButtonsSensitivity->SetValueWithoutNotify(
        SliderValueFor(GameSettings::GetTouchSteeringButtonsSensitivity()));
  if (gyroSteeringSensitivity)
    gyroSteeringSensitivity->SetValueWithoutNotify(SliderValueFor(GameSettings::GetGyroSteeringSensitivity()));
  if (joystickSteeringSensitivity)
    joystickSteeringSensitivity->SetValueWithoutNotify(SliderValueFor(GameSettings::GetJoystickSteeringSensitivity()));
}

// The event carries a slider position, not a sensitivity: position 5 is stored as 0.75 + 1.25 =
// 2.0. The gyro and joystick setters use the same mapping, so a position means the same factor for
// each of them.
void InputSensitivitySettingsUI::SetTouchSteeringButtonSensitivity(float value) {
  GameSettings::SetTouchSteeringButtonSensitivity(SensitivityFor(value));
}

void InputSensitivitySettingsUI::SetGyroSteeringSensitivity(float value) {
  GameSettings::SetGyroSteeringSensitivity(SensitivityFor(value));
}

void InputSensitivitySettingsUI::SetJoystickSteeringSensitivity(float value) {
  GameSettings::SetJoystickSteeringSensitivity(SensitivityFor(value));
}

void MainVolumeValueAdjusterUI::Awake() {
  if (volumeSlider) volumeSlider->onValueChanged.Add(*this, [this](float v) { SetMainVolumeValue(v); });
}

void MainVolumeValueAdjusterUI::OnEnable() { FitSliderToMainVolumeValue(); }

void MainVolumeValueAdjusterUI::SetMainVolumeValue(float value) { GameSettings::SetMainVolumeValue(value); }

void MainVolumeValueAdjusterUI::FitSliderToMainVolumeValue() {
  // The stored volume already lies in the slider's 0..1 range, so it needs no conversion in either
  // direction.
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(GameSettings::GetMainVolumeValue());
}

void UseSensitiveUIThrottlePedal_UI::Awake() {
  if (uiSwitch) uiSwitch->onValueChanged.Add(*this, [this](bool on) { SetState(on); });
}

void UseSensitiveUIThrottlePedal_UI::OnEnable() {
  if (uiSwitch) uiSwitch->SetIsOn(GameSettings::GetUseSensitiveThrottle(), false);
}

void UseSensitiveUIThrottlePedal_UI::SetState(bool state) { GameSettings::SetUseSensitiveUIThrottlePedal(state); }

void UseSensitiveUIBrakePedal_UI::Awake() {
  if (uiSwitch) uiSwitch->onValueChanged.Add(*this, [this](bool on) { SetState(on); });
}

void UseSensitiveUIBrakePedal_UI::OnEnable() {
  if (uiSwitch) uiSwitch->SetIsOn(GameSettings::GetUseSensitiveBrake(), false);
}

void UseSensitiveUIBrakePedal_UI::SetState(bool state) { GameSettings::SetUseSensitiveUIBrakePedal(state); }

void SaveGameSettings_UI::SaveGameSettingsToCloud() {
  // Despite the method's name, the bytes go to the local storage service. The key is the constant
  // declared by the initialization stage, so the saving and the loading side cannot drift apart.
  StorageServices::AvailableStorages::LocalStorageService().SetBytes(
      Settings::GameSettingsInitializationStage::kSavableGameSettingsKey,
      engine::ToBytes(GameSettings::GetSavableGameSettings()));
  engine::Log::Info("Settings saved");
}

}  // namespace UserInterfaceInteraction::SettingsScreen
