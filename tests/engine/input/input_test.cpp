// Fingers, keys, tilt, gamepads and focus as the game sees them frame by frame.
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_app.h"

namespace {

using namespace engine;

// Drives the Input module with hand-made events and reads it back through its static functions,
// which answer for the module of the running application. HandleEvent only queues; Frame makes the
// events count, so tests send, run a frame and then look.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<Application>(testing_support::TestOptions(dir.path()));
    input = &app->AddModule<Input>();
  }
  // This also destroys the Input module, so input must not be used afterwards. Doing it here keeps
  // dir in place until the application has closed.
  void TearDown() override { app.reset(); }
  void Frame(int count = 1) { testing_support::RunFrames(*app, count); }
  void Finger(std::int64_t id, PointerPhase phase, Vector2 at) { input->HandleEvent(PointerEvent{id, phase, at}); }
  void Key(const std::string& name, bool down, bool repeat = false) {
    input->HandleEvent(KeyEvent{name, down, repeat});
  }

  testing_support::TempDir dir;
  std::unique_ptr<Application> app;
  Input* input = nullptr;
};

TEST_F(InputTest, TwoFingersAreTwoPointersWithTheirOwnPhasesAndMoves) {
  Finger(0, PointerPhase::Began, {100, 100});
  Finger(7, PointerPhase::Began, {500, 300});
  EXPECT_EQ(Input::touchCount(), 0) << "events take effect at the start of the next frame";
  Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Began);
  // GetTouch takes a place in the list, FindPointer an id: the second finger is at place 1 but has
  // id 7.
  EXPECT_EQ(Input::GetTouch(1).pointerId, 7);

  Finger(7, PointerPhase::Moved, {510, 290});
  Finger(7, PointerPhase::Moved, {530, 280});
  Frame();
  // A finger that is down and sent nothing this frame is still listed, as Stationary.
  EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Stationary);
  const Touch moved = *Input::FindPointer(7);
  EXPECT_EQ(moved.phase, PointerPhase::Moved);
  EXPECT_EQ(moved.position, Vector2(530, 280));
  // From (500, 300) by way of (510, 290) to (530, 280) is 30 and -20, measured from the previous
  // frame and not from the last event.
  EXPECT_EQ(moved.deltaPosition, Vector2(30, -20)) << "the frame's moves add up";
  EXPECT_EQ(moved.startPosition, Vector2(500, 300));

  Finger(0, PointerPhase::Ended, {100, 100});
  Frame();
  // A lifted finger stays in the list for one frame so that its end can be seen; the next frame
  // drops it.
  EXPECT_EQ(Input::FindPointer(0)->phase, PointerPhase::Ended);
  EXPECT_EQ(Input::FindPointer(7)->deltaPosition, Vector2(0, 0));
  Frame();
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_FALSE(Input::FindPointer(0).has_value());
  // Finger 7 has moved up to place 0, so place 1 is now past the end.
  EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, ATapBetweenTwoFramesIsStillSeenBeganThenEnded) {
  Finger(0, PointerPhase::Began, {10, 10});
  Finger(0, PointerPhase::Ended, {12, 10});
  Finger(3, PointerPhase::Moved, {1, 1});  // a hovering mouse is no touch
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // A touch shows one phase per frame, so the end that came in the same batch is held back until
  // the next one. Otherwise code that polls would miss the tap.
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Began);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, PointerPhase::Ended);
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, LosingFocusCancelsEveryFingerAndReleasesEveryKey) {
  std::vector<PointerPhase> heard;
  input->onPointer.Add([&](const Touch& t) { heard.push_back(t.phase); });
  Finger(0, PointerPhase::Began, {10, 10});
  Finger(1, PointerPhase::Began, {20, 20});
  Key("Up", true);
  Frame();
  Finger(0, PointerPhase::Canceled, {0, 0});  // the window may cancel a finger itself first, with no position
  input->HandleEvent(FocusEvent{false});
  Frame();
  EXPECT_FALSE(input->focused());
  ASSERT_EQ(Input::touchCount(), 2);
  for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, PointerPhase::Canceled);
  // The cancel event carried (0, 0), which is ignored: the finger keeps the last position it
  // really had.
  EXPECT_EQ(Input::FindPointer(0)->position, Vector2(10, 10));
  // Finger 0 was canceled by its own event and then met the loss of focus, yet it is reported
  // once: two begins and two cancels in all.
  EXPECT_EQ(heard, (std::vector<PointerPhase>{PointerPhase::Began, PointerPhase::Began, PointerPhase::Canceled,
                                              PointerPhase::Canceled}));
  EXPECT_FALSE(Input::GetKey("Up"));
  // The lost focus counts as the release, although no key event for it was sent.
  EXPECT_TRUE(Input::GetKeyUp("Up"));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  Key("Up", false);  // the window's late release changes nothing
  input->HandleEvent(FocusEvent{true});
  Frame();
  EXPECT_FALSE(Input::GetKeyUp("Up"));
  EXPECT_TRUE(input->focused());
}

TEST_F(InputTest, KeysAreDownForOneFrameHeldUntilReleasedAndNamedInAnyCase) {
  Key("W", true);
  input->HandleEvent(TextEvent{"w"});
  Frame();
  EXPECT_TRUE(Input::GetKeyDown("w"));
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_TRUE(Input::anyKey());
  EXPECT_EQ(Input::inputString(), "w");
  Key("W", true, true);  // auto-repeat
  Frame();
  EXPECT_FALSE(Input::GetKeyDown("W"));
  EXPECT_TRUE(Input::GetKey("W"));
  EXPECT_EQ(Input::keyEvents().size(), 1U) << "repeats are there for text editing";
  // The text belongs to the frame in which it was typed and is empty again in the next.
  EXPECT_EQ(Input::inputString(), "");
  Key("W", false);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp("W"));
  EXPECT_FALSE(Input::GetKey("W"));
  Key("Space", true);
  Key("Space", false);
  Frame();
  // Unlike a finger's tap, a quick key press is not spread over two frames: down and up are both
  // true in this one, and the key no longer counts as held.
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
}

TEST_F(InputTest, KeyTiltRampsTowardTheHeldSideAndBack) {
  ASSERT_FLOAT_EQ(input->keyTiltSpeed, 3.0F);
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1)) << "level and face up";
  Key("Right", true);
  Frame(10);  // 10 frames x 1/60 s x 3 per second
  EXPECT_NEAR(Input::acceleration().x, 0.5F, 1e-4F);
  // Fifteen more frames would bring the tilt to 1.25; it stops at 1.
  Frame(15);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 1.0F);
  // At full tilt gravity lies wholly along x, so z has gone from -1 to 0.
  EXPECT_NEAR(Input::acceleration().z, 0.0F, 1e-6F);
  Key("Right", false);
  Frame(10);
  EXPECT_NEAR(Input::acceleration().x, 0.5F, 1e-4F);
  Frame(10);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0F);

  Key("A", true);
  Frame(20);
  EXPECT_FLOAT_EQ(Input::acceleration().x, -1.0F) << "A leans left too by default";
  Key("A", false);
  input->SetTiltKeys({{"Left", "Right"}});
  // A is up again, so these frames let the tilt run from -1 back to 0 before the new keys are
  // tried.
  Frame(20);
  Key("A", true);
  Frame(20);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0F) << "A no longer tilts";
  input->keyTilt = false;
  Key("Left", true);
  Frame(20);
  EXPECT_FLOAT_EQ(Input::acceleration().x, 0.0F);
  input->keyTilt = true;
  // Left has been held since before key tilt was switched back on, so 20 frames at 3 per second
  // take the tilt all the way to -1. The last line of this test relies on it.
  Frame(20);
  EXPECT_TRUE(Input::hasAccelerometer());
  Input::EnableAccelerometer(false);
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1)) << "switched off it reads level";
  Input::EnableAccelerometer();
  // No frame has run since the switch, so the tilt was kept and only hidden while the
  // accelerometer was off.
  EXPECT_FLOAT_EQ(Input::acceleration().x, -1.0F);
}

TEST_F(InputTest, GamepadsComeAndGoWithNotificationsAndTheirControls) {
  std::vector<std::pair<int, DeviceChange>> heard;
  std::vector<int> currentDuringNotice;
  input->onDeviceChange.Add([&](const InputDevice& device, DeviceChange change) {
    heard.emplace_back(device.deviceId, change);
    const Gamepad* current = Input::currentGamepad();
    // Records -1 when there is no current pad, which lets the order of notice and change be
    // checked at the end.
    currentDuringNotice.push_back(current ? current->deviceId : -1);
  });
  input->HandleEvent(DeviceEvent{4, "Pad", DeviceChange::Added});
  input->HandleEvent(GamepadEvent{4, "righttrigger", 0.25F});
  EXPECT_EQ(Input::currentGamepad(), nullptr);
  Frame();
  ASSERT_NE(Input::currentGamepad(), nullptr);
  EXPECT_EQ(Input::currentGamepad()->name, "Pad");
  EXPECT_FLOAT_EQ(Input::currentGamepad()->Get("righttrigger"), 0.25F);

  input->HandleEvent(DeviceEvent{4, "Pad", DeviceChange::Disconnected});
  Frame();
  EXPECT_EQ(Input::currentGamepad(), nullptr);
  // The pad stays listed while it is away, which is how its return under the same id can be told
  // from a new device.
  ASSERT_EQ(Input::gamepads().size(), 1U);
  EXPECT_FALSE(Input::gamepads()[0].connected);
  EXPECT_FLOAT_EQ(Input::gamepads()[0].Get("righttrigger"), 0.0F) << "a pad that went holds nothing";

  input->HandleEvent(DeviceEvent{4, "Pad", DeviceChange::Reconnected});
  Frame();
  EXPECT_EQ(Input::currentGamepad()->deviceId, 4);
  input->HandleEvent(DeviceEvent{9, "Second", DeviceChange::Added});
  // The value is too small to count as use, so pad 4 must not take over from the pad added beside
  // it.
  input->HandleEvent(GamepadEvent{4, "leftx", 0.03F});  // jitter
  Frame();
  EXPECT_EQ(Input::currentGamepad()->deviceId, 9) << "the newest pad, until another is really used";
  input->HandleEvent(GamepadEvent{4, "a", 1});
  Frame();
  EXPECT_EQ(Input::currentGamepad()->deviceId, 4);
  EXPECT_EQ(heard, (std::vector<std::pair<int, DeviceChange>>{{4, DeviceChange::Added},
                                                              {4, DeviceChange::Disconnected},
                                                              {4, DeviceChange::Reconnected},
                                                              {9, DeviceChange::Added}}));
  // An added pad is already current when its notice goes out, hence 4 first and 9 last.
  EXPECT_EQ(currentDuringNotice, (std::vector<int>{4, 4, 4, 9})) << "the leaving pad is still current in its notice";
}

TEST_F(InputTest, PointerOverUiAsksTheToolkit) {
  // With no test installed the answer is no, so a game without a toolkit gets its touches.
  EXPECT_FALSE(Input::IsPointerOverUI(0));
  input->SetPointerOverUiTest([](std::int64_t id) { return id == 2; });
  EXPECT_TRUE(Input::IsPointerOverUI(2));
  EXPECT_FALSE(Input::IsPointerOverUI(0));
}

// The static functions must work without the module too. They then give resting values: level
// tilt, no pad, and no accelerometer, which the module would report as present.
TEST(InputWithoutModule, AnswersNothingPressed) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey("W"));
  EXPECT_EQ(Input::currentGamepad(), nullptr);
  EXPECT_EQ(Input::acceleration(), Vector3(0, 0, -1));
  EXPECT_FALSE(Input::hasAccelerometer());
}

}  // namespace
