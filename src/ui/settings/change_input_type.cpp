/*
 * Keeps two controls in step with one stored input type. A choice goes to the game settings, and
 * the settings' change event brings it back to whichever control is showing, so neither needs to
 * know the other. Both listen only between being enabled and disabled, and read the current type
 * once on enabling to catch changes made meanwhile.
 */
#include "ui/settings/change_input_type.h"

#include "app_services/settings/game_settings.h"
#include "app_services/ui_shared/ui_colors.h"

namespace UserInterfaceInteraction::SettingsScreen {

using Settings::GameSettings;
using Settings::InputTypeKind;

// Added once for the component's life, unlike the settings listener, which comes and goes with the
// page. An index outside 0 to 3 changes nothing.
void ChangeInputType::Awake() {
  if (!inputTypeSelector) return;
  inputTypeSelector->onValueChanged.Add(*this, [this](int index) {
    switch (index) {
      case 0:
        SetTouchButtonsInputType();
        break;
      case 1:
        SetGyroInputType();
        break;
      case 2:
        SetJoystickInputType();
        break;
      case 3:
        SetSteeringWheelInputType();
        break;
      default:
        break;
    }
  });
}

void ChangeInputType::OnEnable() {
  // The quick switch on the same page changes the kind too, so the selector follows every change while it shows.
  GameSettings::OnInputTypeChanged().Add(
      *this, [this](const std::shared_ptr<Settings::InputTypeIDBase>& inputType) { ShowKind(inputType.get()); });
  ShowKind(GameSettings::GetInputTypeID().get());
}

// Undoes the subscription made on enabling; otherwise each reopening of the page would add one
// more listener.
void ChangeInputType::OnDisable() { GameSettings::OnInputTypeChanged().RemoveAll(*this); }

// The kind's number is used directly as the selector position, so the order of the kinds must
// match the order of the items and of the switch in Awake. With no type set, position 1, tilt, is
// shown.
void ChangeInputType::ShowKind(const Settings::InputTypeIDBase* inputType) {
  if (inputTypeSelector) inputTypeSelector->SetIndex(inputType ? static_cast<int>(inputType->Kind()) : 1, false);
}

void ChangeInputType::SetTouchButtonsInputType() { GameSettings::SetInputType(_touchButtons); }
void ChangeInputType::SetGyroInputType() { GameSettings::SetInputType(_gyro); }
void ChangeInputType::SetJoystickInputType() { GameSettings::SetInputType(_joystick); }
void ChangeInputType::SetSteeringWheelInputType() { GameSettings::SetInputType(_steeringWheel); }

void InputTypeSwitcherUI::OnEnable() {
  GameSettings::OnInputTypeChanged().Add(
      *this, [this](const std::shared_ptr<Settings::InputTypeIDBase>& inputType) { ShowKind(inputType.get()); });
  ShowKind(GameSettings::GetInputTypeID().get());
}

void InputTypeSwitcherUI::OnDisable() { GameSettings::OnInputTypeChanged().RemoveAll(*this); }

// The look changes at once, without waiting for the settings to report the change.
void InputTypeSwitcherUI::SetTouchButtonsAsInputType() {
  ShowTouchButtonsAsActive(true);
  GameSettings::SetInputType(_touchButtons);
}

void InputTypeSwitcherUI::SetGyroAsInputType() {
  ShowTouchButtonsAsActive(false);
  GameSettings::SetInputType(_gyro);
}

// A missing type counts as not being touch buttons, so tilt is highlighted, the same fallback as
// in the selector.
void InputTypeSwitcherUI::ShowKind(const Settings::InputTypeIDBase* inputType) {
  ShowTouchButtonsAsActive(inputType && inputType->Kind() == InputTypeKind::TouchButtons);
}

// One flag drives both sides, so exactly one is highlighted: true gives the touch buttons their
// background and a dark icon, while tilt loses its background and gets a light icon.
void InputTypeSwitcherUI::ShowTouchButtonsAsActive(bool touchButtonsActive) {
  const auto look = [](engine::Image* background, engine::Graphic* icon, bool active) {
    if (background) background->SetEnabled(active);
    if (icon) icon->color = active ? UIShared::UIColors::quietBlack : UIShared::UIColors::quietWhite;
  };
  look(touchButtonsTypeBackgroundImage.get(), touchButtonsIcon.get(), touchButtonsActive);
  look(gyroTypeBackgroundImage.get(), gyroTypeIcon.get(), !touchButtonsActive);
}

}  // namespace UserInterfaceInteraction::SettingsScreen
