#pragma once
/// What the player does with fingers, keys and gamepads, as the game reads it each frame. The window (or the
/// headless player, or a test) hands device events to `HandleEvent`; they take effect at the start of the next
/// frame, so everything that runs in one frame sees the same state. The static accessors read the running
/// application's input module and give nothing-pressed answers when there is none.
///
/// Fingers: every finger is its own pointer, the mouse is pointer 0. A pointer shows Began in its first frame,
/// Moved or Stationary while held, Ended or Canceled in its last frame, and is gone the frame after. A finger that
/// touches and lifts between two frames is still seen: Began in one frame, Ended in the next.
///
/// Tilt: a phone's accelerometer. On the desktop the key tilt stands in for it: while it is on, the tilt keys lean
/// the device left or right, easing at `keyTiltSpeed`, and it eases back when they are released.
///
/// Losing the focus (the app going to the background) cancels every finger and releases every key.
///
/// Add this module after the window's, so that what the window pumps at the start of a frame counts in that frame.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_events.h"
#include "engine/math/math.h"
#include "engine/scene/application.h"

namespace engine {

/// One finger in this frame. Positions are window pixels, origin top left.
struct Touch {
  std::int64_t pointerId = 0;
  PointerPhase phase = PointerPhase::Began;
  Vector2 position{0};
  Vector2 deltaPosition{0};  // pixels moved since the previous frame
  Vector2 startPosition{0};  // where it touched down
  float startTime = 0;       // unscaled seconds when it touched down
};

/// A connected (or once connected) gamepad and its controls by their window names ("leftx", "righttrigger", "a"...).
struct Gamepad {
  int deviceId = 0;
  std::string name;
  bool connected = true;
  std::map<std::string, float> controls;
  float Get(const std::string& control) const;
};

/// An input device as device notifications describe it.
struct InputDevice {
  int deviceId = 0;
  std::string name;
  DeviceKind kind = DeviceKind::Gamepad;
};

class Input : public Module {
 public:
  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The running application's input module, or nullptr.
  static Input* Current();

  /// The one way in for device events, from the window, the headless player and tests alike.
  void HandleEvent(const InputEvent& event);
  void OnInput() override;

  // Fingers.
  static int touchCount();
  /// The touches of this frame in the order they began; index < touchCount().
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches();
  static std::optional<Touch> FindPointer(std::int64_t pointerId);
  /// Whether the finger is over a screen control; the UI toolkit answers through SetPointerOverUiTest.
  static bool IsPointerOverUI(std::int64_t pointerId = 0);
  void SetPointerOverUiTest(std::function<bool(std::int64_t)> test) { _pointerOverUi = std::move(test); }

  // Keys, by SDL key name ("W", "Space", "Left Shift"...; letter case does not matter).
  static bool GetKey(std::string_view key);
  static bool GetKeyDown(std::string_view key);
  static bool GetKeyUp(std::string_view key);
  static bool anyKey();
  /// Text typed this frame.
  static const std::string& inputString();
  /// This frame's key events in order, auto-repeats included (for text editing).
  static const std::vector<KeyEvent>& keyEvents();

  // Tilt.
  /// The device's acceleration in g: x to the right edge, y to the top edge, z out of the screen. Level and face
  /// up it reads (0, 0, -1); leaning right makes x positive, up to 1.
  static Vector3 acceleration();
  /// Whether there is a tilt to read: a sensor, or on the desktop the key tilt (always, with an input module).
  static bool hasAccelerometer();
  /// Switches the tilt reading on or off (on at start); while off, acceleration() reads level.
  static void EnableAccelerometer(bool enabled = true);
  bool keyTilt = true;        // the tilt keys lean the device
  float keyTiltSpeed = 3.0F;  // tilt units per second the keys ease by
  /// The key pairs (left, right) that tilt; each pair leans the same way.
  void SetTiltKeys(std::vector<std::pair<std::string, std::string>> pairs);
  const std::vector<std::pair<std::string, std::string>>& tiltKeys() const { return _tiltKeys; }

  // Gamepads.
  /// Every gamepad seen this run, connected or not.
  static const std::vector<Gamepad>& gamepads();
  /// The gamepad used (a control moved past a fifth of its range) or connected most recently, if one is connected.
  /// While its own disconnect is being raised it is still the one leaving (marked not connected), so listeners can tell
  /// that the current pad went.
  static const Gamepad* currentGamepad();
  /// Added, disconnected and reconnected devices, raised in the frame the change arrives.
  Event<const InputDevice&, DeviceChange> onDeviceChange;

  /// Raised for every finger change as it is applied (before the frame's components run).
  Event<const Touch&> onPointer;
  bool focused() const { return _focused; }

  /// A key name as compared: lower case.
  static std::string NormalizeKey(std::string_view key);

 private:
  void Apply(const InputEvent& event);
  void ApplyPointer(const PointerEvent& e);
  void ApplyKey(const KeyEvent& e);
  void ApplyGamepad(const GamepadEvent& e);
  void ApplyDevice(const DeviceEvent& e);
  void ApplyFocus(const FocusEvent& e);
  void BeginFrame();
  void UpdateTilt(float dt);
  Touch* FindTouch(std::int64_t id);
  Gamepad* FindGamepad(int deviceId);

  std::vector<InputEvent> _queue;
  std::vector<InputEvent> _nextFrame;  // lifts of fingers that began this frame
  std::vector<Touch> _touches;
  std::map<std::string, bool> _keys;   // held keys
  std::vector<std::string> _keysDown;  // pressed this frame
  std::vector<std::string> _keysUp;    // released this frame
  std::vector<KeyEvent> _keyEvents;
  std::string _text;
  std::vector<Gamepad> _gamepads;
  int _currentGamepad = -1;
  std::vector<std::pair<std::string, std::string>> _tiltKeys{{"Left", "Right"}, {"A", "D"}};
  float _tilt = 0;
  bool _accelerometerEnabled = true;
  bool _focused = true;
  std::function<bool(std::int64_t)> _pointerOverUi;
};

}  // namespace engine
