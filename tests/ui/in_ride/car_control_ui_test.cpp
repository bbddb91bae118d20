/*
 * The tests press a ride screen's touch controls and read what CarControlUI writes into the car's
 * VehicleInputs. The Controls fixture builds the widgets, hands them to the UI and chooses touch
 * buttons as the input type before a test body starts. From there input takes two routes: pointer
 * calls change a button or pedal and reach the car on the next Step, while GameSettings setters
 * change panels at once, without a frame in between. Since one Step is one physics step, the
 * expected values are plain products of rate, step length and number of steps.
 */
#include "ui/in_ride/car_control_ui.h"

#include <gtest/gtest.h>

#include "app_services/settings/game_settings.h"
#include "driven_car.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using InRideUI::ButtonPress;
using InRideUI::CarControlUI;
using InRideUI::UISensitivePedal;
using Settings::GameSettings;

/// The controls of a ride screen, one plain object each, with a straight steer curve.
struct Controls : in_ride_testing::DrivenCar {
  // Members are built in the order they are written, after the DrivenCar base. The screen
  // therefore has to stand above the UI that is added to it, and the car world exists before the
  // first object is created.
  engine::GameObject& screen = engine::CreateGameObject("screen");
  CarControlUI& ui = screen.AddComponent<CarControlUI>();
  ButtonPress& throttle = Button("throttle");
  ButtonPress& brakes = Button("brake");
  ButtonPress& handbrake = Button("handbrake");
  ButtonPress& left = Button("steer-left");
  ButtonPress& right = Button("steer-right");
  UISensitivePedal& pedal = Pedal("throttle-pedal");
  engine::GameObject& touchPanel = engine::CreateGameObject("touch");
  engine::GameObject& gamepadPanel = engine::CreateGameObject("gamepad");
  engine::GameObject& arrows = engine::CreateGameObject("arrows");

  Controls() {
    ui.throttle = &throttle;
    ui.brakes = &brakes;
    ui.handbrake = &handbrake;
    ui.steerLeft = &left;
    ui.steerRight = &right;
    ui.sensitiveThrottle = &pedal;
    ui.touchControlUIPanel = &touchPanel;
    ui.gamepadUIPanel = &gamepadPanel;
    ui.steerArrows = &arrows;
    // Both curves give back what goes in, so a ramp of 0.3 steers by 0.3 and the tests can compare
    // the two directly.
    ui.touchSteeringBaseCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    ui.touchSteeringCurve = engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}});
    GameSettings::SetInputType(std::make_shared<Settings::TouchButtonsInputTypeID>());
    car.SetCanControl(false);  // the record is read here, not driven
    // This frame runs with everything wired and nothing pressed, so a test starts from released
    // controls.
    Step();
  }
  ButtonPress& Button(const char* name) { return engine::CreateGameObject(name).AddComponent<ButtonPress>(); }
  UISensitivePedal& Pedal(const char* name) {
    engine::GameObject& go = engine::CreateGameObject(name);
    auto& p = go.AddComponent<UISensitivePedal>();
    // The pedal's own object doubles as pedalGO, so showing or hiding it covers the component and
    // its slider together.
    p.pedalGO = &go;
    p.slider = &go.AddComponent<engine::Slider>();
    return p;
  }
  /// One frame of exactly one physics step.
  void Step() { app().RunFrame(engine::Time::fixedDeltaTime()); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) Step();
  }
  const VehicleInputs& inputs() const { return car.inputs; }
};

TEST_F(Controls, BrakeRampsInAtThreePerSecond) {
  // The numbers below hold only for this step length: 3 per second times 0.02 s is 0.06 a step.
  ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02F);
  brakes.OnPointerDown({});
  Step();
  EXPECT_NEAR(inputs().BrakeInput(), 0.06F, 1e-5);
  // That makes 17 steps in total. 16 would reach 0.96 and the 17th would give 1.02, so this also
  // shows the value stopping at 1.
  Steps(16);
  EXPECT_FLOAT_EQ(inputs().BrakeInput(), 1);
  brakes.OnPointerUp({});
  // Release ramps down at the same rate, 1 - 0.06 = 0.94, rather than dropping to 0.
  Step();
  EXPECT_NEAR(inputs().BrakeInput(), 0.94F, 1e-5);
}

TEST_F(Controls, TouchSteeringRampsReadsTheCurveAtItsSizeAndFlipsForLeft) {
  left.OnPointerDown({});
  Steps(10);  // 10 steps of 0.02 s at 1.5 per second
  EXPECT_NEAR(ui.touchSteeringInput(), -0.3F, 1e-4);
  EXPECT_NEAR(inputs().SteerInput(), -0.3F, 1e-3);
  left.OnPointerUp({});
  // Unlike the brake, steering lets go in a single step. Ramping back at 0.03 a step would still
  // leave -0.27 here.
  Step();
  EXPECT_FLOAT_EQ(ui.touchSteeringInput(), 0);
  EXPECT_FLOAT_EQ(inputs().SteerInput(), 0);

  right.OnPointerDown({});
  // 5 steps of 0.03 each give 0.15, the starting point for the two-button case below.
  Steps(5);
  EXPECT_NEAR(inputs().SteerInput(), 0.15F, 1e-3);
  left.OnPointerDown({});
  Step();  // both held: the ramp heads back to 0 and the result is flipped because left is fully down
  // The ramp itself stays positive, 0.15 - 0.03 = 0.12. Only the value sent to the car is negated:
  // the curve is read at 0.12 and the held left button supplies the sign.
  EXPECT_NEAR(ui.touchSteeringInput(), 0.12F, 1e-4);
  EXPECT_NEAR(inputs().SteerInput(), -0.12F, 1e-3);
}

TEST_F(Controls, TheAnalogPedalTakesOverFromAHeldButtonAndResetLeavesIt) {
  throttle.OnPointerDown({});
  handbrake.OnPointerDown({});
  Step();
  EXPECT_FLOAT_EQ(inputs().ThrottleInput(), 1);
  EXPECT_FLOAT_EQ(inputs().HandbrakeInput(), 1);

  // The throttle button is still held here. The setting hides it at once, and the next step reads
  // the slider instead.
  GameSettings::SetUseSensitiveUIThrottlePedal(true);
  EXPECT_FALSE(throttle.gameObject().activeSelf());
  pedal.slider->SetValue(0.4F);
  Step();
  EXPECT_FLOAT_EQ(inputs().ThrottleInput(), 0.4F) << "the pedal, not the held button";

  // Neither button gets a pointer-up, so the zeros that follow come from the reset alone. The
  // pedal's 0.4 survives it.
  ui.ResetCarInputFromUI();
  EXPECT_EQ(throttle.input, 0);
  Step();
  EXPECT_FLOAT_EQ(inputs().ThrottleInput(), 0.4F);
  EXPECT_FLOAT_EQ(inputs().HandbrakeInput(), 0);
  pedal.OnPointerUp({});
  Step();
  EXPECT_FLOAT_EQ(inputs().ThrottleInput(), 0) << "a lifted pedal springs back";

  // The slider is moved without a press, so no lift will bring it back. Hiding and showing the
  // pedal has to clear the 0.7.
  pedal.slider->SetValue(0.7F);
  GameSettings::SetUseSensitiveUIThrottlePedal(false);
  GameSettings::SetUseSensitiveUIThrottlePedal(true);
  EXPECT_FLOAT_EQ(pedal.slider->value(), 0) << "a pedal shown again starts released";
}

TEST_F(Controls, GamepadSupportWithAPadSwapsThePanelsAndStopsWritingAtOnce) {
  engine::Input& input = app().AddModule<engine::Input>();
  throttle.OnPointerDown({});
  Step();
  GameSettings::SetGamepadSupport(true);
  EXPECT_TRUE(touchPanel.activeSelf()) << "without a pad the touch controls stay";
  input.HandleEvent(engine::DeviceEvent{7, "pad", engine::DeviceChange::Added});
  Step();
  // The setting was already on when the pad arrived. Turning it off and on again has the panels
  // chosen with the pad present.
  GameSettings::SetGamepadSupport(false);
  GameSettings::SetGamepadSupport(true);
  EXPECT_FALSE(touchPanel.activeSelf());
  EXPECT_TRUE(gamepadPanel.activeSelf());
  // If the touch controls were still being written to the car, this release would bring the
  // throttle to 0.
  throttle.OnPointerUp({});
  Step();
  EXPECT_FLOAT_EQ(inputs().ThrottleInput(), 1) << "the last value stays until the gamepad writes";
}

TEST_F(Controls, TiltHidesTheArrowsAndSteersFromTheDevice) {
  EXPECT_TRUE(arrows.activeSelf());
  GameSettings::SetInputType(std::make_shared<Settings::GyroInputTypeID>());
  EXPECT_FALSE(arrows.activeSelf());
  // With touch buttons, three steps of a held left button would steer by -0.09.
  left.OnPointerDown({});
  Steps(3);
  EXPECT_FLOAT_EQ(inputs().SteerInput(), 0) << "a level device; the steer buttons are not read";
}

TEST_F(Controls, EachSteeringKindShowsItsOwnPanelAndTheGearboxSettingShowsTheGearButtons) {
  // The fixture leaves these three panels unset, so this test supplies them before it changes a
  // setting.
  engine::GameObject& joystick = engine::CreateGameObject("joystick");
  engine::GameObject& wheel = engine::CreateGameObject("wheel");
  engine::GameObject& gears = engine::CreateGameObject("gears");
  ui.joystickUIPanel = &joystick;
  ui.steeringWheelUIPanel = &wheel;
  ui.manualGearboxPedals = &gears;
  struct Case {
    std::shared_ptr<Settings::InputTypeIDBase> kind;
    bool arrows, joystick, wheel;
  };
  const Case cases[] = {
      {std::make_shared<Settings::JoystickInputTypeID>(), false, true, false},
      {std::make_shared<Settings::SteeringWheelInputTypeID>(), false, false, true},
      {std::make_shared<Settings::TouchButtonsInputTypeID>(), true, false, false},
      {std::make_shared<Settings::GyroInputTypeID>(), false, false, false},
  };
  // The rows run on one UI, so a kind must also hide what the previous one showed. The last row
  // expects the arrows from the row before it to be gone and nothing to replace them.
  for (const Case& c : cases) {
    GameSettings::SetInputType(c.kind);
    const int kind = static_cast<int>(c.kind->Kind());
    EXPECT_EQ(arrows.activeSelf(), c.arrows) << kind;
    EXPECT_EQ(joystick.activeSelf(), c.joystick) << kind;
    EXPECT_EQ(wheel.activeSelf(), c.wheel) << kind;
  }

  // The setting acts in two places without a frame: it shows the gear buttons and takes automatic
  // shifting from the car.
  GameSettings::SetUseAutomaticGearbox(false);
  EXPECT_TRUE(gears.activeSelf());
  EXPECT_FALSE(car.automaticGear()) << "the car shifts only when told";
  GameSettings::SetUseAutomaticGearbox(true);
  EXPECT_FALSE(gears.activeSelf());
  EXPECT_TRUE(car.automaticGear());
}

TEST_F(Controls, TheButtonsSensitivitySetsHowFastTheSteeringRamps) {
  GameSettings::SetTouchSteeringButtonSensitivity(3);
  right.OnPointerDown({});
  Steps(5);  // 5 steps of 0.02 s at 3 per second
  // The default rate of 1.5 per second would have reached just 0.15 in the same five steps.
  EXPECT_NEAR(ui.touchSteeringInput(), 0.3F, 1e-4);
}

}  // namespace
