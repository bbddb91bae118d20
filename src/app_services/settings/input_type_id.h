#pragma once
/// How the player steers. The kind is the identity: screens and controls make their own instances and compare
/// input types by kind, never by instance.
#include <cstdint>
#include <memory>

namespace Settings {

enum class InputTypeKind : std::int32_t { TouchButtons = 0, Gyro = 1, Joystick = 2, SteeringWheel = 3 };

class InputTypeIDBase {
 public:
  virtual ~InputTypeIDBase() = default;
  virtual InputTypeKind Kind() const = 0;
  /// A new instance of the kind; device tilt for a kind that is not known.
  static std::shared_ptr<InputTypeIDBase> Make(InputTypeKind kind);
};

/// The on-screen steering buttons.
class TouchButtonsInputTypeID : public InputTypeIDBase {
 public:
  InputTypeKind Kind() const override { return InputTypeKind::TouchButtons; }
};
/// Tilting the device.
class GyroInputTypeID : public InputTypeIDBase {
 public:
  InputTypeKind Kind() const override { return InputTypeKind::Gyro; }
};
/// The on-screen joystick.
class JoystickInputTypeID : public InputTypeIDBase {
 public:
  InputTypeKind Kind() const override { return InputTypeKind::Joystick; }
};
/// The on-screen steering wheel.
class SteeringWheelInputTypeID : public InputTypeIDBase {
 public:
  InputTypeKind Kind() const override { return InputTypeKind::SteeringWheel; }
};

inline bool SameKind(const InputTypeIDBase* a, const InputTypeIDBase* b) { return a && b && a->Kind() == b->Kind(); }

}  // namespace Settings
