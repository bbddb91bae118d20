/*
 * Turns queued device events into the touch, key, text, gamepad and tilt state that game code
 * reads. HandleEvent only queues; OnInput resets the per-frame state, applies the events carried
 * over from the last frame and then the queued ones, and eases the tilt last. Pointer events that
 * would hide a phase from the current frame are put into _nextFrame instead. The static accessors
 * find the module through a slot in Globals, and without one they answer with zeros, empty lists
 * or null.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/globals.h"
#include "engine/input/input_actions.h"

namespace engine {
namespace {

// The constructor overwrites the slot, so the module made last is the one the static accessors
// read.
struct InputSlot {
  Input* current = nullptr;
};

constexpr float kUseThreshold = 0.2F;  // how far a control moves before its pad counts as the one in use

// Accessors that return references need something that outlives the call when there is no module,
// hence these shared empties.
const std::vector<Touch> kNoTouches;
const std::vector<Gamepad> kNoGamepads;
const std::vector<KeyEvent> kNoKeyEvents;
const std::string kNoText;

bool Lifted(PointerPhase phase) { return phase == PointerPhase::Ended || phase == PointerPhase::Canceled; }

}  // namespace

float Gamepad::Get(const std::string& control) const {
  auto it = controls.find(control);
  return it == controls.end() ? 0.0F : it->second;
}

Input::Input() { Globals::Get<InputSlot>().current = this; }

// Clears the slot only if it still points here, so destroying an older module does not unset a
// newer one.
Input::~Input() {
  if (InputSlot* slot = Globals::Find<InputSlot>(); slot && slot->current == this) slot->current = nullptr;
}

Input* Input::Current() {
  InputSlot* slot = Globals::Find<InputSlot>();
  return slot ? slot->current : nullptr;
}

std::string Input::NormalizeKey(std::string_view key) {
  std::string out(key);
  // Taking each byte as unsigned char matters: tolower is undefined for negative values other than
  // EOF.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

void Input::HandleEvent(const InputEvent& event) { _queue.push_back(event); }

// --- The frame ------------------------------------------------------------------------------------------------

void Input::OnInput() {
  BeginFrame();
  std::vector<InputEvent> events;
  // The swap empties _nextFrame before anything is applied, so events deferred during the loop
  // wait a full frame. Carried-over events go first because they arrived before those in the
  // queue.
  events.swap(_nextFrame);
  events.insert(events.end(), std::make_move_iterator(_queue.begin()), std::make_move_iterator(_queue.end()));
  _queue.clear();
  for (const InputEvent& event : events) {
    Apply(event);
    // Each event is seen by the actions on its own, so a press and release between two frames both count.
    InputActionMap::UpdateEnabled();
  }
  // Runs after all events, so the keys still held at the end of the batch decide the lean. Without
  // an application the time step is 0 and the tilt stays put.
  UpdateTilt(Application::Exists() ? Time::unscaledDeltaTime() : 0.0F);
}

/// Lifted fingers go, the rest stand still until they move; this frame's keys and text start empty.
void Input::BeginFrame() {
  // A lifted touch has been visible for one whole frame by now. Resetting Began to Stationary
  // below is also what lets a deferred lift take effect in this frame rather than be deferred
  // again.
  std::erase_if(_touches, [](const Touch& t) { return Lifted(t.phase); });
  for (Touch& t : _touches) {
    t.phase = PointerPhase::Stationary;
    t.deltaPosition = Vector2{0};
  }
  _keysDown.clear();
  _keysUp.clear();
  _keyEvents.clear();
  _text.clear();
}

void Input::Apply(const InputEvent& event) {
  std::visit(
      [this](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, PointerEvent>) ApplyPointer(e);
        if constexpr (std::is_same_v<E, KeyEvent>) ApplyKey(e);
        if constexpr (std::is_same_v<E, TextEvent>) _text += e.text;
        if constexpr (std::is_same_v<E, GamepadEvent>) ApplyGamepad(e);
        if constexpr (std::is_same_v<E, DeviceEvent>) ApplyDevice(e);
        if constexpr (std::is_same_v<E, FocusEvent>) ApplyFocus(e);
      },
      event);
}

// --- Fingers ----------------------------------------------------------------------------------------------------

Touch* Input::FindTouch(std::int64_t id) {
  auto it = std::find_if(_touches.begin(), _touches.end(), [id](const Touch& t) { return t.pointerId == id; });
  return it == _touches.end() ? nullptr : &*it;
}

void Input::ApplyPointer(const PointerEvent& e) {
  Touch* touch = FindTouch(e.pointerId);
  // A Began for a finger that is still down starts no new touch; it falls through and counts as a
  // move.
  if (e.phase == PointerPhase::Began && (!touch || Lifted(touch->phase))) {
    if (touch) {
      // Lifted earlier in this frame and down again: the new touch waits for the next frame.
      _nextFrame.emplace_back(e);
      return;
    }
    Touch t;
    t.pointerId = e.pointerId;
    t.phase = PointerPhase::Began;
    t.position = e.position;
    t.startPosition = e.position;
    t.startTime = Application::Exists() ? static_cast<float>(Time::unscaledTime()) : 0.0F;
    _touches.push_back(t);
    onPointer.Raise(_touches.back());
    return;
  }
  // Moves of a finger that is not down (a hovering mouse) are not touches.
  if (!touch || Lifted(touch->phase)) return;
  if (Lifted(e.phase) && touch->phase == PointerPhase::Began) {
    // Down and up between two frames: show Began now and the lift in the next frame.
    if (e.phase != PointerPhase::Canceled) {
      // The position is taken now although the lift waits. Down at x 10 and up at x 14 gives Began
      // with a delta of 4, then Ended with a delta of 0.
      touch->deltaPosition += e.position - touch->position;
      touch->position = e.position;
    }
    _nextFrame.emplace_back(e);
    return;
  }
  // A cancel is the system taking the finger away, not the finger moving: it keeps its last position.
  if (e.phase != PointerPhase::Canceled) {
    // Deltas add up over the frame: moves from x 10 to 13 to 18 give 3 + 5 = 8.
    touch->deltaPosition += e.position - touch->position;
    touch->position = e.position;
  }
  // Began outlasts any moves in its first frame. Once Moved, a touch stays Moved for the frame
  // even if it returns to where it started and its delta sums to 0.
  if (Lifted(e.phase)) {
    touch->phase = e.phase;
  } else if (touch->phase != PointerPhase::Began && touch->deltaPosition != Vector2{0}) {
    touch->phase = PointerPhase::Moved;
  }
  onPointer.Raise(*touch);
}

int Input::touchCount() {
  const Input* input = Current();
  return input ? static_cast<int>(input->_touches.size()) : 0;
}

Touch Input::GetTouch(int index) {
  const std::vector<Touch>& all = touches();
  if (index < 0 || index >= static_cast<int>(all.size())) throw std::out_of_range("no touch at that index");
  return all[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next OnInput changes; copy a touch to keep it longer.
const std::vector<Touch>& Input::touches() {
  const Input* input = Current();
  return input ? input->_touches : kNoTouches;
}

std::optional<Touch> Input::FindPointer(std::int64_t pointerId) {
  for (const Touch& t : touches()) {
    if (t.pointerId == pointerId) return t;
  }
  return std::nullopt;
}

bool Input::IsPointerOverUI(std::int64_t pointerId) {
  const Input* input = Current();
  return input && input->_pointerOverUi && input->_pointerOverUi(pointerId);
}

// --- Keys -------------------------------------------------------------------------------------------------------

void Input::ApplyKey(const KeyEvent& e) {
  _keyEvents.push_back(e);
  const std::string key = NormalizeKey(e.key);
  if (e.down) {
    // A repeat alone never presses a key, so one held through a focus loss stays released until a
    // fresh press. The false entry that the lookup may insert becomes true on the next line, so
    // the map holds only held keys, as anyKey relies on.
    if (e.repeat || _keys[key]) return;
    _keys[key] = true;
    _keysDown.push_back(key);
  } else if (auto it = _keys.find(key); it != _keys.end() && it->second) {
    // A release of a key not held is ignored, so the real key-up after a focus loss is not
    // reported a second time.
    _keys.erase(it);
    _keysUp.push_back(key);
  }
}

bool Input::GetKey(std::string_view key) {
  const Input* input = Current();
  if (!input) return false;
  auto it = input->_keys.find(NormalizeKey(key));
  return it != input->_keys.end() && it->second;
}

// For a key pressed and released within one frame, both this and GetKeyUp are true while GetKey is
// already false.
bool Input::GetKeyDown(std::string_view key) {
  const Input* input = Current();
  if (!input) return false;
  const std::string k = NormalizeKey(key);
  return std::find(input->_keysDown.begin(), input->_keysDown.end(), k) != input->_keysDown.end();
}

bool Input::GetKeyUp(std::string_view key) {
  const Input* input = Current();
  if (!input) return false;
  const std::string k = NormalizeKey(key);
  return std::find(input->_keysUp.begin(), input->_keysUp.end(), k) != input->_keysUp.end();
}

bool Input::anyKey() {
  const Input* input = Current();
  return input && !input->_keys.empty();
}

const std::string& Input::inputString() {
  const Input* input = Current();
  return input ? input->_text : kNoText;
}

const std::vector<KeyEvent>& Input::keyEvents() {
  const Input* input = Current();
  return input ? input->_keyEvents : kNoKeyEvents;
}

// --- Tilt -------------------------------------------------------------------------------------------------------

void Input::SetTiltKeys(std::vector<std::pair<std::string, std::string>> pairs) { _tiltKeys = std::move(pairs); }

// Left and right together cancel out to a target of 0. At speed 3 and a step of 0.1 s the tilt may
// change by 0.3 per frame; a negative speed counts as 0 and freezes it.
void Input::UpdateTilt(float dt) {
  float target = 0;
  if (keyTilt) {
    bool left = false;
    bool right = false;
    for (const auto& [l, r] : _tiltKeys) {
      left = left || GetKey(l);
      right = right || GetKey(r);
    }
    target = (right ? 1.0F : 0.0F) - (left ? 1.0F : 0.0F);
  }
  _tilt = MoveTowards(_tilt, target, std::max(keyTiltSpeed, 0.0F) * dt);
}

Vector3 Input::acceleration() {
  const Input* input = Current();
  // The clamp keeps the square root real, and the result has length 1: a tilt of 0.6 gives (0.6,
  // 0, -0.8).
  const float x = input && input->_accelerometerEnabled ? Clamp(input->_tilt, -1.0F, 1.0F) : 0.0F;
  // Leaning the device sideways moves gravity from out of the back onto its x axis.
  return {x, 0.0F, -std::sqrt(1.0F - x * x)};
}

bool Input::hasAccelerometer() { return Current() != nullptr; }

void Input::EnableAccelerometer(bool enabled) {
  // Only the reading is switched; the tilt goes on easing underneath.
  if (Input* input = Current()) input->_accelerometerEnabled = enabled;
}

// --- Gamepads ---------------------------------------------------------------------------------------------------

Gamepad* Input::FindGamepad(int deviceId) {
  auto it =
      std::find_if(_gamepads.begin(), _gamepads.end(), [deviceId](const Gamepad& g) { return g.deviceId == deviceId; });
  return it == _gamepads.end() ? nullptr : &*it;
}

void Input::ApplyGamepad(const GamepadEvent& e) {
  Gamepad* pad = FindGamepad(e.deviceId);
  if (!pad) {
    // A control event may come before the device's own notice; the pad then starts nameless and
    // ApplyDevice fills the name in.
    _gamepads.push_back(Gamepad{e.deviceId, "", true, {}});
    pad = &_gamepads.back();
  }
  // Late events from a pad that has gone must not refill its cleared controls or make it current.
  if (!pad->connected) return;
  pad->controls[e.control] = e.value;
  // A resting stick's jitter on a second pad must not take over.
  if (std::fabs(e.value) >= kUseThreshold || _currentGamepad < 0) _currentGamepad = e.deviceId;
}

void Input::ApplyDevice(const DeviceEvent& e) {
  const InputDevice device{e.deviceId, e.name, e.kind};
  if (e.kind != DeviceKind::Gamepad) {
    onDeviceChange.Raise(device, e.change);
    return;
  }
  Gamepad* pad = FindGamepad(e.deviceId);
  if (e.change == DeviceChange::Disconnected) {
    // The entry stays in the list, so the same id coming back reuses it. Controls are cleared
    // before listeners run, so they read 0.
    if (pad) {
      pad->connected = false;
      pad->controls.clear();
    }
    // Listeners still see the leaving pad as the current one, so they can tell whether it was.
    onDeviceChange.Raise(device, e.change);
    if (_currentGamepad == e.deviceId) {
      _currentGamepad = -1;
      // The last connected pad in the list wins: with pads 1, 2 and 3 connected, losing a current
      // 3 selects 2. If none is left, the index stays -1.
      for (const Gamepad& g : _gamepads) {
        if (g.connected) _currentGamepad = g.deviceId;
      }
    }
    return;
  }
  if (!pad) {
    _gamepads.push_back(Gamepad{e.deviceId, e.name, true, {}});
    pad = &_gamepads.back();
  }
  pad->connected = true;
  if (!e.name.empty()) pad->name = e.name;
  // Set before the event is raised, so listeners already see the arriving pad as the current one.
  _currentGamepad = e.deviceId;
  onDeviceChange.Raise(device, e.change);
}

const std::vector<Gamepad>& Input::gamepads() {
  const Input* input = Current();
  return input ? input->_gamepads : kNoGamepads;
}

// Points into the gamepad list, which may move when a new pad is added, so do not keep it across
// frames.
const Gamepad* Input::currentGamepad() {
  Input* input = Current();
  return input && input->_currentGamepad >= 0 ? input->FindGamepad(input->_currentGamepad) : nullptr;
}

// --- Focus ------------------------------------------------------------------------------------------------------

void Input::ApplyFocus(const FocusEvent& e) {
  // Regaining focus restores nothing. On a loss, deferred pointer events are dropped too, or a
  // waiting Began would put a finger down in the background.
  _focused = e.focused;
  if (e.focused) return;
  // Going to the background: every finger is lifted and every key let go.
  std::erase_if(_nextFrame, [](const InputEvent& ev) { return std::holds_alternative<PointerEvent>(ev); });
  // Unlike in ApplyPointer, the lift is not deferred: a finger that began in this frame goes
  // straight to Canceled. The touches stay listed until the next BeginFrame.
  for (Touch& t : _touches) {
    if (Lifted(t.phase)) continue;
    t.phase = PointerPhase::Canceled;
    onPointer.Raise(t);
  }
  // Releases are recorded before the map is cleared, so GetKeyUp reports them this frame;
  // keyEvents gets no entry for them.
  for (const auto& [key, held] : _keys) {
    if (held) _keysUp.push_back(key);
  }
  _keys.clear();
}

}  // namespace engine
