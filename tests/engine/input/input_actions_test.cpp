// Action maps read from a description: bindings feed actions, which report performed and canceled with values.
#include "engine/input/input_actions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "support/test_app.h"

namespace {

using namespace engine;

// A gamepad map of value and button actions, and a keyboard map with a one-dimensional axis.
const char* kDescription = R"({
  "name": "Car",
  "maps": [
    {"name": "PAD", "id": "m1", "actions": [
       {"name": "Throttle", "type": "Value", "id": "a1", "expectedControlType": "Axis", "initialStateCheck": true},
       {"name": "Steer", "type": "Value", "id": "a2", "expectedControlType": "Axis", "initialStateCheck": true},
       {"name": "Handbrake", "type": "Button", "id": "a3", "expectedControlType": "Button", "initialStateCheck": false}],
     "bindings": [
       {"name": "", "id": "b1", "path": "<Gamepad>/rightTrigger", "action": "Throttle", "isComposite": false, "isPartOfComposite": false},
       {"name": "", "id": "b2", "path": "<Gamepad>/leftStick/x", "action": "Steer", "isComposite": false, "isPartOfComposite": false},
       {"name": "", "id": "b3", "path": "<Gamepad>/buttonEast", "action": "Handbrake", "isComposite": false, "isPartOfComposite": false}]},
    {"name": "KEYS", "id": "m2", "actions": [
       {"name": "Steer", "type": "Value", "id": "a4", "expectedControlType": "Axis", "initialStateCheck": true},
       {"name": "Gear", "type": "Button", "id": "a5", "expectedControlType": "Button", "initialStateCheck": false}],
     "bindings": [
       {"name": "1D Axis", "id": "b4", "path": "1DAxis", "action": "Steer", "isComposite": true, "isPartOfComposite": false},
       {"name": "negative", "id": "b5", "path": "<Keyboard>/a", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
       {"name": "positive", "id": "b6", "path": "<Keyboard>/d", "action": "Steer", "isComposite": false, "isPartOfComposite": true},
       {"name": "", "id": "b7", "path": "<Keyboard>/leftShift", "action": "Gear", "isComposite": false, "isPartOfComposite": false}]}
  ],
  "controlSchemes": []
})";

// Gives each test an application with an Input module, one gamepad and the actions of
// kDescription. Each action writes its performed and canceled reports into heard as text, for
// example "PAD.Steer performed 1.00", so a test compares plain lists in order. SetUp enables no
// map; a test turns on the one it needs.
class InputActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
    input = &app->AddModule<Input>();
    asset = InputActionAsset::FromJsonText(kDescription);
    for (InputAction* action : asset->actions()) {
      // Both maps have an action called Steer, so the map's name goes in front. The callbacks copy
      // the text, because this variable is gone when they run.
      const std::string name = action->actionMap().name() + "." + action->name();
      action->performed.Add(
          [this, name](const InputAction::CallbackContext& c) { Note(name + " performed", c.value); });
      action->canceled.Add([this, name](const InputAction::CallbackContext& c) { Note(name + " canceled", c.value); });
    }
    // The pad is announced under id 1, the id that Pad() sends, and the frame after it makes Input
    // take the device in before a test starts.
    input->HandleEvent(DeviceEvent{1, "Pad", DeviceChange::Added});
    Frame();
  }
  void TearDown() override {
    // The actions go first, while the Input module still exists. The application goes before dir,
    // so its temporary directory is there until it has closed.
    asset.reset();
    app.reset();
  }
  // std::to_string writes six decimals and the first four characters are kept: 0.5 gives "0.50",
  // but -1 gives "-1.0" because the sign takes a place.
  void Note(const std::string& what, float value) { heard.push_back(what + " " + std::to_string(value).substr(0, 4)); }
  void Frame() { app->RunFrame(1.0 / 60.0); }
  void Pad(const std::string& control, float value) { input->HandleEvent(GamepadEvent{1, control, value}); }
  void Key(const std::string& name, bool down) { input->HandleEvent(KeyEvent{name, down, false}); }
  // Runs a frame first, so that events sent since the last one take effect, then hands over the
  // list and leaves heard empty. Each call therefore returns only what is new, and calling it just
  // to drop earlier lines is fine.
  std::vector<std::string> Heard() {
    Frame();
    std::vector<std::string> out;
    out.swap(heard);
    return out;
  }
  using Lines = std::vector<std::string>;

  testing_support::TempDir dir;
  std::unique_ptr<Application> app;
  Input* input = nullptr;
  std::unique_ptr<InputActionAsset> asset;
  std::vector<std::string> heard;
};

TEST_F(InputActionsTest, DescriptionGivesNamedMapsAndActions) {
  ASSERT_EQ(asset->actionMaps().size(), 2U);
  InputActionMap* pad = asset->FindActionMap("PAD");
  ASSERT_NE(pad, nullptr);
  EXPECT_EQ(asset->FindActionMap("NONE"), nullptr);
  EXPECT_EQ(pad->FindAction("Handbrake")->type(), InputActionType::Button);
  EXPECT_TRUE(pad->FindAction("Throttle")->initialStateCheck());
  // The composite counts as a binding beside its negative and positive parts, which makes three.
  EXPECT_EQ(asset->FindActionMap("KEYS")->FindAction("Steer")->bindings().size(), 3U);
  // Three actions in PAD and two in KEYS; the two called Steer are separate actions.
  EXPECT_EQ(asset->actions().size(), 5U);
  EXPECT_FALSE(pad->enabled());
}

TEST_F(InputActionsTest, ADisabledMapStaysQuiet) {
  Pad("righttrigger", 1);
  Key("A", true);
  EXPECT_EQ(Heard(), Lines{});
}

TEST_F(InputActionsTest, ValuesArePerformedAsTheyChangeAndCanceledAtZero) {
  asset->FindActionMap("PAD")->Enable();
  Pad("righttrigger", 0.5F);
  EXPECT_EQ(Heard(), Lines{"PAD.Throttle performed 0.50"});
  Pad("righttrigger", 0.75F);
  Pad("righttrigger", 0);
  // Both changes fell into one frame, yet each is reported in order; keeping just the frame's last
  // value would lose the 0.75.
  EXPECT_EQ(Heard(), (Lines{"PAD.Throttle performed 0.75", "PAD.Throttle canceled 0.00"}));
  // The stick's rest wobble is nothing; pushed fully it reads 1.
  Pad("leftx", 0.05F);
  EXPECT_EQ(Heard(), Lines{});
  Pad("leftx", 1);
  // A value this close to the middle counts as rest, so the action is canceled with 0 and not
  // performed with a small negative value.
  Pad("leftx", -0.05F);
  EXPECT_EQ(Heard(), (Lines{"PAD.Steer performed 1.00", "PAD.Steer canceled 0.00"}));
}

TEST_F(InputActionsTest, ButtonsArePerformedOncePerPressWithNothingInBetween) {
  asset->FindActionMap("PAD")->Enable();
  Pad("b", 1);
  EXPECT_EQ(Heard(), Lines{"PAD.Handbrake performed 1.00"});
  // IsPressed reads the state and consumes nothing, so it stays true for as long as the button is
  // held.
  EXPECT_TRUE(asset->FindActionMap("PAD")->FindAction("Handbrake")->IsPressed());
  EXPECT_EQ(Heard(), Lines{}) << "holding is not pressing again";
  Pad("b", 0);
  Pad("b", 1);
  Pad("b", 0);
  EXPECT_EQ(Heard(),
            (Lines{"PAD.Handbrake canceled 0.00", "PAD.Handbrake performed 1.00", "PAD.Handbrake canceled 0.00"}))
      << "a press and release between two frames both count";
}

TEST_F(InputActionsTest, OneDimensionalAxisIsPositiveMinusNegative) {
  asset->FindActionMap("KEYS")->Enable();
  Key("A", true);
  // Only the negative key is held: 0 - 1 = -1.
  EXPECT_EQ(Heard(), Lines{"KEYS.Steer performed -1.0"});
  Key("D", true);
  // With both keys held the axis is 1 - 1 = 0, which counts as a return to rest and so cancels,
  // although neither key was released.
  EXPECT_EQ(Heard(), Lines{"KEYS.Steer canceled 0.00"});
  Key("A", false);
  Key("Left Shift", true);
  // Letting go of A leaves 1 - 0 = 1, so Steer is performed again without a new press of D.
  EXPECT_EQ(Heard(), (Lines{"KEYS.Steer performed 1.00", "KEYS.Gear performed 1.00"}));
}

TEST_F(InputActionsTest, EnablingChecksHeldValuesAndDisablingCancelsWhatIsInProgress) {
  Pad("righttrigger", 0.3F);
  Pad("b", 1);
  // Input has to hold both values before the map is enabled; otherwise they would arrive as fresh
  // changes and the initial check would not be tested.
  Frame();
  asset->FindActionMap("PAD")->Enable();
  EXPECT_EQ(Heard(), Lines{"PAD.Throttle performed 0.30"}) << "only actions with the initial check see a held control";
  asset->FindActionMap("PAD")->Disable();
  // The trigger still stands at 0.3, but the cancel reports 0. Handbrake was not performed, so it
  // has nothing to cancel.
  EXPECT_EQ(Heard(), Lines{"PAD.Throttle canceled 0.00"});
  asset->FindActionMap("PAD")->Enable();
  // Enabling reports the held throttle again, straight away and without a frame. That line is
  // dropped here so the list below shows the button alone.
  heard.clear();
  // This release gives no canceled line, since the press it ends was never reported as performed.
  Pad("b", 0);
  Pad("b", 1);
  EXPECT_EQ(Heard(), Lines{"PAD.Handbrake performed 1.00"}) << "the held button counts once pressed anew";
}

TEST_F(InputActionsTest, AGamepadThatGoesCancelsItsActions) {
  asset->FindActionMap("PAD")->Enable();
  Pad("righttrigger", 1);
  Heard();
  input->HandleEvent(DeviceEvent{1, "Pad", DeviceChange::Disconnected});
  // Losing the pad sets its controls to rest. Steer and Handbrake were there already and stay
  // quiet.
  EXPECT_EQ(Heard(), Lines{"PAD.Throttle canceled 0.00"});
}

TEST(InputActionErrors, BadDescriptionsSayWhatIsWrong) {
  // Wraps the given actions and bindings in a single map, so that each case below differs from a
  // good description by just the one mistake it names.
  auto map = [](const std::string& actions, const std::string& bindings) {
    return R"({"maps": [{"name": "M", "actions": [)" + actions + R"(], "bindings": [)" + bindings + "]}]}";
  };
  const std::string action = R"({"name": "A", "type": "Value"})";
  struct Case {
    std::string text;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"{not json", "not JSON"},
      {map(R"({"name": "A", "type": "Hold"})", ""), "unknown action type"},
      {map(action + "," + action, ""), "two actions"},
      {map(action, R"({"path": "<Gamepad>/rightTrigger", "action": "B"})"), "unknown action \"B\""},
      {map(action, R"({"path": "<Keyboard>/nosuchkey", "action": "A"})"), "unknown key"},
      {map(action, R"({"path": "<Gamepad>/paddle9", "action": "A"})"), "unknown gamepad control"},
      {map(action, R"({"path": "<Joystick>/trigger", "action": "A"})"), "unknown device"},
      {map(action, R"({"path": "2DVector", "action": "A", "isComposite": true})"), "unknown composite"},
      {map(action, R"({"name": "negative", "path": "<Keyboard>/a", "isPartOfComposite": true})"), "has no composite"},
      {map(action, R"({"path": 5, "action": "A"})"), "must be text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Caught by hand because the message has to be searched as well as the type. An exception of
    // another type is not caught here and fails the test.
    try {
      InputActionAsset::FromJsonText(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const InputActionError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
