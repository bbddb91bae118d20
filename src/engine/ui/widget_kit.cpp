/*
 * Assembles ready-made control trees from a few basic parts, taking colours, fonts and corner
 * sizes largely from the Theme at build time. A maker creates a root object under the given
 * parent, adds a face and a behaviour component, hangs the drawn parts below it, and hands the
 * behaviour pointers to the parts it drives. The decorative parts refuse fingers, so a touch lands
 * on the root that carries the behaviour. References to components are held while more components
 * are added, so the code relies on components not moving in memory. The returned reference is for
 * further set-up; the objects themselves belong to the scene tree.
 */
#include "engine/ui/widget_kit.h"

#include "engine/scene/scene.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"

namespace engine::WidgetKit {
namespace {

// Leaves finger handling at the Image's default, which takes fingers; callers whose face is mere
// decoration switch raycastTarget off on the returned image.
Image& Face(GameObject& go, Color color, float radius) {
  auto& image = go.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

/// A thin light edge: panels and controls read as glass rather than flat boxes.
void Edge(Transform& parent, float radius, Color color) {
  // The edge is a child object because the parent already carries its own Image. Stretch makes it
  // follow the parent's size, and ignoreLayout keeps a layout group on the parent from counting it
  // as a row.
  RectTransform& rt = MakeElement(parent, "Edge", {0, 0});
  rt.Stretch();
  rt.ignoreLayout = true;
  Image& edge = Face(rt.gameObject(), color, radius);
  edge.borderWidth = 2;
  edge.raycastTarget = false;
}

// The tint comes from the theme but the strength from the caller, so large panels and small knobs
// can share one shadow colour. The makers add it to the object whose face it belongs to.
void Shadow(GameObject& go, float softness, Vector2 offset, float alpha) {
  auto& s = go.AddComponent<DropShadow>();
  s.color = Theme::Get().shadow.WithAlpha(alpha);
  s.softness = softness;
  s.offset = offset;
}

}  // namespace

// A canvas gets no parent, so it is the root of its own tree, and the other makers take its
// transform as their parent.
Canvas& MakeCanvas(const std::string& name, int sortOrder) {
  GameObject& go = CreateGameObject(name);
  go.AddComponent<RectTransform>();
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

// The base of the makers below. While the anchors are a single point, sizeDelta is the element's
// size; once they span the parent, it is the difference from the parent's size. That is why
// stretched elements further down are given zero or negative sizes.
RectTransform& MakeElement(Transform& parent, const std::string& name, Vector2 size) {
  GameObject& go = CreateGameObject(name, &parent);
  auto& rt = go.AddComponent<RectTransform>();
  rt.sizeDelta = size;
  return rt;
}

// The size is taken as given, with no touch minimum, since a panel is a backdrop. Its face still
// takes fingers, so a touch on the panel does not fall through to what lies behind it.
Image& MakePanel(Transform& parent, const std::string& name, Vector2 size) {
  const Theme& theme = Theme::Get();
  RectTransform& rt = MakeElement(parent, name, size);
  Shadow(rt.gameObject(), 48, {0, 16}, 0.55F);
  Image& panel = Face(rt.gameObject(), theme.panel, theme.cornerRadius);
  panel.blurBackground = true;
  Edge(rt.transform(), theme.cornerRadius, theme.panelBorder);
  return panel;
}

Text& MakeLabel(Transform& parent, const std::string& name, const std::string& text, float fontSize, bool bold,
                HorizontalAlign align) {
  const Theme& theme = Theme::Get();
  // The box is a starting size that callers often replace by stretching. Its height and the letter
  // spacing follow the font: at size 40 the box is 56 high and letters are spread by 1.6.
  RectTransform& rt = MakeElement(parent, name, {400, fontSize * 1.4F});
  auto& label = rt.gameObject().AddComponent<Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.font = bold ? FontStyle::Bold : FontStyle::Regular;
  label.alignment = align;
  label.color = theme.text;
  label.upperCase = true;
  label.letterSpacing = fontSize * 0.04F;
  // A label usually lies on top of a control's face; if it took fingers, it would be the topmost
  // hit there instead of the control.
  label.raycastTarget = false;
  return label;
}

// The box is square and the colour is the theme's text colour; callers recolour and anchor the
// returned icon to suit their control.
Icon& MakeIcon(Transform& parent, const std::string& name, const std::string& icon, float size) {
  RectTransform& rt = MakeElement(parent, name, {size, size});
  auto& i = rt.gameObject().AddComponent<Icon>();
  i.icon = icon;
  i.color = Theme::Get().text;
  i.raycastTarget = false;
  return i;
}

Button& MakeButton(Transform& parent, const std::string& name, const std::string& label, const std::string& icon,
                   bool accent, Vector2 size) {
  const Theme& theme = Theme::Get();
  // Only the height is raised to the touch minimum, and it must happen before the element is made
  // and the font chosen. With a minimum of 96, a request of 300 by 60 gives 300 by 96.
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& rt = MakeElement(parent, name, size);
  GameObject& go = rt.gameObject();
  if (accent) Shadow(go, 40, {0, 12}, 0.5F);
  Image& face = Face(go, accent ? theme.accent : theme.surface, theme.cornerRadius);
  if (accent) {
    face.gradient = {true, {1.08F, 1.08F, 1.08F, 1}, {0.82F, 0.82F, 0.82F, 1}, true};
  } else {
    Edge(rt.transform(), theme.cornerRadius, theme.panelBorder);
  }
  auto& button = go.AddComponent<Button>();
  // An accent button lightens a quarter of the way to white when pressed: a channel of 0.4 becomes
  // 0.55. Plain buttons use the theme's own pressed colour.
  button.pressedColor = accent ? Lerp(theme.accent, Color{1, 1, 1, 1}, 0.25F) : theme.surfacePressed;
  button.pressedScale = theme.pressedScale;
  const Color ink = accent ? theme.accentText : theme.text;
  // Uses the height after the touch minimum was applied, so a button raised to 140 or more also
  // gets the title font.
  const float fontSize = size.y >= 140 ? theme.fontTitle : theme.fontBody;
  float textLeft = 24;
  if (!icon.empty()) {
    Icon& i = MakeIcon(rt.transform(), "Icon", icon, fontSize * 1.35F);
    i.color = ink;
    RectTransform& irt = i.rectTransform();
    // Anchor and pivot both sit at the middle of the left side, so the offset of 28 is the gap to
    // the icon's left edge whatever the icon's size.
    irt.anchorMin = irt.anchorMax = {0, 0.5F};
    irt.pivot = {0, 0.5F};
    irt.anchoredPosition = {28, 0};
    // Left margin, icon width and a gap of 12. With a font size of 40 the icon is 54 wide, so the
    // text starts at 94.
    textLeft = 28 + fontSize * 1.35F + 12;
  }
  Text& text = MakeLabel(rt.transform(), "Label", label, fontSize, true,
                         icon.empty() ? HorizontalAlign::Center : HorizontalAlign::Left);
  text.color = ink;
  RectTransform& trt = text.rectTransform();
  trt.Stretch();
  // Trims the stretched label by its left inset plus 24 on the right; the next line shifts its
  // centre by half the difference. With an inset of 94 in a button 400 wide, the label is 282 wide
  // and centred 35 right of the middle, so it spans 94 to 376. Without an icon both insets are 24
  // and the shift is zero.
  trt.sizeDelta = {-(textLeft + 24), 0};
  trt.anchoredPosition = {(textLeft - 24) * 0.5F, 0};
  return button;
}

Button& MakeTabButton(Transform& parent, const std::string& name, const std::string& label, const std::string& icon,
                      Vector2 size) {
  const Theme& theme = Theme::Get();
  // Both sides are raised to the touch minimum here, since a tab can be narrow as well as low.
  size = glm::max(size, Vector2(theme.touchTarget));
  RectTransform& rt = MakeElement(parent, name, size);
  Face(rt.gameObject(), theme.panel, theme.cornerRadius).blurBackground = true;
  Edge(rt.transform(), theme.cornerRadius, theme.panelBorder);
  auto& button = rt.gameObject().AddComponent<Button>();
  button.pressedColor = theme.panel.WithAlpha(0.95F);
  button.pressedScale = theme.pressedScale;
  Icon& i = MakeIcon(rt.transform(), "Icon", icon, size.y * 0.36F);
  RectTransform& irt = i.rectTransform();
  // The anchor lies a little above the middle to leave room for the label below. In a tab 200 high
  // the icon is 72 high and centred at 84, so it ends at 120.
  irt.anchorMin = irt.anchorMax = {0.5F, 0.42F};
  Text& text = MakeLabel(rt.transform(), "Label", label, theme.fontSmall * 0.8F, true, HorizontalAlign::Center);
  RectTransform& trt = text.rectTransform();
  // Anchor and pivot y of 1 mean the bottom edge, as y runs downward. The label therefore spans
  // the tab's width, less 8 on each side, and ends 10 above the bottom.
  trt.anchorMin = {0, 1};
  trt.anchorMax = {1, 1};
  trt.pivot = {0.5F, 1};
  trt.sizeDelta = {-16, theme.fontSmall * 1.2F};
  trt.anchoredPosition = {0, -10};
  return button;
}

Button& MakeIconButton(Transform& parent, const std::string& name, const std::string& icon, float size) {
  const Theme& theme = Theme::Get();
  // Must come first: the corner radius of half the size, which makes the face a circle, and the
  // icon size are both derived from the enlarged value.
  size = std::max(size, theme.touchTarget);
  RectTransform& rt = MakeElement(parent, name, {size, size});
  Face(rt.gameObject(), theme.panel, size * 0.5F).blurBackground = true;
  Edge(rt.transform(), size * 0.5F, theme.panelBorder);
  auto& button = rt.gameObject().AddComponent<Button>();
  button.pressedColor = theme.panel.WithAlpha(0.95F);
  button.pressedScale = theme.pressedScale;
  Icon& i = MakeIcon(rt.transform(), "Icon", icon, size * 0.46F);
  i.rectTransform().SetAnchor({0.5F, 0.5F});
  return button;
}

HoldButton& MakeHoldButton(Transform& parent, const std::string& name, const std::string& icon, Vector2 size,
                           const std::vector<std::string>& keys) {
  const Theme& theme = Theme::Get();
  size = glm::max(size, Vector2(theme.touchTarget));
  RectTransform& rt = MakeElement(parent, name, size);
  Shadow(rt.gameObject(), 36, {0, 10}, 0.45F);
  Face(rt.gameObject(), theme.panel, theme.cornerRadius * 1.5F).blurBackground = true;
  Edge(rt.transform(), theme.cornerRadius * 1.5F, theme.panelBorder);
  auto& hold = rt.gameObject().AddComponent<HoldButton>();
  hold.pressedColor = theme.accent.WithAlpha(0.85F);
  // Sized by the shorter side so that the icon fits a wide or a tall button alike: 200 by 120
  // gives an icon of 60.
  Icon& i = MakeIcon(rt.transform(), "Icon", icon, std::min(size.x, size.y) * 0.5F);
  i.rectTransform().SetAnchor({0.5F, 0.5F});
  // With no keys the button gets no KeyBinding at all, rather than an empty one.
  if (!keys.empty()) BindKeys(rt.gameObject(), keys);
  return hold;
}

namespace {
/// The row layout shared by toggles and switches: the label on the left, the control's face on the right.
Text& RowLabel(RectTransform& row, const std::string& label, float rightReserve) {
  // Keeps rightReserve free at the right end by narrowing the stretched label and moving its
  // centre left by half as much. In a row 600 wide with 80 reserved, the text spans 0 to 520.
  Text& text = MakeLabel(row.transform(), "Label", label, Theme::Get().fontBody);
  RectTransform& trt = text.rectTransform();
  trt.Stretch();
  trt.sizeDelta = {-rightReserve, 0};
  trt.anchoredPosition = {-rightReserve * 0.5F, 0};
  return text;
}
}  // namespace

Toggle& MakeToggle(Transform& parent, const std::string& name, const std::string& label, Vector2 size) {
  const Theme& theme = Theme::Get();
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& row = MakeElement(parent, name, size);
  Face(row.gameObject(), Color{0, 0, 0, 0}, 0);  // the whole row takes the finger
  auto& toggle = row.gameObject().AddComponent<Toggle>();
  // The component sits on the whole row, so a press scale other than 1 would shrink the label
  // along with the box.
  toggle.pressedScale = 1;
  RowLabel(row, label, 80);
  RectTransform& box = MakeElement(row.transform(), "Box", {60, 60});
  // With the pivot on the same point as the anchor, the box lies flush with the row's right end.
  // It is 60 wide against the 80 that the label reserves, which leaves a gap of 20.
  box.anchorMin = box.anchorMax = box.pivot = {1, 0.5F};
  Image& face = Face(box.gameObject(), theme.surface, 12);
  face.raycastTarget = false;
  Edge(box.transform(), 12, theme.textDim);
  RectTransform& mark = MakeElement(box.transform(), "Check", {60, 60});
  mark.SetAnchor({0.5F, 0.5F});
  auto& check = mark.gameObject().AddComponent<Icon>();
  check.icon = "check";
  check.size = 48;
  check.color = theme.accent;
  check.raycastTarget = false;
  toggle.checkmark = &check;
  // The press tint goes to the visible box, not to the row's transparent face. The normal colour
  // matches the one the box was built with, so its look at rest stays the same.
  toggle.targetGraphic = &face;
  toggle.normalColor = theme.surface;
  toggle.pressedColor = theme.surfacePressed;
  return toggle;
}

Switch& MakeSwitch(Transform& parent, const std::string& name, const std::string& label, Vector2 size) {
  const Theme& theme = Theme::Get();
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& row = MakeElement(parent, name, size);
  Face(row.gameObject(), Color{0, 0, 0, 0}, 0);
  auto& sw = row.gameObject().AddComponent<Switch>();
  sw.pressedScale = 1;
  RowLabel(row, label, 140);
  RectTransform& trackRt = MakeElement(row.transform(), "Track", {120, 64});
  trackRt.anchorMin = trackRt.anchorMax = trackRt.pivot = {1, 0.5F};
  // A radius of half the height of 64 gives the track round ends. The knob of 52 leaves 6 above
  // and below it.
  Image& track = Face(trackRt.gameObject(), theme.surface, 32);
  track.raycastTarget = false;
  RectTransform& knobRt = MakeElement(trackRt.transform(), "Knob", {52, 52});
  Shadow(knobRt.gameObject(), 12, {0, 3}, 0.5F);
  Image& knob = Face(knobRt.gameObject(), theme.text, 26);
  knob.raycastTarget = false;
  // The knob gets no position here; the Switch receives its transform, the track, both colours and
  // the transition time to show its state.
  sw.knob = &knobRt;
  sw.track = &track;
  sw.onColor = theme.accent;
  sw.offColor = theme.surfacePressed;
  sw.transitionSeconds = theme.transitionSeconds;
  sw.targetGraphic = &track;
  return sw;
}

Slider& MakeSlider(Transform& parent, const std::string& name, const std::string& label, float minValue, float maxValue,
                   bool wholeNumbers, Vector2 size) {
  const Theme& theme = Theme::Get();
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& root = MakeElement(parent, name, size);
  Text& title = MakeLabel(root.transform(), "Label", label, theme.fontSmall);
  title.color = theme.textDim;
  RectTransform& lrt = title.rectTransform();
  lrt.anchorMin = {0, 0};
  // The title takes the left 70 percent of the top strip and the value the remaining 30 percent,
  // so the two texts share one line without overlapping.
  lrt.anchorMax = {0.7F, 0};
  lrt.pivot = {0, 0};
  lrt.sizeDelta = {0, 40};
  Text& value = MakeLabel(root.transform(), "Value", "", theme.fontSmall, true, HorizontalAlign::Right);
  RectTransform& vrt = value.rectTransform();
  vrt.anchorMin = {0.7F, 0};
  vrt.anchorMax = {1, 0};
  vrt.pivot = {1, 0};
  vrt.sizeDelta = {0, 40};

  // The whole widget takes the finger, far taller than the drawn track.
  Face(root.gameObject(), Color{0, 0, 0, 0}, 0);
  auto& slider = root.gameObject().AddComponent<Slider>();
  slider.minValue = minValue;
  slider.maxValue = maxValue;
  slider.wholeNumbers = wholeNumbers;
  // The range is set first, so the slider starts at the bottom of its real range, and the starting
  // value is not announced as a change.
  slider.SetValueWithoutNotify(minValue);
  // This area takes 72 from the bottom and the title strip 40 from the top, so they just meet in a
  // slider 112 high and overlap in a lower one.
  RectTransform& area = MakeElement(root.transform(), "Track", {0, 72});
  area.anchorMin = {0, 1};
  area.anchorMax = {1, 1};
  area.pivot = {0.5F, 1};
  RectTransform& bar = MakeElement(area.transform(), "Bar", {0, 12});
  bar.anchorMin = {0, 0.5F};
  bar.anchorMax = {1, 0.5F};
  Image& back = Face(bar.gameObject(), theme.surfacePressed, 6);
  back.raycastTarget = false;
  RectTransform& fillRt = MakeElement(bar.transform(), "Fill", {0, 0});
  fillRt.Stretch();
  Image& fill = Face(fillRt.gameObject(), theme.accent, 6);
  fill.raycastTarget = false;
  fill.gradient = {true, {0.75F, 0.75F, 0.75F, 1}, {1.1F, 1.1F, 1.1F, 1}, false};
  // The handle hangs under the track area beside the bar, not inside the fill, so resizing the
  // fill does not affect it.
  RectTransform& handle = MakeElement(area.transform(), "Handle", {44, 44});
  Shadow(handle.gameObject(), 14, {0, 3}, 0.6F);
  Image& knob = Face(handle.gameObject(), theme.text, 22);
  knob.raycastTarget = false;
  slider.fill = &fill;
  slider.handle = &handle;
  slider.valueText = &value;
  // The root's face is transparent, so the slider is left without a graphic to tint on a press.
  slider.targetGraphic = nullptr;
  return slider;
}

Selector& MakeSelector(Transform& parent, const std::string& name, const std::vector<std::string>& items,
                       Vector2 size) {
  const Theme& theme = Theme::Get();
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& root = MakeElement(parent, name, size);
  Face(root.gameObject(), theme.surface, theme.cornerRadius);
  Edge(root.transform(), theme.cornerRadius, theme.panelBorder);
  auto& selector = root.gameObject().AddComponent<Selector>();
  selector.items = items;
  selector.targetGraphic = nullptr;
  // Read after the height was raised, so the square arrow buttons are at least the touch minimum
  // both ways.
  const float side = size.y;
  // Builds one end button. anchorX serves as anchor and pivot: 0 puts the button flush with the
  // left end, 1 flush with the right. The lambda captures locals by reference, so it must not
  // outlive this call.
  auto arrow = [&](const std::string& n, const std::string& icon, float anchorX) -> Button& {
    RectTransform& rt = MakeElement(root.transform(), n, {side, side});
    rt.anchorMin = rt.anchorMax = rt.pivot = {anchorX, 0.5F};
    Face(rt.gameObject(), Color{1, 1, 1, 0}, theme.cornerRadius);
    auto& b = rt.gameObject().AddComponent<Button>();
    b.pressedColor = theme.surfacePressed;
    // The resting colour repeats the face's zero alpha, so the button shows just its chevron until
    // pressed; the face is still there to take the finger.
    b.normalColor = Color{1, 1, 1, 0};
    Icon& i = MakeIcon(rt.transform(), "Icon", icon, side * 0.5F);
    i.rectTransform().SetAnchor({0.5F, 0.5F});
    i.color = theme.accent;
    return b;
  };
  // The selector's name goes into the arrows' names, so a lookup such as UiSystem::FindControl can
  // tell the arrows of two selectors apart.
  selector.previousButton = &arrow(name + "-previous", "chevron-left", 0);
  selector.nextButton = &arrow(name + "-next", "chevron-right", 1);
  Text& label = MakeLabel(root.transform(), "Label", "", theme.fontBody, true, HorizontalAlign::Center);
  RectTransform& lrt = label.rectTransform();
  lrt.Stretch();
  // Leaves room for one arrow at each end: in a selector 600 wide and 96 high, the label is 408
  // wide and spans 96 to 504.
  lrt.sizeDelta = {-2 * side, 0};
  selector.labelText = &label;
  return selector;
}

InputField& MakeInputField(Transform& parent, const std::string& name, const std::string& placeholder, int maxLength,
                           Vector2 size) {
  const Theme& theme = Theme::Get();
  size.y = std::max(size.y, theme.touchTarget);
  RectTransform& root = MakeElement(parent, name, size);
  Image& face = Face(root.gameObject(), Color{0, 0, 0, 0.45F}, theme.cornerRadius);
  Edge(root.transform(), theme.cornerRadius, theme.textDim.WithAlpha(0.35F));
  auto& field = root.gameObject().AddComponent<InputField>();
  field.maxLength = maxLength;
  field.targetGraphic = &face;
  // Copied from the face so that the resting tint and the built colour cannot drift apart when one
  // is edited.
  field.normalColor = face.color;
  field.pressedColor = Color{0, 0, 0, 0.6F};
  // Placeholder and typed text use the same box, so one takes the other's place without a jump.
  // Capitals and extra spacing from MakeLabel are undone because typed text should appear as
  // entered. The width leaves 28 free on each side.
  auto textBox = [&](const std::string& n) -> Text& {
    Text& t = MakeLabel(root.transform(), n, "", theme.fontBody);
    t.upperCase = false;
    t.letterSpacing = 0;
    t.rectTransform().Stretch();
    t.rectTransform().sizeDelta = {-56, 0};
    return t;
  };
  Text& ph = textBox("Placeholder");
  ph.SetText(placeholder);
  ph.color = theme.textDim;
  Text& text = textBox("Text");
  // Slightly taller than the font size, and given no position here; the field receives the caret
  // with the two texts.
  RectTransform& caretRt = MakeElement(root.transform(), "Caret", {4, theme.fontBody * 1.1F});
  Image& caret = Face(caretRt.gameObject(), theme.accent, 2);
  caret.raycastTarget = false;
  field.textComponent = &text;
  field.placeholder = &ph;
  field.caret = &caret;
  return field;
}

// A display, not a control: neither image takes fingers and the height is not raised to the touch
// minimum, so thin bars stay thin. Half the height as radius rounds the ends.
ProgressBar& MakeProgressBar(Transform& parent, const std::string& name, Vector2 size) {
  const Theme& theme = Theme::Get();
  RectTransform& root = MakeElement(parent, name, size);
  Face(root.gameObject(), theme.surfacePressed, size.y * 0.5F).raycastTarget = false;
  RectTransform& fillRt = MakeElement(root.transform(), "Fill", {0, 0});
  fillRt.Stretch();
  Image& fill = Face(fillRt.gameObject(), theme.accent, size.y * 0.5F);
  fill.raycastTarget = false;
  fill.gradient = {true, {0.75F, 0.75F, 0.75F, 1}, {1.1F, 1.1F, 1.1F, 1}, false};
  auto& bar = root.gameObject().AddComponent<ProgressBar>();
  bar.fill = &fill;
  return bar;
}

Joystick& MakeJoystick(Transform& parent, const std::string& name, float diameter) {
  const Theme& theme = Theme::Get();
  RectTransform& root = MakeElement(parent, name, {diameter, diameter});
  Image& pad = Face(root.gameObject(), theme.panel.WithAlpha(0.55F), diameter * 0.5F);
  pad.blurBackground = true;
  Edge(root.transform(), diameter * 0.5F, theme.panelBorder);
  auto& stick = root.gameObject().AddComponent<Joystick>();
  stick.targetGraphic = nullptr;
  const float knobSize = diameter * 0.42F;
  // Lets the knob travel until its edge meets the pad's edge. With a diameter of 300 the knob is
  // 126 wide and the range 87, and 87 plus the knob's radius of 63 is the pad's radius of 150.
  stick.movementRange = (diameter - knobSize) * 0.5F;
  RectTransform& knob = MakeElement(root.transform(), "Knob", {knobSize, knobSize});
  Shadow(knob.gameObject(), 24, {0, 6}, 0.6F);
  Image& k = Face(knob.gameObject(), theme.text.WithAlpha(0.92F), knobSize * 0.5F);
  k.raycastTarget = false;
  k.gradient = {true, {1, 1, 1, 1}, {0.8F, 0.8F, 0.8F, 1}, true};
  stick.handle = &knob;
  return stick;
}

SteeringWheel& MakeSteeringWheel(Transform& parent, const std::string& name, float diameter) {
  const Theme& theme = Theme::Get();
  RectTransform& root = MakeElement(parent, name, {diameter, diameter});
  // The transparent root takes the finger, while the drawn wheel is a separate child. Rim, spoke,
  // hub and marker can thus turn together without turning the area that is touched.
  Face(root.gameObject(), Color{0, 0, 0, 0}, diameter * 0.5F);
  auto& wheel = root.gameObject().AddComponent<SteeringWheel>();
  wheel.targetGraphic = nullptr;
  RectTransform& rim = MakeElement(root.transform(), "Wheel", {diameter, diameter});
  rim.SetAnchor({0.5F, 0.5F});
  Shadow(rim.gameObject(), 30, {0, 8}, 0.5F);
  Image& ring = Face(rim.gameObject(), theme.panel, diameter * 0.5F);
  // A border turns the disc into a ring: at a diameter of 400 the rim is 44 thick.
  ring.borderWidth = diameter * 0.11F;
  ring.raycastTarget = false;
  RectTransform& edge = MakeElement(rim.transform(), "Edge", {0, 0});
  edge.Stretch();
  Image& e = Face(edge.gameObject(), theme.textDim.WithAlpha(0.5F), diameter * 0.5F);
  e.borderWidth = 2;
  e.raycastTarget = false;
  // Spokes and the top marker make the turn readable at a glance.
  RectTransform& spoke = MakeElement(rim.transform(), "Spoke", {diameter * 0.8F, diameter * 0.08F});
  spoke.SetAnchor({0.5F, 0.5F});
  Face(spoke.gameObject(), theme.panel, diameter * 0.04F).raycastTarget = false;
  RectTransform& hub = MakeElement(rim.transform(), "Hub", {diameter * 0.28F, diameter * 0.28F});
  hub.SetAnchor({0.5F, 0.5F});
  Image& h = Face(hub.gameObject(), theme.panel, diameter * 0.14F);
  h.raycastTarget = false;
  Edge(hub.transform(), diameter * 0.14F, theme.panelBorder);
  RectTransform& mark = MakeElement(rim.transform(), "Marker", {diameter * 0.05F, diameter * 0.11F});
  // A y of 0 is the top, and the pivot there makes the marker hang inward from the rim's outer
  // edge. Its height uses the same 0.11 factor as the ring, so it covers the rim's thickness.
  mark.anchorMin = mark.anchorMax = {0.5F, 0};
  mark.pivot = {0.5F, 0};
  Face(mark.gameObject(), theme.accent, diameter * 0.02F).raycastTarget = false;
  wheel.wheel = &rim;
  return wheel;
}

ScrollView& MakeScrollView(Transform& parent, const std::string& name, Vector2 size, float spacing) {
  RectTransform& root = MakeElement(parent, name, size);
  Face(root.gameObject(), Color{0, 0, 0, 0}, 0);  // a drag on the gaps between rows scrolls too
  auto& view = root.gameObject().AddComponent<ScrollView>();
  RectTransform& content = MakeElement(root.transform(), "Content", {0, 0});
  // The content spans the view's width and is pinned to its top, so it grows downward as rows are
  // added. Its height starts at zero and comes from fitContent below.
  content.anchorMin = {0, 0};
  content.anchorMax = {1, 0};
  content.pivot = {0, 0};
  auto& column = content.gameObject().AddComponent<VerticalLayout>();
  column.spacing = spacing;
  column.fitContent = true;
  column.controlChildCrossSize = true;
  // Rows belong under this content object, where the column lays them out, not directly under the
  // view.
  view.content = &content;
  return view;
}

Image& MakeBadge(Transform& control, Text** count) {
  const Theme& theme = Theme::Get();
  RectTransform& dot = MakeElement(control, "Badge", {44, 44});
  // Centred near the control's top right corner, moved 10 inward both ways. With a radius of 22
  // the dot sticks out 12 beyond the top and right edges.
  dot.anchorMin = dot.anchorMax = {1, 0};
  dot.pivot = {0.5F, 0.5F};
  dot.anchoredPosition = {-10, 10};
  // Without this, a layout group on the control would give the badge a slot of its own.
  dot.ignoreLayout = true;
  Image& image = Face(dot.gameObject(), theme.accent, 22);
  image.raycastTarget = false;
  // Passing null asks for a plain dot; otherwise the caller receives the text, empty at first, to
  // fill in the number.
  if (count) {
    Text& text = MakeLabel(dot.transform(), "Count", "", theme.fontSmall, true, HorizontalAlign::Center);
    text.color = theme.accentText;
    text.rectTransform().Stretch();
    *count = &text;
  }
  return image;
}

// Reuses a binding that is already there, so a second call replaces the whole key list instead of
// adding another component or appending keys.
void BindKeys(GameObject& control, const std::vector<std::string>& keys) {
  auto* binding = control.GetComponent<KeyBinding>();
  if (!binding) binding = &control.AddComponent<KeyBinding>();
  binding->keys = keys;
}

}  // namespace engine::WidgetKit
