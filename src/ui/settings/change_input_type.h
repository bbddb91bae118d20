#pragma once
/// The two ways the settings screen picks how the player steers: a four-item selector of every kind
/// (`ChangeInputType`) and a two-button switch between the touch buttons and tilt (`InputTypeSwitcherUI`), which
/// shows tilt as chosen for every kind other than the touch buttons.
#include <memory>

#include "app_services/settings/input_type_id.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/selector.h"

namespace UserInterfaceInteraction::SettingsScreen {

class ChangeInputType : public engine::Component {
 public:
  engine::Ref<engine::Selector> inputTypeSelector;  // 0 touch buttons, 1 tilt, 2 joystick, 3 steering wheel

  void SetTouchButtonsInputType();
  void SetGyroInputType();
  void SetJoystickInputType();
  void SetSteeringWheelInputType();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowKind(const Settings::InputTypeIDBase* inputType);

  const std::shared_ptr<Settings::TouchButtonsInputTypeID> _touchButtons =
      std::make_shared<Settings::TouchButtonsInputTypeID>();
  const std::shared_ptr<Settings::GyroInputTypeID> _gyro = std::make_shared<Settings::GyroInputTypeID>();
  const std::shared_ptr<Settings::JoystickInputTypeID> _joystick = std::make_shared<Settings::JoystickInputTypeID>();
  const std::shared_ptr<Settings::SteeringWheelInputTypeID> _steeringWheel =
      std::make_shared<Settings::SteeringWheelInputTypeID>();
};

class InputTypeSwitcherUI : public engine::Component {
 public:
  engine::Ref<engine::Image> touchButtonsTypeBackgroundImage;
  engine::Ref<engine::Image> gyroTypeBackgroundImage;
  engine::Ref<engine::Graphic> touchButtonsIcon;
  engine::Ref<engine::Graphic> gyroTypeIcon;

  void SetTouchButtonsAsInputType();
  void SetGyroAsInputType();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowKind(const Settings::InputTypeIDBase* inputType);
  void ShowTouchButtonsAsActive(bool touchButtonsActive);

  const std::shared_ptr<Settings::TouchButtonsInputTypeID> _touchButtons =
      std::make_shared<Settings::TouchButtonsInputTypeID>();
  const std::shared_ptr<Settings::GyroInputTypeID> _gyro = std::make_shared<Settings::GyroInputTypeID>();
};

}  // namespace UserInterfaceInteraction::SettingsScreen
