#include "scenes/rides/car_controls.h"

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/rides/tilt_steering_hint.h"

namespace Scenes::Rides {
namespace {

namespace kit = engine::WidgetKit;
using engine::RectTransform;
using engine::Vector2;
using Keys = std::vector<std::string>;

constexpr float kMargin = 48;
constexpr float kGap = 28;
constexpr Vector2 kThrottleSize{210, 300};
constexpr Vector2 kHandbrakeSize{210, 170};
constexpr Vector2 kBrakeSize{210, 240};
constexpr Vector2 kGearSize{210, 110};
constexpr Vector2 kArrowSize{230, 230};
constexpr float kJoystickDiameter = 340;
constexpr float kWheelDiameter = 380;

const Keys kThrottleKeys{"Up", "W"};
const Keys kBrakeKeys{"Down", "S"};
const Keys kHandbrakeKeys{"Space"};
const Keys kLeftKeys{"Left", "A"};
const Keys kRightKeys{"Right", "D"};
const Keys kGearUpKeys{"E"};
const Keys kGearDownKeys{"Q"};

/// Pins an element's bottom-left (`corner` 0) or bottom-right (`corner` 1) corner at `offset` from that corner.
void PinBottom(RectTransform& rt, float corner, Vector2 offset) {
  rt.SetAnchor({corner, 1});
  rt.anchoredPosition = offset;
}

RectTransform& Slot(engine::Transform& parent, const std::string& name, Vector2 size) {
  return kit::MakeElement(parent, name, size);
}

/// A small caption at the bottom of a control: what it does, for a player who has not met it yet.
void Caption(engine::Transform& control, const std::string& text) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& label =
      kit::MakeLabel(control, "Caption", text, theme.fontSmall * 0.7F, true, engine::HorizontalAlign::Center);
  label.color = theme.textDim;
  RectTransform& rt = label.rectTransform();
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5F, 1};
  rt.sizeDelta = {-12, theme.fontSmall};
  rt.anchoredPosition = {0, -theme.fontSmall * 1.3F};
}

/// A held control: the kit's hold button for its look and keys, and a press button that the car controls read.
InRideUI::ButtonPress& PressButton(engine::Transform& parent, const std::string& name, const std::string& icon,
                                   const std::string& caption, Vector2 size, const Keys& keys) {
  engine::HoldButton& hold = kit::MakeHoldButton(parent, name, icon, size, keys);
  auto& press = hold.gameObject().AddComponent<InRideUI::ButtonPress>();
  press.mainShadow = hold.GetComponent<engine::DropShadow>();
  press.onPressedColor = engine::Theme::Get().accent.WithAlpha(0.8F);
  if (!caption.empty()) {
    Caption(hold.transform(), caption);
    // The icon moves up out of the caption's way: on the shorter controls the two would touch.
    if (auto* icon = hold.transform().Find("Icon")) {
      icon->gameObject().GetComponent<RectTransform>()->anchoredPosition = {0, -engine::Theme::Get().fontSmall * 0.5F};
    }
  }
  return press;
}

/// A transparent spot that a key presses with its virtual finger: the finger lands at the spot's centre and works
/// the control the spot sits on.
RectTransform& KeySpot(engine::Transform& control, const std::string& name, Vector2 anchor, Vector2 size,
                       const Keys& keys) {
  RectTransform& spot = kit::MakeElement(control, name, size);
  spot.SetAnchor(anchor);
  spot.ignoreLayout = true;
  spot.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
  kit::BindKeys(spot.gameObject(), keys);
  return spot;
}

/// An analog pedal: a vertical track that fills from the bottom as the finger goes up, and springs back when let go.
/// The slider runs along its local x, so it is turned a quarter to run upward; a key floors it from the top end.
InRideUI::UISensitivePedal& AnalogPedal(engine::Transform& parent, const std::string& name, const std::string& icon,
                                        const std::string& caption, Vector2 size, const Keys& keys) {
  const engine::Theme& theme = engine::Theme::Get();
  RectTransform& slot = Slot(parent, name + "-slot", size);
  RectTransform& track = kit::MakeElement(slot.transform(), name, {size.y, size.x});
  track.SetAnchor({0.5F, 0.5F});
  track.transform().SetLocalEulerAngles({0, 0, 270});
  auto& face = track.gameObject().AddComponent<engine::Image>();
  face.color = theme.panel;
  face.cornerRadius = theme.cornerRadius * 1.5F;
  face.blurBackground = true;
  RectTransform& fillRt = kit::MakeElement(track.transform(), "Fill", {0, 0});
  fillRt.Stretch();
  auto& fill = fillRt.gameObject().AddComponent<engine::Image>();
  fill.color = theme.accent.WithAlpha(0.85F);
  fill.cornerRadius = theme.cornerRadius * 1.5F;
  fill.raycastTarget = false;
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  slider.fill = &fill;
  slider.targetGraphic = nullptr;
  engine::Icon& mark = kit::MakeIcon(track.transform(), "Icon", icon, size.x * 0.4F);
  mark.rectTransform().SetAnchor({0.5F, 0.5F});
  mark.transform().SetLocalEulerAngles({0, 0, 90});
  // Turned back upright, so that its key reads the right way up at the pedal's top corner.
  RectTransform& keySpot = KeySpot(track.transform(), name + "-keys", {1, 0.5F}, {size.x, 6}, keys);
  keySpot.pivot = {0.5F, 0.5F};
  keySpot.anchoredPosition = {-3, 0};
  keySpot.transform().SetLocalEulerAngles({0, 0, 90});
  Caption(slot.transform(), caption);
  auto& pedal = track.gameObject().AddComponent<InRideUI::UISensitivePedal>();
  pedal.pedalGO = &slot.gameObject();
  pedal.slider = &slider;
  return pedal;
}

void BuildSteerArrows(RectTransform& area, InRideUI::CarControlUI& controls) {
  RectTransform& arrows = Slot(area.transform(), "steer-arrows", {2 * kArrowSize.x + kGap, kArrowSize.y});
  PinBottom(arrows, 0, {kMargin, -kMargin});
  InRideUI::ButtonPress& left = PressButton(arrows.transform(), "steer-left", "menu-left", "", kArrowSize, kLeftKeys);
  PinBottom(*left.GetComponent<RectTransform>(), 0, {0, 0});
  InRideUI::ButtonPress& right =
      PressButton(arrows.transform(), "steer-right", "menu-right", "", kArrowSize, kRightKeys);
  PinBottom(*right.GetComponent<RectTransform>(), 1, {0, 0});
  controls.steerLeft = &left;
  controls.steerRight = &right;
  controls.steerArrows = &arrows.gameObject();
  // Straight through while gripping; while sliding a touch of the arrows steers less, so a drift is held, not spun.
  controls.touchSteeringBaseCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
  controls.touchSteeringCurve = engine::AnimationCurve({{0, 0, 0.7F, 0.7F}, {1, 0.8F, 1, 1}});
}

void BuildJoystick(RectTransform& area, InRideUI::CarControlUI& controls) {
  RectTransform& panel = Slot(area.transform(), "joystick-panel", {kJoystickDiameter, kJoystickDiameter});
  PinBottom(panel, 0, {kMargin, -kMargin});
  engine::Joystick& stick = kit::MakeJoystick(panel.transform(), "joystick", kJoystickDiameter);
  stick.axes = engine::Joystick::Axes::HorizontalOnly;
  stick.GetComponent<RectTransform>()->Stretch();
  // A key holds the stick fully over to its side.
  KeySpot(stick.transform(), "joystick-left", {0, 0.5F}, {24, 24}, kLeftKeys);
  KeySpot(stick.transform(), "joystick-right", {1, 0.5F}, {24, 24}, kRightKeys);
  controls.onScreenJoystick = &stick;
  controls.joystickUIPanel = &panel.gameObject();
}

void BuildSteeringWheel(RectTransform& area, InRideUI::CarControlUI& controls) {
  RectTransform& panel = Slot(area.transform(), "wheel-panel", {kWheelDiameter, kWheelDiameter});
  PinBottom(panel, 0, {kMargin, -kMargin});
  engine::SteeringWheel& wheel = kit::MakeSteeringWheel(panel.transform(), "steering-wheel", kWheelDiameter);
  wheel.GetComponent<RectTransform>()->Stretch();
  controls.steeringWheelUI = &wheel;
  controls.steeringWheelUIPanel = &panel.gameObject();
}

/// Throttle and handbrake in a column at the right edge, the brake beside them; where the tilt steers, the brake
/// goes to the free bottom left.
void BuildPedals(RectTransform& area, InRideUI::CarControlUI& controls) {
  RectTransform& throttleSlot = Slot(area.transform(), "throttle-slot", kThrottleSize);
  PinBottom(throttleSlot, 1, {-kMargin, -kMargin});
  InRideUI::ButtonPress& throttle =
      PressButton(throttleSlot.transform(), "throttle", "arrow-up-bold", "GAS", kThrottleSize, kThrottleKeys);
  throttle.GetComponent<RectTransform>()->Stretch();
  controls.throttle = &throttle;
  controls.sensitiveThrottle =
      &AnalogPedal(throttleSlot.transform(), "throttle-pedal", "arrow-up-bold", "GAS", kThrottleSize, kThrottleKeys);

  InRideUI::ButtonPress& handbrake =
      PressButton(area.transform(), "handbrake", "parking", "HANDBRAKE", kHandbrakeSize, kHandbrakeKeys);
  PinBottom(*handbrake.GetComponent<RectTransform>(), 1, {-kMargin, -(kMargin + kThrottleSize.y + kGap)});
  // Pulled, the lever tilts.
  handbrake.gameObject().AddComponent<InRideUI::AnimatedHandbrake_UI>();
  controls.handbrake = &handbrake;

  // The brake's two places hold its centre, so that it keeps its size and shape in either corner.
  const Vector2 touchCentre{-(kMargin + kThrottleSize.x + kGap + kBrakeSize.x / 2), -(kMargin + kBrakeSize.y / 2)};
  const Vector2 tiltCentre{kMargin + kBrakeSize.x / 2, -(kMargin + kBrakeSize.y / 2)};
  RectTransform& brakeSlot = Slot(area.transform(), "brake-slot", kBrakeSize);
  brakeSlot.anchorMin = brakeSlot.anchorMax = {1, 1};
  brakeSlot.anchoredPosition = touchCentre;
  InRideUI::ButtonPress& brake =
      PressButton(brakeSlot.transform(), "brake", "arrow-down-bold", "BRAKE", kBrakeSize, kBrakeKeys);
  brake.GetComponent<RectTransform>()->Stretch();
  controls.brakes = &brake;
  controls.sensitiveBrake =
      &AnalogPedal(brakeSlot.transform(), "brake-pedal", "arrow-down-bold", "BRAKE", kBrakeSize, kBrakeKeys);
  controls.brakeButtonRectTransform = &brakeSlot;
  RectTransform& touchPlace = Slot(area.transform(), "brake-place-touch", {0, 0});
  touchPlace.anchorMin = touchPlace.anchorMax = {1, 1};
  touchPlace.anchoredPosition = touchCentre;
  RectTransform& tiltPlace = Slot(area.transform(), "brake-place-tilt", {0, 0});
  tiltPlace.anchorMin = tiltPlace.anchorMax = {0, 1};
  tiltPlace.anchoredPosition = tiltCentre;
  controls.touchBrakePedalPosition = &touchPlace;
  controls.gyroBrakePedalPosition = &tiltPlace;
}

void BuildGearButtons(RectTransform& area, InRideUI::CarControlUI& controls) {
  const float x = -(kMargin + kThrottleSize.x + kGap);
  RectTransform& gears = Slot(area.transform(), "gear-buttons", {kGearSize.x, 2 * kGearSize.y + 16});
  PinBottom(gears, 1, {x, -(kMargin + kBrakeSize.y + kGap)});
  engine::Button& up = kit::MakeButton(gears.transform(), "gear-up", "GEAR", "chevron-up", false, kGearSize);
  up.GetComponent<RectTransform>()->SetAnchor({0.5F, 0});
  engine::Button& down = kit::MakeButton(gears.transform(), "gear-down", "GEAR", "chevron-down", false, kGearSize);
  down.GetComponent<RectTransform>()->SetAnchor({0.5F, 1});
  kit::BindKeys(up.gameObject(), kGearUpKeys);
  kit::BindKeys(down.gameObject(), kGearDownKeys);
  up.onClick.Add(controls, [&controls] { controls.GearUp(); });
  down.onClick.Add(controls, [&controls] { controls.GearDown(); });
  controls.manualGearboxPedals = &gears.gameObject();
}

void BuildGamepadPanel(RectTransform& area, InRideUI::CarControlUI& controls) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = kit::MakePanel(area.transform(), "gamepad-panel", {420, 110});
  PinBottom(panel.rectTransform(), 0, {kMargin, -kMargin});
  engine::Icon& icon = kit::MakeIcon(panel.transform(), "Icon", "gamepad-variant", 60);
  icon.rectTransform().SetAnchor({0, 0.5F});
  icon.rectTransform().anchoredPosition = {32, 0};
  engine::Text& label = kit::MakeLabel(panel.transform(), "Label", "GAMEPAD DRIVES", theme.fontBody, true);
  label.rectTransform().SetAnchor({0, 0.5F});
  label.rectTransform().anchoredPosition = {116, 0};
  label.rectTransform().sizeDelta = {290, 60};
  panel.gameObject().SetActive(false);
  controls.gamepadUIPanel = &panel.gameObject();
}

}  // namespace

void BuildCarControls(RectTransform& area, InRideUI::CarControlUI& controls) {
  RectTransform& touch = kit::MakeElement(area.transform(), "touch-controls", {0, 0});
  touch.Stretch();
  controls.touchControlUIPanel = &touch.gameObject();
  BuildSteerArrows(touch, controls);
  BuildJoystick(touch, controls);
  BuildSteeringWheel(touch, controls);
  BuildPedals(touch, controls);
  BuildGearButtons(touch, controls);
  BuildTiltSteeringHint(touch, {kMargin + kBrakeSize.x + kGap, -kMargin});
  BuildGamepadPanel(area, controls);
}

}  // namespace Scenes::Rides
