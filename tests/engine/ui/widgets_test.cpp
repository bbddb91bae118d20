/*
 * Builds widgets under a test root, plays simulated fingers, taps, typed keys and frames at them,
 * and checks the values they report, the notifications they send and what they draw. Input goes
 * through the fixture's UI, so a tap has to find its control by position; other steps call the
 * widget directly. Values are read straight after an event, whereas drawn state such as a fill, a
 * displayed text or a checkmark is read after Frames(), which steps time. The later tests attach
 * animating components to a panel or label and sample its alpha, position or scale as frames pass.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/feedback_sequence.h"
#include "engine/ui/panel_transition.h"
#include "engine/ui/ui_animator.h"
#include "engine/ui/wiggle.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;
namespace kit = engine::WidgetKit;

// Lets a test aim at a fraction of a control, so that the expected value follows from the slider's
// range and not from pixel positions.
class WidgetsTest : public ui_testing::UiTest {
 protected:
  /// A window point at `t` (0..1) along a control's width, on its centre line.
  Vector2 Along(engine::GameObject& go, float t) {
    // With a rect at x = 100 and 400 wide, t = 0.83 gives x = 432. The rect is read on each call,
    // so a point belongs to the layout at that moment.
    const engine::Rect r = go.GetComponent<engine::RectTransform>()->screenRect();
    return {r.x + r.width * t, r.y + r.height * 0.5F};
  }
};

TEST_F(WidgetsTest, SliderFollowsTheFingerClampsAndRounds) {
  auto& slider = kit::MakeSlider(root(), "camber", "Camber", -5, 5, true);
  std::vector<float> changes;
  slider.onValueChanged.Add([&](float v) { changes.push_back(v); });
  ui->Controls();
  // Fractions map linearly onto the range: 0.5 gives -5 + 0.5 * 10 = 0, and 0.84 further down
  // gives 3.4, which rounds to the 3 already held.
  Down(1, Along(slider.gameObject(), 0.5F));
  EXPECT_EQ(slider.value(), 0);
  Move(1, Along(slider.gameObject(), 0.83F));  // 3.3 rounds to 3
  EXPECT_EQ(slider.value(), 3);
  Move(1, Along(slider.gameObject(), 0.84F));  // still 3: no second notification
  Move(1, {5000, 540});                        // far past the end
  EXPECT_EQ(slider.value(), 5);
  Up(1, {5000, 540});
  EXPECT_EQ(changes, (std::vector<float>{0, 3, 5}));  // from the resting -5, the press itself set 0
  // NaN compares false with both limits, so an ordinary clamp would pass it through; the slider
  // has to fall back to its minimum.
  slider.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(slider.value(), -5);
  slider.wholeNumbers = false;
  slider.SetValue(1.25F);
  EXPECT_FLOAT_EQ(slider.value(), 1.25F);
  // (1.25 + 5) / 10 = 0.625, and the fill must show the same fraction once a frame has run.
  EXPECT_FLOAT_EQ(slider.normalizedValue(), 0.625F);
  Frames();
  EXPECT_FLOAT_EQ(slider.fill->fillAmount, 0.625F);
  EXPECT_EQ(slider.valueText->displayedText(), "1.25");
}

TEST_F(WidgetsTest, SelectorStepsWrapsOrStopsAtTheEnds) {
  auto& sel = kit::MakeSelector(root(), "mode", {"Drift", "Racing", "Test"});
  std::vector<int> seen;
  sel.onValueChanged.Add([&](int i) { seen.push_back(i); });
  Frames();
  Tap(sel.nextButton->gameObject());
  Tap(sel.nextButton->gameObject());
  Tap(sel.nextButton->gameObject());
  Tap(sel.previousButton->gameObject());
  // Starting at index 0 with looping on, three steps forward go to 1, 2 and round to 0, and the
  // step back wraps to 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 2}));
  Frames();
  // The item was given as "Test"; the capitals appear when it is drawn.
  EXPECT_EQ(sel.labelText->displayedText(), "TEST");

  sel.loop = false;
  seen.clear();
  // The selector stands on the last item, so without looping there is nowhere to go: the index
  // stays and no listener is called.
  sel.Next();
  EXPECT_TRUE(seen.empty());
  Frames();
  EXPECT_FALSE(sel.nextButton->interactable);
  sel.SetIndex(99);
  EXPECT_EQ(sel.index(), 2);
  // The index was 2 when the items went, so both stepping and reading the label must cope with an
  // empty list instead of indexing into it.
  sel.items.clear();
  sel.Next();
  EXPECT_EQ(sel.label(), "");
}

TEST_F(WidgetsTest, InputFieldTypesUpToItsLimitAndEndsEditing) {
  auto& field = kit::MakeInputField(root(), "nickname", "Nickname", 8);
  auto& other = kit::MakeButton(root(), "confirm", "OK");
  // Moved apart so that a tap lands on one control and not on another one beneath it.
  other.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 300};
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
  auto& throttle = kit::MakeHoldButton(root(), "throttle", "car", {200, 200}, {"W"});
  throttle.GetComponent<engine::RectTransform>()->anchoredPosition = {600, 0};

  Tap(field.gameObject());
  EXPECT_TRUE(field.isFocused());
  ui->HandleEvent(engine::TextEvent{"Wé<color=#f00>"});
  // Typed keys type and press no control while the field has the keyboard.
  Key("W", true);
  EXPECT_EQ(throttle.input(), 0);
  Key("W", false);
  // The é takes two bytes, so this text is 9 bytes long: the limit counts characters, not bytes,
  // and the rest of the typed text is dropped.
  EXPECT_EQ(field.text(), "Wé<color");  // eight characters
  Key("Backspace", true);
  EXPECT_EQ(field.text(), "Wé<colo");
  Frames();
  EXPECT_EQ(field.textComponent->displayedText(), "Wé<colo");  // plain, as typed
  EXPECT_FALSE(field.placeholder->enabled());
  Key("Return", true);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Wé<colo"}));

  // A tap elsewhere also ends the edit.
  Tap(field.gameObject());
  Tap(other.gameObject());
  // One call came from Return and one from the tap on the other control.
  EXPECT_EQ(ended.size(), 2U);
  // Line breaks and tabs are stripped even when the text comes from code and not from the
  // keyboard.
  field.SetText("a\nb\tc");
  EXPECT_EQ(field.text(), "abc");

  // A byte limit as well keeps whole characters: ten of four bytes fill 40 of 42, and the next one does not fit.
  field.maxLength = 20;
  field.maxBytes = 42;
  std::string emoji;
  for (int i = 0; i < 20; ++i) emoji += "\U0001F697";
  field.SetText(emoji);
  EXPECT_EQ(field.text().size(), 40U);
  field.InsertText("ab");
  EXPECT_EQ(field.text().size(), 42U);
  // Just 12 of the 20 characters are used, so it is the byte limit that refuses this two-byte
  // letter.
  field.InsertText("é");
  EXPECT_EQ(field.text().size(), 42U) << "two more bytes do not fit";
}

TEST_F(WidgetsTest, ToggleAndSwitchFlipOnTap) {
  auto& toggle = kit::MakeToggle(root(), "vsync", "V-Sync");
  auto& sw = kit::MakeSwitch(root(), "sound", "Sound");
  sw.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 200};
  std::vector<bool> states;
  sw.onValueChanged.Add([&](bool on) { states.push_back(on); });
  Frames();
  Tap(toggle.gameObject());
  EXPECT_TRUE(toggle.isOn());
  Frames();
  EXPECT_TRUE(toggle.checkmark->enabled());
  Tap(sw.gameObject());
  // The switch reports its new state at the tap, with no frame in between.
  EXPECT_EQ(states, (std::vector<bool>{true}));
  // The knob takes about 0.2 s to cross.
  Frames(6);
  // Six frames are about 0.1 s, half of the crossing; the wide bounds leave room for easing.
  EXPECT_GT(sw.knobPosition(), 0.3F);
  EXPECT_LT(sw.knobPosition(), 0.8F);
  Frames(10);
  EXPECT_FLOAT_EQ(sw.knobPosition(), 1);
  // The second argument turns the notification off, so the count stays at the one from the tap.
  sw.SetIsOn(false, false);
  EXPECT_EQ(states.size(), 1U);
}

TEST_F(WidgetsTest, JoystickDeflectsWithinItsRangeAndCanBeHeldToOneAxis) {
  auto& stick = kit::MakeJoystick(root(), "stick", 320);
  ui->Controls();
  const Vector2 c = ui->CenterOf(stick.gameObject());
  const float range = stick.movementRange;
  Down(1, c);
  // Window y grows downwards while vertical() is positive upwards, so a negative offset gives
  // +0.5.
  Move(1, c + Vector2(range * 0.5F, -range * 0.5F));  // right and up
  EXPECT_NEAR(stick.horizontal(), 0.5F, 1e-3F);
  EXPECT_NEAR(stick.vertical(), 0.5F, 1e-3F);
  Move(1, c + Vector2(range * 10, 0));
  EXPECT_NEAR(stick.horizontal(), 1, 1e-3F);
  Up(1, c);
  EXPECT_EQ(stick.value(), Vector2(0));

  stick.axes = engine::Joystick::Axes::VerticalOnly;
  Down(2, c);
  // The sideways part has to be dropped before the length is limited: clamping the full offset (1,
  // 0.25), of length 1.031, would leave 0.243 instead of 0.25.
  Move(2, c + Vector2(range, range * 0.25F));
  EXPECT_EQ(stick.horizontal(), 0);
  EXPECT_NEAR(stick.vertical(), -0.25F, 1e-3F);
}

TEST_F(WidgetsTest, SteeringWheelTurnsWithTheFingerAndSpringsBack) {
  auto& wheel = kit::MakeSteeringWheel(root(), "wheel", 340);
  ui->Controls();
  const Vector2 c = ui->CenterOf(wheel.gameObject());
  Down(1, c + Vector2(0, -150));  // top of the rim
  Move(1, c + Vector2(150, 0));   // a quarter turn clockwise
  EXPECT_NEAR(wheel.angle(), 90, 0.5F);
  // 90 degrees read as 0.5, so full lock is at 180 degrees.
  EXPECT_NEAR(wheel.input(), 0.5F, 0.01F);
  // The turn is followed in quarter steps because it accumulates: a single jump from the top to
  // the left would be a quarter turn the other way.
  Move(1, c + Vector2(0, 150));
  Move(1, c + Vector2(-150, 0));  // three quarters: clamped at the limit
  EXPECT_FLOAT_EQ(wheel.input(), 1);
  Frames(10);
  EXPECT_FLOAT_EQ(wheel.input(), 1);  // held: no spring
  Up(1, c);
  Frames(10);
  EXPECT_LT(wheel.input(), 1);
  Frames(30);
  EXPECT_FLOAT_EQ(wheel.input(), 0);
}

TEST_F(WidgetsTest, AnimatorPlaysNamedStatesAndChainsThem) {
  auto& panel = kit::MakePanel(root(), "panel", {400, 300});
  auto& anim = panel.gameObject().AddComponent<engine::UIAnimator>();
  // After the length come a fade with its two alphas, a move with its two offsets, a scale with
  // its two values, and the state to play next. Forward fades from 0 to 1 while it slides from y =
  // 60 to 0.
  anim.AddState({"Forward", 0.2F, true, 0, 1, true, {0, 60}, {0, 0}, false, 1, 1, ""});
  anim.AddState({"Backward", 0.3F, true, 1, 0, false, {}, {}, true, 1, 0.8F, "Hidden"});
  // With no length and no fade, move or scale switched on, this state leaves the alpha 0 and scale
  // 0.8 that Backward ended on.
  anim.AddState({"Hidden", 0, false, 0, 0, false, {}, {}, false, 1, 1, ""});
  anim.Play("Forward");
  EXPECT_EQ(anim.currentStateName(), "Forward");
  EXPECT_FLOAT_EQ(anim.currentStateLength(), 0.2F);
  auto* group = panel.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  // Play applies the state's first values at once, without waiting for a frame.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  Frames(6);
  EXPECT_GT(group->alpha, 0.5F);
  Frames(10);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(panel.transform().localPosition().y, 0);
  anim.Play("Backward");
  Frames(30);
  EXPECT_EQ(anim.currentStateName(), "Hidden");
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.8F);
  // An unknown name is ignored and the current state stays.
  anim.Play("Missing");
  EXPECT_EQ(anim.currentStateName(), "Hidden");
}

TEST_F(WidgetsTest, FeedbackSequencePlaysForwardAndBackward) {
  auto& label = kit::MakeLabel(root(), "points", "100", 48);
  auto& seqHolder = Element("seq", {0.5F, 0.5F}, {1, 1});
  auto& seq = seqHolder.gameObject().AddComponent<engine::FeedbackSequence>();
  engine::Feedback punch;
  punch.kind = engine::Feedback::Kind::Scale;
  punch.target = &label.gameObject();
  punch.duration = 0.1F;
  punch.from = engine::Vector4(1);
  punch.to = engine::Vector4(1.5F);
  engine::Feedback nudge;
  nudge.kind = engine::Feedback::Kind::Position;
  nudge.target = &label.gameObject();
  // The delay starts the nudge as the punch ends, which gives a total of 0.1 + 0.1 = 0.2 s.
  nudge.delay = 0.1F;
  nudge.duration = 0.1F;
  nudge.from = {0, 0, 0, 0};
  nudge.to = {0, -30, 0, 0};
  seq.feedbacks = {punch, nudge};
  EXPECT_FLOAT_EQ(seq.totalDuration(), 0.2F);

  engine::PlayFeedbacksForward(seq);
  Frames(20);
  EXPECT_FALSE(seq.isPlaying());
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.5F);
  EXPECT_FLOAT_EQ(label.transform().localPosition().y, -30);

  // Played backwards, time runs from 0.2 s to 0: the nudge is undone in the first 0.1 s and the
  // punch in the second.
  engine::PlayFeedbacksBackward(seq);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.5F);  // starts from the end
  Frames(3);                                                // 0.05 s: the nudge is undoing, the punch waits
  EXPECT_GT(label.transform().localPosition().y, -30);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 1.5F);
  Frames(20);
  EXPECT_FLOAT_EQ(label.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(label.transform().localPosition().y, 0);
}

TEST_F(WidgetsTest, PanelTransitionFadesInAndHidesOff) {
  auto& panel = kit::MakePanel(root(), "settings", {400, 300});
  auto& button = kit::MakeButton(panel.transform(), "save", "Save");
  auto& motion = panel.gameObject().AddComponent<engine::PanelTransition>();
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  // Inactive to begin with, so that Show() has to activate the panel itself, and before any frame
  // runs.
  panel.gameObject().SetActive(false);
  motion.Show();
  EXPECT_TRUE(panel.gameObject().activeSelf());
  Frames(6);
  EXPECT_GT(panel.GetComponent<engine::CanvasGroup>()->alpha, 0.3F);
  Frames(8);
  EXPECT_FLOAT_EQ(panel.GetComponent<engine::CanvasGroup>()->alpha, 1);
  Tap(button.gameObject());
  EXPECT_EQ(clicks, 1);
  motion.Hide();
  Tap(button.gameObject());  // a panel on its way out takes no taps
  EXPECT_EQ(clicks, 1);
  // Hiding ends by deactivating the panel, so the whole motion has to pass before the check.
  Frames(14);
  EXPECT_FALSE(panel.gameObject().activeSelf());
}

TEST_F(WidgetsTest, WiggleStaysWithinItsAmplitudeAndTakesANewFrequency) {
  auto& label = kit::MakeLabel(root(), "combo", "X2", 48);
  label.transform().SetLocalPosition({10, 20, 0});
  auto& wiggle = label.gameObject().AddComponent<engine::Wiggle>();
  wiggle.positionAmplitude = {8, 4};
  wiggle.minPositionFrequency = 0.01F;
  wiggle.SetMaxPositionFrequency(5);
  float maxDx = 0, maxDy = 0;
  // Two seconds of frames collect the largest offsets from the resting point (10, 20); the
  // frequency is checked on every one of them, as it may change while running.
  for (int i = 0; i < 120; ++i) {
    Frames();
    maxDx = std::max(maxDx, std::abs(label.transform().localPosition().x - 10));
    maxDy = std::max(maxDy, std::abs(label.transform().localPosition().y - 20));
    EXPECT_LE(wiggle.currentFrequency(), 5);
  }
  EXPECT_GT(maxDx, 0);
  // The extra 0.001 covers float rounding when the resting position is added and taken off again.
  EXPECT_LE(maxDx, 8.001F);
  EXPECT_LE(maxDy, 4.001F);
  // Disabling has to put back the exact resting position, or the label would stay displaced by
  // whatever offset it had last.
  wiggle.SetEnabled(false);
  EXPECT_EQ(label.transform().localPosition(), engine::Vector3(10, 20, 0));
}

}  // namespace
