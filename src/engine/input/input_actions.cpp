/*
 * Turns a JSON description into maps of actions, then polls the bound controls and raises started,
 * performed and canceled events. FromJson resolves a binding's path into a Source, which knows how
 * to read one control or a pair of them. Enabling a map puts it on a list shared through Globals,
 * and UpdateEnabled walks that list and calls Update on the actions. Update takes the strongest
 * reading of the action's sources and compares it with the phase and value kept from the last
 * call. Events are therefore raised synchronously, from inside Enable, Disable or UpdateEnabled,
 * and a listener may itself switch maps on or off.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/globals.h"
#include "engine/input/input.h"

namespace engine {
namespace {

constexpr float kPressPoint = 0.5F;       // a button counts as pressed from half way
constexpr float kReleasePoint = 0.375F;   // and as released below three quarters of that, so it does not chatter
constexpr float kStickDeadZone = 0.125F;  // a stick at rest never reads quite zero
constexpr float kStickFullZone = 0.925F;  // nor does one pushed fully reach one

// The maps switched on, in the order they were enabled. The pointers do not own anything, so a map
// has to take itself off the list before it dies.
struct EnabledMaps {
  std::vector<InputActionMap*> maps;
};

/// Keyboard control names of the description to window key names.
const std::map<std::string, std::string>& KeyNames() {
  // Built on first use and then kept. FromPath passes the control name through Lower before it
  // looks here, so the names on the left must be in that normalized spelling.
  static const std::map<std::string, std::string> names = [] {
    std::map<std::string, std::string> m = {
        {"space", "Space"},
        {"enter", "Return"},
        {"escape", "Escape"},
        {"tab", "Tab"},
        {"backspace", "Backspace"},
        {"leftshift", "Left Shift"},
        {"rightshift", "Right Shift"},
        {"leftctrl", "Left Ctrl"},
        {"rightctrl", "Right Ctrl"},
        {"leftalt", "Left Alt"},
        {"rightalt", "Right Alt"},
        {"uparrow", "Up"},
        {"downarrow", "Down"},
        {"leftarrow", "Left"},
        {"rightarrow", "Right"},
    };
    for (char c = 'a'; c <= 'z'; ++c) m[std::string(1, c)] = std::string(1, static_cast<char>(c - 'a' + 'A'));
    // A digit can be written two ways: "1" and "digit1" both give the window key "1".
    for (char c = '0'; c <= '9'; ++c) {
      m[std::string(1, c)] = std::string(1, c);
      m["digit" + std::string(1, c)] = std::string(1, c);
    }
    for (int f = 1; f <= 12; ++f) m["f" + std::to_string(f)] = "F" + std::to_string(f);
    return m;
  }();
  return names;
}

struct PadControl {
  std::string name;  // the window's game-controller name
  float scale = 1;   // -1 where the window's axis points the other way (sticks: y down)
  // Chooses StickValue in Read, with its dead zone; other controls are only clamped.
  bool stick = false;
};

// Entries that give just a name keep the defaults, scale 1 and no stick handling. The keys are
// matched after Lower, as in KeyNames.
const std::map<std::string, PadControl>& PadControls() {
  static const std::map<std::string, PadControl> controls = {
      {"leftstick/x", {"leftx", 1, true}},
      {"leftstick/y", {"lefty", -1, true}},
      {"rightstick/x", {"rightx", 1, true}},
      {"rightstick/y", {"righty", -1, true}},
      {"lefttrigger", {"lefttrigger"}},
      {"righttrigger", {"righttrigger"}},
      {"buttonsouth", {"a"}},
      {"buttoneast", {"b"}},
      {"buttonwest", {"x"}},
      {"buttonnorth", {"y"}},
      {"leftshoulder", {"leftshoulder"}},
      {"rightshoulder", {"rightshoulder"}},
      {"start", {"start"}},
      {"select", {"back"}},
      {"leftstickpress", {"leftstick"}},
      {"rightstickpress", {"rightstick"}},
      {"dpad/up", {"dpup"}},
      {"dpad/down", {"dpdown"}},
      {"dpad/left", {"dpleft"}},
      {"dpad/right", {"dpright"}},
  };
  return controls;
}

// Rescales what lies between the dead zone and the full zone to 0..1, so the value grows from zero
// at the edge instead of jumping. A raw 0.525 gives (0.525 - 0.125) / 0.8 = 0.5, and -0.525 gives
// -0.5.
float StickValue(float raw) {
  const float magnitude = std::fabs(raw);
  if (magnitude < kStickDeadZone) return 0.0F;
  const float scaled = Clamp01((magnitude - kStickDeadZone) / (kStickFullZone - kStickDeadZone));
  return raw < 0 ? -scaled : scaled;
}

std::string Lower(const std::string& s) { return Input::NormalizeKey(s); }

}  // namespace

/// A binding resolved to what it reads.
struct InputAction::Source {
  // Decides which fields count: key for Key, pad for Pad, negative and positive for Axis1D.
  enum class Kind { Key, Pad, Axis1D } kind = Kind::Key;
  std::string key;  // window key name
  PadControl pad;
  // Either side may stay null, when the part is absent or has no path; Read then takes it as 0.
  std::shared_ptr<const Source> negative;
  std::shared_ptr<const Source> positive;

  float Read() const {
    switch (kind) {
      case Kind::Key:
        return Input::GetKey(key) ? 1.0F : 0.0F;
      case Kind::Pad: {
        const Gamepad* gamepad = Input::currentGamepad();
        // Without a connected gamepad the control reads as released, so an action held by it winds
        // down at the next Update.
        if (!gamepad || !gamepad->connected) return 0.0F;
        const float raw = gamepad->Get(pad.name) * pad.scale;
        return pad.stick ? StickValue(raw) : Clamp(raw, -1.0F, 1.0F);
      }
      case Kind::Axis1D:
        // With both sides held the result is 1 - 1 = 0, the same as with neither.
        return (positive ? positive->Read() : 0.0F) - (negative ? negative->Read() : 0.0F);
    }
    return 0.0F;
  }

  // Splits a path at the first ">/". In "<Gamepad>/leftStick/x" that is at index 8, so the device
  // is the 7 characters after "<" and the control is "leftStick/x", its own slash kept. The device
  // name must match exactly as written; only the control is normalized.
  static std::shared_ptr<Source> FromPath(const std::string& path) {
    auto source = std::make_shared<Source>();
    const std::size_t close = path.find(">/");
    if (path.empty() || path[0] != '<' || close == std::string::npos) {
      throw InputActionError("unknown control path \"" + path + "\"");
    }
    const std::string device = path.substr(1, close - 1);
    const std::string control = Lower(path.substr(close + 2));
    if (device == "Keyboard") {
      auto it = KeyNames().find(control);
      if (it == KeyNames().end()) throw InputActionError("unknown key in control path \"" + path + "\"");
      source->kind = Kind::Key;
      source->key = it->second;
    } else if (device == "Gamepad") {
      auto it = PadControls().find(control);
      if (it == PadControls().end()) throw InputActionError("unknown gamepad control in \"" + path + "\"");
      source->kind = Kind::Pad;
      source->pad = it->second;
    } else {
      throw InputActionError("unknown device in control path \"" + path + "\"");
    }
    return source;
  }
};

// --- Actions ------------------------------------------------------------------------------------------------------

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         std::string expectedControlType, bool initialStateCheck)
    : _map(&map),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _expectedControlType(std::move(expectedControlType)),
      _initialStateCheck(initialStateCheck) {}

bool InputAction::enabled() const { return _map->enabled(); }

void InputAction::AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

// Compares sizes but returns the signed value: readings of -0.8 and 0.5 give -0.8. On a tie the
// source bound first wins, because the test is strict. With no sources the value is 0.
float InputAction::ReadValue() const {
  float best = 0;
  for (const auto& source : _sources) {
    const float v = source->Read();
    if (std::fabs(v) > std::fabs(best)) best = v;
  }
  return best;
}

void InputAction::OnEnabled() {
  _phase = Phase::Waiting;
  _lastValue = 0;
  // Without the initial check a control already held when the map comes on counts only once let go.
  _waitForRelease = !_initialStateCheck && ReadValue() != 0;
  // Reads at once rather than at the next device event, so an action with the initial check can
  // raise its events from inside Enable. The wait flag has to be set before this call.
  Update();
}

// The phase is reset before the event goes out, so a listener that asks IsPressed() already gets
// false. A button that was started but never performed is canceled too.
void InputAction::OnDisabled() {
  const bool inProgress = _phase != Phase::Waiting;
  _phase = Phase::Waiting;
  _lastValue = 0;
  if (inProgress) canceled.Raise({this, 0.0F});
}

void InputAction::Update() {
  const float value = ReadValue();
  if (_waitForRelease) {
    if (value == 0) _waitForRelease = false;
    return;
  }
  const float previous = _lastValue;
  // Not reached while waiting for release, so the last value stays 0 until the control has been
  // let go.
  _lastValue = value;
  switch (_type) {
    case InputActionType::Value:
      // Readings of 0, 0.3, 0.3, 0.6, 0 raise nothing, then started and performed together,
      // nothing, performed, and canceled.
      if (value != 0) {
        if (_phase == Phase::Waiting) started.Raise({this, value});
        if (_phase != Phase::Performed || value != previous) {
          _phase = Phase::Performed;
          performed.Raise({this, value});
        }
      } else if (_phase != Phase::Waiting) {
        _phase = Phase::Waiting;
        canceled.Raise({this, 0.0F});
      }
      break;
    // Two thresholds keep a trigger that hovers near the press point from firing repeatedly.
    // Readings of 0.3, 0.5, 0.4, 0.37 give started, performed, nothing, canceled; a following 0.6
    // is ignored until the control has read 0.
    case InputActionType::Button: {
      const float magnitude = std::fabs(value);
      if (_phase == Phase::Waiting && magnitude > 0) {
        _phase = Phase::Started;
        started.Raise({this, value});
      }
      // A separate if, not an else, so a key that goes from 0 to 1 in one reading is started and
      // performed in the same call.
      if (_phase == Phase::Started && magnitude >= kPressPoint) {
        _phase = Phase::Performed;
        performed.Raise({this, value});
      } else if (_phase == Phase::Performed && magnitude < kReleasePoint) {
        // Let go below the release point: one cancel, and a new press must start from zero.
        _phase = Phase::Waiting;
        // Stays false when the control dropped straight to 0, and the next press then counts at
        // once.
        _waitForRelease = magnitude > 0;
        canceled.Raise({this, value});
      } else if (_phase == Phase::Started && magnitude == 0) {
        _phase = Phase::Waiting;
        canceled.Raise({this, 0.0F});
      }
      break;
    }
    // The return to zero is reported as performed with value 0, not as canceled. The phase is
    // still kept, for IsPressed and for OnDisabled.
    case InputActionType::PassThrough:
      if (value != previous) {
        _phase = value != 0 ? Phase::Performed : Phase::Waiting;
        performed.Raise({this, value});
      }
      break;
  }
}

// --- Maps ---------------------------------------------------------------------------------------------------------

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

// Without this UpdateEnabled would follow a dangling pointer. Unlike Disable, it raises no
// canceled events.
InputActionMap::~InputActionMap() {
  if (EnabledMaps* enabled = Globals::Find<EnabledMaps>()) std::erase(enabled->maps, this);
}

InputAction* InputActionMap::FindAction(const std::string& name) const {
  for (const auto& action : _actions) {
    if (action->name() == name) return action.get();
  }
  return nullptr;
}

// The early return keeps a map on the list only once. Flag and list are set before the actions are
// told, since OnEnabled may raise events whose listeners look at enabled().
void InputActionMap::Enable() {
  if (_enabled) return;
  _enabled = true;
  Globals::Get<EnabledMaps>().maps.push_back(this);
  for (const auto& action : _actions) action->OnEnabled();
}

// The map leaves the list before its actions are canceled, so the listeners find it already off.
void InputActionMap::Disable() {
  if (!_enabled) return;
  _enabled = false;
  if (EnabledMaps* enabled = Globals::Find<EnabledMaps>()) std::erase(enabled->maps, this);
  for (const auto& action : _actions) action->OnDisabled();
}

void InputActionMap::UpdateEnabled() {
  EnabledMaps* enabled = Globals::Find<EnabledMaps>();
  if (!enabled) return;
  // A callback may switch maps on or off: walk a copy and skip what went off.
  const std::vector<InputActionMap*> maps = enabled->maps;
  for (InputActionMap* map : maps) {
    // Compares pointers without following them, so a map destroyed by an earlier map's callback is
    // passed over. A map switched on during the walk is not in the copy; its OnEnabled has already
    // read the controls.
    if (std::find(enabled->maps.begin(), enabled->maps.end(), map) == enabled->maps.end()) continue;
    for (const auto& action : map->_actions) {
      if (!map->_enabled) break;
      action->Update();
    }
  }
}

// --- Reading the description --------------------------------------------------------------------------------------

namespace {

InputActionType ParseType(const std::string& type, const std::string& where) {
  if (type == "Value") return InputActionType::Value;
  if (type == "Button") return InputActionType::Button;
  if (type == "PassThrough") return InputActionType::PassThrough;
  throw InputActionError(where + ": unknown action type \"" + type + "\"");
}

// Absent and null both count as empty text; a value of another type throws instead of being
// converted.
std::string Text(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return "";
  if (!it->is_string()) throw InputActionError(std::string("\"") + key + "\" must be text");
  return it->get<std::string>();
}

bool Flag(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return false;
  if (!it->is_boolean()) throw InputActionError(std::string("\"") + key + "\" must be true or false");
  return it->get<bool>();
}

// Returns a reference into j, so j must outlive the loop over it. The static empty array gives an
// absent list something to refer to.
const nlohmann::json& List(const nlohmann::json& j, const char* key) {
  static const nlohmann::json empty = nlohmann::json::array();
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return empty;
  if (!it->is_array()) throw InputActionError(std::string("\"") + key + "\" must be a list");
  return *it;
}

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(const nlohmann::json& description) {
  if (!description.is_object()) throw InputActionError("an action description is a JSON object");
  auto asset = std::make_unique<InputActionAsset>();
  asset->_name = Text(description, "name");
  for (const nlohmann::json& m : List(description, "maps")) {
    if (!m.is_object()) throw InputActionError("each map is a JSON object");
    const std::string mapName = Text(m, "name");
    if (mapName.empty()) throw InputActionError("a map needs a name");
    if (asset->FindActionMap(mapName)) throw InputActionError("two maps are named \"" + mapName + "\"");
    auto map = std::make_unique<InputActionMap>(mapName, Text(m, "id"));
    try {
      for (const nlohmann::json& a : List(m, "actions")) {
        const std::string actionName = Text(a, "name");
        if (actionName.empty()) throw InputActionError("an action needs a name");
        if (map->FindAction(actionName)) throw InputActionError("two actions are named \"" + actionName + "\"");
        const std::string type = Text(a, "type");
        // The action keeps a pointer to its map. That stays valid when the unique_ptr is moved
        // into the asset below, because the map object itself does not move.
        map->_actions.push_back(std::make_unique<InputAction>(
            *map, actionName, Text(a, "id"), ParseType(type.empty() ? "Value" : type, actionName),
            Text(a, "expectedControlType"), Flag(a, "initialStateCheck")));
      }
      // Bindings in order; a composite collects the parts that follow it.
      InputAction* compositeAction = nullptr;
      // Carries the open composite from one binding to the parts after it. The next binding that
      // is not a part clears it, so a stray part further on throws.
      std::shared_ptr<InputAction::Source> composite;
      for (const nlohmann::json& b : List(m, "bindings")) {
        InputBinding binding{Text(b, "name"),   Text(b, "id"),          Text(b, "path"),
                             Text(b, "action"), Flag(b, "isComposite"), Flag(b, "isPartOfComposite")};
        if (binding.isPartOfComposite) {
          if (!composite) throw InputActionError("a composite part \"" + binding.name + "\" has no composite");
          const std::string part = Lower(binding.name);
          auto source = binding.path.empty() ? nullptr : InputAction::Source::FromPath(binding.path);
          if (part == "negative") {
            composite->negative = source;
          } else if (part == "positive") {
            composite->positive = source;
          } else {
            throw InputActionError("unknown composite part \"" + binding.name + "\"");
          }
          // A part is filed under the composite's action; its own "action" text is not looked at.
          compositeAction->AddBinding(std::move(binding));
          continue;
        }
        InputAction* action = map->FindAction(binding.action);
        if (!action) throw InputActionError("a binding feeds an unknown action \"" + binding.action + "\"");
        composite.reset();
        if (binding.isComposite) {
          const std::string kind = Lower(binding.path);
          if (kind != "1daxis" && kind != "axis") {
            throw InputActionError("unknown composite \"" + binding.path + "\"");
          }
          composite = std::make_shared<InputAction::Source>();
          composite->kind = InputAction::Source::Kind::Axis1D;
          compositeAction = action;
          // Added before its parts are known. The pointer is shared, so parts filled in by later
          // bindings are seen by the action.
          action->_sources.push_back(composite);
        } else if (!binding.path.empty()) {
          action->_sources.push_back(InputAction::Source::FromPath(binding.path));
        }
        // Moved from last, since the path is still needed above. A plain binding without a path is
        // listed here but adds no source.
        action->AddBinding(std::move(binding));
      }
    } catch (const InputActionError& e) {
      // Puts the map's name in front, so a nested message can be traced to its place.
      throw InputActionError("map \"" + mapName + "\": " + e.what());
    }
    asset->_maps.push_back(std::move(map));
  }
  return asset;
}

// Turns the parser's own exception into InputActionError, so a caller has one type to catch for
// bad text and bad content.
std::unique_ptr<InputActionAsset> InputActionAsset::FromJsonText(const std::string& text) {
  nlohmann::json description;
  try {
    description = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw InputActionError(std::string("the action description is not JSON: ") + e.what());
  }
  return FromJson(description);
}

InputActionMap* InputActionAsset::FindActionMap(const std::string& name) const {
  for (const auto& map : _maps) {
    if (map->name() == name) return map.get();
  }
  return nullptr;
}

// The pointers are borrowed from the maps and die with the asset.
std::vector<InputAction*> InputActionAsset::actions() const {
  std::vector<InputAction*> out;
  for (const auto& map : _maps) {
    for (const auto& action : map->actions()) out.push_back(action.get());
  }
  return out;
}

void InputActionAsset::Enable() {
  for (const auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& map : _maps) map->Disable();
}

}  // namespace engine
