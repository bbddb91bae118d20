#pragma once
/// Device events as the window delivers them to the input module, already free of the windowing library.
/// Positions are window pixels, origin top left.
#include <cstdint>
#include <string>
#include <variant>

#include "engine/math/math.h"

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger (or the mouse, which is finger 0).
struct PointerEvent {
  std::int64_t pointerId = 0;
  PointerPhase phase = PointerPhase::Began;
  Vector2 position{0};
};

/// A key by its SDL key name ("Up", "W", "Space", "Escape", "Left Shift"...).
struct KeyEvent {
  std::string key;
  bool down = true;
  bool repeat = false;
};

/// Typed text (for input fields).
struct TextEvent {
  std::string text;
};

/// A gamepad's axis or button; `value` is -1..1 for sticks, 0..1 for triggers and buttons.
struct GamepadEvent {
  int deviceId = 0;
  std::string control;  // "leftx", "lefty", "righttrigger", "a", "dpup", ... (SDL's game-controller names)
  float value = 0;
};

enum class DeviceChange { Added, Disconnected, Reconnected };
enum class DeviceKind { Gamepad, Keyboard, Mouse, Touchscreen, Accelerometer };
struct DeviceEvent {
  int deviceId = 0;
  std::string name;
  DeviceChange change = DeviceChange::Added;
  DeviceKind kind = DeviceKind::Gamepad;
};

/// The app lost or regained the foreground (window focus); losing it lifts every finger.
struct FocusEvent {
  bool focused = true;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, GamepadEvent, DeviceEvent, FocusEvent>;

}  // namespace engine
