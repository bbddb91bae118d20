/*
 * Holds the player's settings for the run and pushes them to the engine. Values and change events
 * share one state object in the engine's globals. Getters fill an unset value with its default,
 * while setters store the new value and then apply it or raise its event where there is one.
 * GetSavableGameSettings and SetUpGameSetting move the settings out to and in from a record for
 * saving.
 */
#include "app_services/settings/game_settings.h"

#include <optional>

#include "engine/audio/audio_listener.h"
#include "engine/core/globals.h"
#include "engine/host/frame_limiter.h"
#include "engine/math/math.h"
#include "engine/render/quality_settings.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace Settings {
namespace {

// Limits for the three steering sensitivities; a positive value outside them is pulled to the
// nearer one.
constexpr float kMinimumSensitivity = 1;
constexpr float kMaximumSensitivity = 3;

// An empty optional means that the setting has been neither set nor read yet. The events live
// beside the values, so subscribers and settings share one lifetime.
struct GameSettingsState {
  std::optional<std::int32_t> _percentOfResolution;
  std::optional<std::int32_t> _frameRate;
  std::shared_ptr<InputTypeIDBase> _inputTypeID;
  std::optional<bool> _useSensitiveUIThrottlePedal;
  std::optional<bool> _useSensitiveUIBrakePedal;
  std::optional<bool> _gamepadSupport;
  std::optional<bool> _useAutomaticGearbox;
  std::optional<float> _touchSteeringButtonsSensitivity;
  std::optional<float> _gyroSteeringSensitivity;
  std::optional<float> _joystickSteeringSensitivity;
  std::optional<float> _mainVolumeValue;

  engine::Event<std::shared_ptr<InputTypeIDBase>> OnInputTypeChanged;
  engine::Event<bool> OnUseSensitiveUIThrottlePedal;
  engine::Event<bool> OnUseSensitiveUIBrakePedal;
  engine::Event<bool> OnGamepadSupportChanged;
  engine::Event<bool> OnUseAutomaticGearboxChanged;
};

GameSettingsState& State() { return engine::Globals::Get<GameSettingsState>(); }

/// The value, or the default stored as the value on this first read.
template <class T>
T ReadOrDefault(std::optional<T>& slot, T defaultValue) {
  // The default is stored as well as returned, so a first read fixes the value for later reads.
  if (!slot) slot = defaultValue;
  return *slot;
}

// Zero or less counts as no value: the current setting stays, or the default is stored if there is
// none. Otherwise the value is clamped, so 0.4 becomes 1 and 5 becomes 3.
void SetSensitivity(std::optional<float>& slot, float defaultValue, float value) {
  if (value <= 0) {
    ReadOrDefault(slot, defaultValue);
    return;
  }
  slot = engine::Clamp(value, kMinimumSensitivity, kMaximumSensitivity);
}

void ApplyResolution(std::int32_t percent) {
  // Callers use whole percent, the engine a factor: 75 becomes 0.75. The percent is kept so that
  // it can be applied again after a quality change.
  engine::QualitySettings::SetResolutionScalingFactor(static_cast<float>(percent) / 100.0F);
  State()._percentOfResolution = percent;
}

void ApplyFrameRate(std::int32_t rate) {
  // Vertical sync is turned off so that the target rate, not the display's refresh, paces the
  // frames.
  engine::QualitySettings::SetVSyncCount(0);
  engine::FrameRate::SetTarget(rate);
  State()._frameRate = rate;
}

// The stored value is the one given; only the listener's volume is limited to 0..1. After a call
// with 1.4 the getter returns 1.4 while the listener plays at 1.
void ApplyVolume(float value) {
  State()._mainVolumeValue = value;
  engine::AudioListener::SetVolume(engine::Clamp01(value));
}

}  // namespace

std::shared_ptr<InputTypeIDBase> InputTypeIDBase::Make(InputTypeKind kind) {
  switch (kind) {
    case InputTypeKind::TouchButtons:
      return std::make_shared<TouchButtonsInputTypeID>();
    case InputTypeKind::Joystick:
      return std::make_shared<JoystickInputTypeID>();
    case InputTypeKind::SteeringWheel:
      return std::make_shared<SteeringWheelInputTypeID>();
    // Gyro shares the return below the switch, so a kind outside the enum also gives a gyro input
    // and the result is never null.
    case InputTypeKind::Gyro:
      break;
  }
  return std::make_shared<GyroInputTypeID>();
}

// Read straight from the engine, which holds the quality level; there is no copy in the state.
std::int32_t GameSettings::GetGraphicsQualityIndex() { return engine::QualitySettings::GetQualityLevel(); }
std::int32_t GameSettings::GetPercentOfResolution() { return ReadOrDefault(State()._percentOfResolution, 100); }
std::int32_t GameSettings::GetFrameRate() { return ReadOrDefault(State()._frameRate, 60); }
std::shared_ptr<InputTypeIDBase> GameSettings::GetInputTypeID() {
  GameSettingsState& state = State();
  // Created once and kept, so repeated reads return the same object until another type is set.
  if (!state._inputTypeID) state._inputTypeID = std::make_shared<GyroInputTypeID>();
  return state._inputTypeID;
}
bool GameSettings::GetUseSensitiveThrottle() { return ReadOrDefault(State()._useSensitiveUIThrottlePedal, false); }
bool GameSettings::GetUseSensitiveBrake() { return ReadOrDefault(State()._useSensitiveUIBrakePedal, false); }
bool GameSettings::GetGamepadSupport() { return ReadOrDefault(State()._gamepadSupport, false); }
bool GameSettings::GetUseAutomaticGearbox() { return ReadOrDefault(State()._useAutomaticGearbox, true); }
// The defaults of the three sensitivity getters are repeated in their setters; change both
// together, or the default will depend on which is called first.
float GameSettings::GetTouchSteeringButtonsSensitivity() {
  return ReadOrDefault(State()._touchSteeringButtonsSensitivity, 1.5F);
}
float GameSettings::GetGyroSteeringSensitivity() { return ReadOrDefault(State()._gyroSteeringSensitivity, 1.5F); }
float GameSettings::GetJoystickSteeringSensitivity() {
  return ReadOrDefault(State()._joystickSteeringSensitivity, 2.0F);
}
float GameSettings::GetMainVolumeValue() { return ReadOrDefault(State()._mainVolumeValue, 1.0F); }

// The stored percentage is applied again after the level, so the chosen resolution holds whatever
// scale the new level brings. If none was set, this stores and applies 100.
void GameSettings::SetGraphicsQuality(std::int32_t qualityIndex) {
  engine::QualitySettings::SetQualityLevel(qualityIndex);
  ApplyResolution(GetPercentOfResolution());
}

void GameSettings::SetScreenResolutionPercentage(std::int32_t percent) { ApplyResolution(percent); }

void GameSettings::SetFrameRate(std::int32_t rate) { ApplyFrameRate(rate); }

// Null is ignored: the old type stays and no event is raised. The new type is stored before the
// event, so a handler that calls GetInputTypeID sees it. Setting the same type again still raises
// the event.
void GameSettings::SetInputType(const std::shared_ptr<InputTypeIDBase>& inputTypeID) {
  if (!inputTypeID) return;
  State()._inputTypeID = inputTypeID;
  State().OnInputTypeChanged.Raise(inputTypeID);
}

void GameSettings::SetUseSensitiveUIThrottlePedal(bool state) {
  State()._useSensitiveUIThrottlePedal = state;
  State().OnUseSensitiveUIThrottlePedal.Raise(state);
}

void GameSettings::SetUseSensitiveUIBrakePedal(bool state) {
  State()._useSensitiveUIBrakePedal = state;
  State().OnUseSensitiveUIBrakePedal.Raise(state);
}

void GameSettings::SetGamepadSupport(bool isSupported) {
  State()._gamepadSupport = isSupported;
  State().OnGamepadSupportChanged.Raise(isSupported);
}

void GameSettings::SetUseAutomaticGearbox(bool isAutomatic) {
  State()._useAutomaticGearbox = isAutomatic;
  // The physics settings may not exist yet; the choice is then only stored and announced. When
  // they do exist they are updated before the event, so handlers find them already changed.
  if (GlobalVehiclePhysicsSettings* physics = GlobalVehiclePhysicsSettings::Instance()) {
    physics->useAutomaticGear = isAutomatic;
  }
  State().OnUseAutomaticGearboxChanged.Raise(isAutomatic);
}

// The sensitivity setters raise no event, so users of these values have to read them again through
// the getters.
void GameSettings::SetTouchSteeringButtonSensitivity(float value) {
  SetSensitivity(State()._touchSteeringButtonsSensitivity, 1.5F, value);
}
void GameSettings::SetGyroSteeringSensitivity(float value) {
  SetSensitivity(State()._gyroSteeringSensitivity, 1.5F, value);
}
void GameSettings::SetJoystickSteeringSensitivity(float value) {
  SetSensitivity(State()._joystickSteeringSensitivity, 2.0F, value);
}

void GameSettings::SetMainVolumeValue(float value) { ApplyVolume(value); }

// Reads through the getters, so the record is complete even before the player has changed
// anything. As a side effect, unset values take their defaults in the state.
SavableGameSettings GameSettings::GetSavableGameSettings() {
  SavableGameSettings s;
  s.graphicsQualityIndex = GetGraphicsQualityIndex();
  s.percentOfResolution = GetPercentOfResolution();
  s.frameRate = GetFrameRate();
  s.inputTypeID = GetInputTypeID();
  s.useSensitiveUIThrottlePedal = GetUseSensitiveThrottle();
  s.useSensitiveUIBrakePedal = GetUseSensitiveBrake();
  s.useAutomaticGearbox = GetUseAutomaticGearbox();
  s.touchSteeringButtonsSensitivity = GetTouchSteeringButtonsSensitivity();
  s.gyroSteeringSensitivity = GetGyroSteeringSensitivity();
  s.joystickSteeringSensitivity = GetJoystickSteeringSensitivity();
  s.mainVolumeValue = GetMainVolumeValue();
  return s;
}

// Applies a whole record and raises the input, pedal and gearbox events even where the value is
// unchanged. Handlers run in the middle of this, when later settings such as the sensitivities
// still have their old values.
void GameSettings::SetUpGameSetting(const SavableGameSettings& s) {
  GameSettingsState& state = State();
  SetGraphicsQuality(s.graphicsQualityIndex);
  // Must follow the quality level, because SetGraphicsQuality applies the percentage stored
  // earlier. With 100 stored and 75 in the record, the scale ends at 0.75 only in this order.
  ApplyResolution(s.percentOfResolution);
  ApplyFrameRate(s.frameRate);
  // A record without an input type falls back to gyro, whereas SetInputType would ignore the null
  // and keep the old type.
  state._inputTypeID = s.inputTypeID ? s.inputTypeID : std::make_shared<GyroInputTypeID>();
  state.OnInputTypeChanged.Raise(state._inputTypeID);
  state._useSensitiveUIThrottlePedal = s.useSensitiveUIThrottlePedal;
  state.OnUseSensitiveUIThrottlePedal.Raise(s.useSensitiveUIThrottlePedal);
  state._useSensitiveUIBrakePedal = s.useSensitiveUIBrakePedal;
  state.OnUseSensitiveUIBrakePedal.Raise(s.useSensitiveUIBrakePedal);
  SetUseAutomaticGearbox(s.useAutomaticGearbox);
  // These pass through the setters' checks, so a saved value of 0 leaves the current sensitivity
  // or the default in place.
  SetTouchSteeringButtonSensitivity(s.touchSteeringButtonsSensitivity);
  SetGyroSteeringSensitivity(s.gyroSteeringSensitivity);
  SetJoystickSteeringSensitivity(s.joystickSteeringSensitivity);
  ApplyVolume(s.mainVolumeValue);
}

// The events are returned by reference, so callers subscribe to the same objects that the setters
// raise.
engine::Event<std::shared_ptr<InputTypeIDBase>>& GameSettings::OnInputTypeChanged() {
  return State().OnInputTypeChanged;
}
engine::Event<bool>& GameSettings::OnUseSensitiveUIThrottlePedal() { return State().OnUseSensitiveUIThrottlePedal; }
engine::Event<bool>& GameSettings::OnUseSensitiveUIBrakePedal() { return State().OnUseSensitiveUIBrakePedal; }
engine::Event<bool>& GameSettings::OnGamepadSupportChanged() { return State().OnGamepadSupportChanged; }
engine::Event<bool>& GameSettings::OnUseAutomaticGearboxChanged() { return State().OnUseAutomaticGearboxChanged; }

// Sets the engine to 60 directly, without going through ApplyFrameRate, so the stored frame rate
// is left as it was.
void OnStartFrameRateSetup::Start() {
  engine::QualitySettings::SetVSyncCount(0);
  engine::FrameRate::SetTarget(60);
}

}  // namespace Settings
