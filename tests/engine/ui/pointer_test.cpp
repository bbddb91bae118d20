/*
 * Checks how fingers, the mouse and keys reach UI controls. Down, Move, Up, Tap and Key from the
 * fixture feed input in, and the tests read the controls' state, click counters or the ui object's
 * queries. A press belongs to the finger that made it, and a bound key acts as a finger on its
 * control, so holding, releasing and blocking follow the same rules for both. Looks that change
 * over time need Frames() before they are checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/key_binding.h"
#include "ui_fixture.h"

namespace {

using engine::Vector2;
namespace kit = engine::WidgetKit;

class PointerTest : public ui_testing::UiTest {
 protected:
  engine::HoldButton& Pedal(const std::string& name, Vector2 anchor, std::vector<std::string> keys = {}) {
    engine::HoldButton& b = kit::MakeHoldButton(root(), name, "car", {200, 200}, keys);
    // The anchor is a fraction of the parent's size, which keeps pedals made with different
    // anchors apart.
    b.GetComponent<engine::RectTransform>()->SetAnchor(anchor);
    return b;
  }
};

TEST_F(PointerTest, TwoFingersHoldTwoControlsAtOnce) {
  auto& throttle = Pedal("throttle", {0.9F, 0.8F});
  auto& brake = Pedal("brake", {0.7F, 0.8F});
  // Both counters watch the throttle only, so the brake's press and release must leave them at one
  // each.
  int downs = 0, ups = 0;
  throttle.onPointerDown.Add([&] { ++downs; });
  throttle.onPointerUp.Add([&] { ++ups; });
  Frames();

  Down(1, ui->CenterOf(throttle.gameObject()));
  Down(2, ui->CenterOf(brake.gameObject()));
  EXPECT_EQ(throttle.input(), 1);
  EXPECT_EQ(brake.input(), 1);
  // A finger sliding off a pedal keeps holding it.
  Move(2, {10, 10});
  EXPECT_EQ(brake.input(), 1);
  Up(1, ui->CenterOf(throttle.gameObject()));
  EXPECT_EQ(throttle.input(), 0);
  EXPECT_EQ(brake.input(), 1);
  Up(2, {10, 10});
  // The release lands far from the brake and still frees it, because it is matched by finger id
  // and not by position.
  EXPECT_EQ(brake.input(), 0);
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(ups, 1);
}

TEST_F(PointerTest, AFaceRecolouredByItsOwnClickKeepsTheNewColourOnceTheFingerLifts) {
  auto& buy = kit::MakeButton(root(), "buy", "BUY");
  auto* face = buy.GetComponent<engine::Image>();
  const engine::Color bought{0.2F, 0.4F, 1, 1};
  // The handler changes the colour while the button still shows its pressed look. Going back to
  // the colour from before the press would undo this change.
  buy.onClick.Add([&] { face->color = bought; });
  Frames();

  Down(1, ui->CenterOf(buy.gameObject()));
  // Gives the pressed look time to appear; the longer run after the release lets it fade before
  // the colour is compared.
  Frames(10);
  Up(1, ui->CenterOf(buy.gameObject()));
  Frames(60);
  EXPECT_EQ(face->color, bought);
}

TEST_F(PointerTest, ClickNeedsDownAndUpOnTheSameControl) {
  auto& a = kit::MakeButton(root(), "a", "A");
  auto& b = kit::MakeButton(root(), "b", "B");
  // Moved away so that the two buttons do not overlap and each centre hits its own button.
  b.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 300};
  int aClicks = 0, bClicks = 0, sounds = 0;
  a.onClick.Add([&] { ++aClicks; });
  b.onClick.Add([&] { ++bClicks; });
  ui->controlClicked.Add([&](engine::GameObject&) { ++sounds; });

  Tap(a.gameObject());
  EXPECT_EQ(aClicks, 1);
  Down(1, ui->CenterOf(a.gameObject()));
  // Pressing one button and releasing over the other clicks neither.
  Up(1, ui->CenterOf(b.gameObject()));
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);
  a.interactable = false;
  Tap(a.gameObject());
  EXPECT_EQ(aClicks, 1);
  // The ui-wide event fired for the first tap alone: the mismatched release and the tap on the
  // disabled button stay silent.
  EXPECT_EQ(sounds, 1);
}

TEST_F(PointerTest, KeysPressVirtualFingersOnTheirControls) {
  auto& throttle = Pedal("throttle", {0.9F, 0.8F}, {"Up", "W"});
  auto& handbrake = Pedal("handbrake", {0.7F, 0.8F}, {"Space"});
  auto& pause = kit::MakeButton(root(), "pause", "Pause");
  // Binding makes the key press and release the control, so a full down and up of Escape counts as
  // one click.
  kit::BindKeys(pause.gameObject(), {"Escape"});
  int pauses = 0;
  pause.onClick.Add([&] { ++pauses; });

  Key("W", true);
  Key("Space", true);
  EXPECT_EQ(throttle.input(), 1);
  EXPECT_EQ(handbrake.input(), 1);
  // A second key on the same control is one more finger; the control stays held until both lift.
  Key("Up", true);
  Key("W", false);
  EXPECT_EQ(throttle.input(), 1);
  Key("Up", false);
  EXPECT_EQ(throttle.input(), 0);
  // Repeats of a held key press nothing more.
  ui->HandleEvent(engine::KeyEvent{"Space", true, true});
  // A single release must be enough here, which shows that the repeat added no second hold.
  Key("Space", false);
  EXPECT_EQ(handbrake.input(), 0);

  Key("Escape", true);
  Key("Escape", false);
  EXPECT_EQ(pauses, 1);

  // A hidden control does not take its key.
  pause.gameObject().SetActive(false);
  Key("Escape", true);
  Key("Escape", false);
  EXPECT_EQ(pauses, 1);
}

TEST_F(PointerTest, LosingFocusLiftsEveryFingerWithoutClicking) {
  auto& throttle = Pedal("throttle", {0.9F, 0.8F}, {"Up"});
  auto& button = kit::MakeButton(root(), "b", "B");
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Key("Up", true);
  Down(3, ui->CenterOf(button.gameObject()));
  // Losing focus ends the key's hold as well as the finger's press. The finger was still over the
  // button, but this kind of release must not count as a click.
  ui->HandleEvent(engine::FocusEvent{false});
  EXPECT_EQ(throttle.input(), 0);
  EXPECT_FALSE(button.isPressed());
  EXPECT_EQ(clicks, 0);
  // The key's release after the focus came back presses nothing.
  ui->HandleEvent(engine::FocusEvent{true});
  Key("Up", false);
  EXPECT_EQ(throttle.input(), 0);
}

TEST_F(PointerTest, ABlockingLayerStopsClicksAndCoversWhatIsBeneath) {
  auto& button = kit::MakeButton(root(), "play", "Play");
  button.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 400};
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  kit::BindKeys(button.gameObject(), {"Return"});
  EXPECT_FALSE(ui->IsCovered(button.gameObject()));

  // A full-screen modal layer drawn above.
  auto& modal = Element("modal", {0.5F, 0.5F}, {0, 0});
  // Takes the whole parent area, so the initial size of zero does not matter.
  modal.Stretch();
  kit::MakePanel(modal.transform(), "dialog", {600, 300});
  // The image gives the layer something to hit; half transparency does not let fingers through.
  modal.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0.5F};
  EXPECT_TRUE(ui->IsCovered(button.gameObject()));
  // The button sits 400 from the centre, outside the 600 x 300 dialog, so the hit is the modal
  // layer itself.
  EXPECT_EQ(ui->HitTest(ui->CenterOf(button.gameObject())), &modal.gameObject());
  Tap(button.gameObject());
  // The bound key is stopped by the layer just like the tap, so a covered button cannot be
  // triggered from the keyboard.
  Key("Return", true);
  Key("Return", false);
  EXPECT_EQ(clicks, 0);

  // A group that lets fingers through uncovers it.
  modal.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  EXPECT_FALSE(ui->IsCovered(button.gameObject()));
  Tap(button.gameObject());
  EXPECT_EQ(clicks, 1);

  // A group that is not interactable keeps its own controls quiet but still takes the finger.
  modal.gameObject().SetActive(false);
  // The modal is hidden first, so this group alone keeps the click count at 1.
  button.gameObject().AddComponent<engine::CanvasGroup>().interactable = false;
  Tap(button.gameObject());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(ui->IsPointerOverUI(0) == false);
}

TEST_F(PointerTest, PressLookReturnsToTheScreensOwnColourAndDisabledShowsFaded) {
  auto& button = kit::MakeButton(root(), "b", "B");
  auto* face = button.GetComponent<engine::Image>();
  const engine::Color selected{0.2F, 0.9F, 0.3F, 1};
  face->color = selected;  // a screen marks the selected item
  // An idle button must leave a colour set from outside alone, even over several frames.
  Frames(5);
  EXPECT_EQ(face->color, selected);
  Down(1, ui->CenterOf(button.gameObject()));
  Frames(10);
  // The pressed look changes both the tint and the scale; after the release both must return
  // exactly, not just nearly.
  EXPECT_NE(face->color, selected);
  EXPECT_LT(button.transform().localScale().x, 1);
  Up(1, ui->CenterOf(button.gameObject()));
  Frames(10);
  EXPECT_EQ(face->color, selected);
  EXPECT_FLOAT_EQ(button.transform().localScale().x, 1);
  button.interactable = false;
  Frames();
  // The faded alpha is worked out from the screen's own colour, which is kept, so enabling the
  // button again restores it exactly.
  EXPECT_FLOAT_EQ(face->color.a, selected.a * button.disabledAlpha);
  EXPECT_FALSE(ui->IsTappable(button.gameObject()));
  button.interactable = true;
  Frames();
  EXPECT_EQ(face->color, selected);
  EXPECT_TRUE(ui->IsTappable(button.gameObject()));
}

TEST_F(PointerTest, KeyHintsGoOnceATouchScreenIsUsed) {
  EXPECT_TRUE(ui->showKeyHints);
  Down(0, {10, 10});  // the mouse
  Up(0, {10, 10});
  EXPECT_TRUE(ui->showKeyHints);
  // A finger id other than the mouse's 0 marks a touch screen, and the hints go with the press
  // itself, before any release or frame.
  Down(3, {10, 10});
  EXPECT_FALSE(ui->showKeyHints);
}

TEST_F(PointerTest, PointerOverUiFollowsEachFinger) {
  auto& button = kit::MakeButton(root(), "b", "B");
  Down(4, ui->CenterOf(button.gameObject()));
  Down(5, {5, 1000});
  EXPECT_TRUE(ui->IsPointerOverUI(4));
  EXPECT_FALSE(ui->IsPointerOverUI(5));
  // A finger that is not down is over nothing, so an unknown id gives false.
  EXPECT_FALSE(ui->IsPointerOverUI(99));
}

TEST_F(PointerTest, EnterAndExitFollowFingersThatSlide) {
  struct Area : engine::Component, engine::PointerHandler {
    int enters = 0, exits = 0;
    void OnPointerEnter(const engine::PointerEventData&) override { ++enters; }
    void OnPointerExit(const engine::PointerEventData&) override { ++exits; }
  };
  auto& rt = Element("area", {0.5F, 0.5F}, {300, 300});
  // The image makes the plain element something a finger can hit.
  rt.gameObject().AddComponent<engine::Image>();
  auto& area = rt.gameObject().AddComponent<Area>();
  Down(7, {100, 100});
  Move(7, {960, 540});
  // The area covers x from 810 to 1110, so this move stays inside it and must not count as another
  // enter.
  Move(7, {970, 540});
  EXPECT_EQ(area.enters, 1);
  Move(7, {100, 100});
  EXPECT_EQ(area.exits, 1);
  Move(7, {960, 540});
  Up(7, {960, 540});  // a finger leaving the glass exits too
  EXPECT_EQ(area.enters, 2);
  EXPECT_EQ(area.exits, 2);
}

TEST_F(PointerTest, AScrollViewTakesADragFromAButtonButATapStillClicks) {
  auto& view = kit::MakeScrollView(root(), "list", {600, 400});
  std::vector<engine::Button*> rows;
  int clicks = 0;
  for (int i = 0; i < 10; ++i) {
    rows.push_back(&kit::MakeButton(view.content->transform(), "row-" + std::to_string(i), "Row"));
    rows.back()->onClick.Add([&] { ++clicks; });
  }
  ui->Controls();
  // The content is 10 * 104 + 9 * 16 = 1184 high in a 400 high view, so it can move up by at most
  // 784. Offsets run from 0 down to that negative limit.
  EXPECT_FLOAT_EQ(view.MinOffset().y, -(10 * 104 + 9 * 16 - 400));

  Tap(rows[0]->gameObject());
  EXPECT_EQ(clicks, 1);

  const Vector2 start = ui->CenterOf(rows[1]->gameObject());
  Down(1, start);
  for (int i = 1; i <= 10; ++i) {
    // Each step is taken from the start point, so the finger ends 200 above it after ten moves.
    Move(1, start - Vector2(0, 20.0F * i));
    Frames();
  }
  Up(1, start - Vector2(0, 200));
  // Once the view takes over the drag, the row loses its press, so lifting the finger adds no
  // click to the earlier tap.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(rows[1]->isPressed());
  const float afterDrag = view.content->anchoredPosition.y;
  // The bound is looser than the finger's full travel of 200.
  EXPECT_LT(afterDrag, -150);
  // Let go, it coasts a little further and stops inside its bounds.
  Frames(240);
  EXPECT_LE(view.content->anchoredPosition.y, afterDrag);
  EXPECT_GE(view.content->anchoredPosition.y, view.MinOffset().y);
  EXPECT_EQ(view.velocity(), Vector2(0));

  // Rows scrolled out of the viewport are clipped: neither visible nor under a finger.
  ui->Controls();
  // The first row is 104 high and the content has moved up by more than 150, so the row lies
  // wholly above the viewport.
  EXPECT_FALSE(ui->IsVisible(rows[0]->gameObject()));
}

TEST_F(PointerTest, ControlsListNamesLabelsStateAndRects) {
  auto& play = kit::MakeButton(root(), "play", "Play");
  auto& online = kit::MakeButton(root(), "online", "<color=#ff0000>On</color>line");
  online.GetComponent<engine::RectTransform>()->anchoredPosition = {0, 200};
  online.interactable = false;
  // Disabled controls are listed too, with enabled set to false.
  auto controls = ui->Controls();
  ASSERT_EQ(controls.size(), 2U);
  EXPECT_EQ(controls[0].name, "play");
  EXPECT_EQ(controls[0].label, "PLAY");
  EXPECT_TRUE(controls[0].enabled);
  // Labels are reported as the player reads them: markup tags are removed and the text is in
  // capitals.
  EXPECT_EQ(controls[1].label, "ONLINE");
  EXPECT_FALSE(controls[1].enabled);
  EXPECT_NEAR(controls[0].rect.width, 320, 0.01F);
  EXPECT_EQ(ui->FindControl("online"), &online.gameObject());
  // A screen's own handler on a plain object is a control too.
  struct Pad : engine::Component, engine::PointerHandler {};
  auto& pad = Element("pad", {0, 0}, {200, 200});
  pad.gameObject().AddComponent<engine::Image>();
  pad.gameObject().AddComponent<Pad>();
  kit::MakeLabel(pad.transform(), "label", "Gas", 30);
  // The list is a snapshot, so it must be fetched again to include the new element.
  controls = ui->Controls();
  ASSERT_EQ(controls.size(), 3U);
  EXPECT_EQ(controls[2].name, "pad");
  // The pad has no text of its own; its label comes from the child.
  EXPECT_EQ(controls[2].label, "GAS");
  EXPECT_TRUE(controls[2].enabled);
  // FindByText goes by the displayed label, FindControl by the object's name; the latter gives
  // null when nothing matches.
  EXPECT_EQ(ui->FindByText("PLAY"), &play.gameObject());
  EXPECT_EQ(ui->FindControl("nothing"), nullptr);
}

}  // namespace
