/*
 * Feeds virtual gamepad and key events through the host and input modules and checks what reaches
 * the inputs of the driven car. A test spawns a car, makes it the driven one, plugs in a pad,
 * moves a control and runs frames so that the change can travel from the host to the car. The
 * gamepad map is enabled when both the support setting is on and a pad is connected, and the tests
 * switch these two conditions separately.
 */
#include <gtest/gtest.h>

#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/settings/game_settings.h"
#include "car_fixture.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/input/driven_car_entity_input.h"
#include "cars/input/input_system_management.h"
#include "cars/model/car_entities_holder.h"
#include "engine/host/host.h"
#include "engine/host/host_module.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using namespace Car::Management;
using Settings::GameSettings;

/// The game's input path with a window (offscreen) whose virtual gamepads stand in for real ones.
class GamepadInputTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  // Declared before the world, so it is destroyed after it: the application's host module was
  // given this host.
  engine::Host host{engine::HostOptions{"test", 64, 64}};
  cars_testing::CarsWorld world{dir.path()};
  engine::Input* input = nullptr;
  InputSystemManagement* management = nullptr;
  int pad = -1;

  void SetUp() override {
    // The handler reads the input pointer when an event arrives, not here, which lets the input
    // module be added on the next statement. No event may be delivered before that.
    world.app().AddModule<engine::HostModule>(host, [this](const engine::InputEvent& e) { input->HandleEvent(e); });
    input = &world.app().AddModule<engine::Input>();
    management = &InputSystemManagement::Instance();
    world.Frames(2);
  }
  void TearDown() override {
    if (pad >= 0) host.DetachVirtualGamepad(pad);
  }

  // Spawning another car and calling this again changes which car is driven; the earlier car stays
  // in the scene, so its inputs can still be inspected.
  VehiclePhysics& DrivenCar(const char* id = "pipit") {
    CarEntityReader& car = world.Spawn(CarEntitiesHolder::Instance().GetCarEntity(id));
    car.CarEntityConfiguring().SetUpByDefault();
    UserProfile::LocalUserRuntimeProfile::SetDrivenCar(&car);
    world.Frames(1);
    return car.CarPhysics();
  }
  void Plug() {
    // The assertion leaves this helper but not the calling test, which goes on with a pad of -1.
    pad = host.AttachVirtualGamepad();
    ASSERT_GE(pad, 0);
    world.Frames(2);
  }
  void Unplug() {
    host.DetachVirtualGamepad(pad);
    // Marks the pad as gone, so that TearDown does not detach it a second time.
    pad = -1;
    world.Frames(2);
  }
  void Set(const char* control, float value, int frames = 2) {
    ASSERT_TRUE(host.SetVirtualGamepadControl(pad, control, value));
    world.Frames(frames);
  }
  bool MapEnabled() { return management->GetInputMaster()->CAR_INPUT_GAMEPAD().enabled(); }
};

TEST_F(GamepadInputTest, TheGamepadMapFollowsTheSettingAndThePad) {
  VehiclePhysics& car = DrivenCar();
  Plug();
  EXPECT_FALSE(MapEnabled()) << "gamepad support is off at every start";
  // A full pull with the map disabled must leave the throttle at zero.
  Set("righttrigger", 1);
  EXPECT_EQ(car.inputs.ThrottleInput(), 0);
  Set("righttrigger", 0);

  GameSettings::SetGamepadSupport(true);
  // No frame runs between the setting and this check, so the setting has to take effect at once.
  EXPECT_TRUE(MapEnabled());
  Set("righttrigger", 0.5F);
  EXPECT_NEAR(car.inputs.ThrottleInput(), 0.5F, 1e-3);
  Set("righttrigger", 0);
  EXPECT_EQ(car.inputs.ThrottleInput(), 0);

  Unplug();
  EXPECT_FALSE(MapEnabled());
  // The setting was left on while the pad was away, so plugging in is enough to enable the map
  // again.
  Plug();  // the same pad again
  EXPECT_TRUE(MapEnabled());
  GameSettings::SetGamepadSupport(false);
  EXPECT_FALSE(MapEnabled());
  Unplug();
  GameSettings::SetGamepadSupport(true);
  EXPECT_FALSE(MapEnabled()) << "no pad connected";
  Plug();
  EXPECT_TRUE(MapEnabled());
}

TEST_F(GamepadInputTest, PadControlsDriveTheDrivenCar) {
  VehiclePhysics& car = DrivenCar();
  Plug();
  GameSettings::SetGamepadSupport(true);

  Set("lefttrigger", 0.75F);
  EXPECT_NEAR(car.inputs.BrakeInput(), 0.75F, 1e-3);
  Set("lefttrigger", 0);
  EXPECT_EQ(car.inputs.BrakeInput(), 0);
  Set("b", 1);
  EXPECT_EQ(car.inputs.HandbrakeInput(), 1);
  Set("b", 0);
  EXPECT_EQ(car.inputs.HandbrakeInput(), 0);

  // Shifting by hand: south up, west down.
  GameSettings::SetUseAutomaticGearbox(false);
  // Gears are compared with the starting gear, so the test does not depend on which gear the car
  // starts in.
  const int gear = car.currentGear;
  // Held for 40 frames, then released; one long press must shift by exactly one gear.
  Set("a", 1, 40);
  Set("a", 0);
  EXPECT_EQ(car.currentGear, gear + 1);
  Set("x", 1, 40);
  Set("x", 0);
  EXPECT_EQ(car.currentGear, gear);

  // The stick is followed at 3 units a second: 0.05 a frame, full lock in 20 frames.
  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "leftx", 1));
  world.Frames(1);
  const float first = car.inputs.SteerInput();
  EXPECT_NEAR(first, 0.05F, 1e-4);
  // With the first frame this makes 19 steps of 0.05, which is 0.95; the next frame reaches 1.
  world.Frames(18);
  EXPECT_NEAR(car.inputs.SteerInput(), 0.95F, 1e-3);
  world.Frames(1);
  EXPECT_FLOAT_EQ(car.inputs.SteerInput(), 1);
  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "leftx", 0));
  // Returning to the centre uses the same rate: ten frames take 1 down to 0.5, ten more to 0.
  world.Frames(10);
  EXPECT_NEAR(car.inputs.SteerInput(), 0.5F, 1e-3);
  world.Frames(10);
  EXPECT_FLOAT_EQ(car.inputs.SteerInput(), 0);

  // A new driven car is driven at once; the old one is left alone.
  VehiclePhysics& next = DrivenCar("kestrel");
  Set("righttrigger", 1);
  EXPECT_EQ(next.inputs.ThrottleInput(), 1);
  EXPECT_EQ(car.inputs.ThrottleInput(), 0);
}

TEST_F(GamepadInputTest, WithoutGamepadSupportTheScreenOwnsTheSteeringAndKeysNeverReachTheMap) {
  VehiclePhysics& car = DrivenCar();
  Plug();
  car.inputs.SetSteerInput(0.3F);  // as the on-screen controls would
  // If the centred stick were followed, five frames would take 0.25 off and leave 0.05.
  world.Frames(5);
  EXPECT_FLOAT_EQ(car.inputs.SteerInput(), 0.3F);

  // Given straight to the input module, without passing through the host.
  input->HandleEvent(engine::KeyEvent{"W", true});
  world.Frames(3);
  EXPECT_FALSE(management->GetInputMaster()->asset().FindActionMap("CAR_INPUT_KEYBOARD")->enabled());
  EXPECT_EQ(car.inputs.ThrottleInput(), 0);
  EXPECT_EQ(&DrivenCarEntityInput::Instance(), engine::FindObjectOfType<DrivenCarEntityInput>());
}

TEST_F(GamepadInputTest, WithSupportOnAndThePadGoneTheScreenOwnsTheSteering) {
  VehiclePhysics& car = DrivenCar();
  Plug();
  GameSettings::SetGamepadSupport(true);
  // Ten frames at full lock bring the steering to about 0.5 with the stick still at 1 when the pad
  // goes. Following that old value would lift the 0.3 set below to 0.55 in five frames.
  Set("leftx", 1, 10);
  Unplug();
  car.inputs.SetSteerInput(0.3F);  // as the on-screen controls would
  world.Frames(5);
  EXPECT_FLOAT_EQ(car.inputs.SteerInput(), 0.3F) << "the stick's last value does not pull the steering back";
}

TEST(InputMasterTest, AMissingMapOrActionIsAnErrorAtCreation) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  InputMaster master;
  EXPECT_EQ(master.GetEnumerator().size(), 12U);
  // This text is well-formed JSON, but its gamepad map has no actions and the other maps are
  // absent, so building the master from it must throw instead of failing at a later look-up.
  EXPECT_THROW(InputMaster(InputDescription{R"({"name": "InputMaster", "maps": [{"name": "CAR_INPUT_GAMEPAD",
      "actions": [], "bindings": []}], "controlSchemes": []})"}),
               engine::InputActionError);
}

}  // namespace
