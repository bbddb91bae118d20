#pragma once
/// Ready-made widgets in the theme's look, for the scenes that build screens: each call makes the object tree of one
/// widget under `parent`, wired and sized (reference px), and returns its main component. Position them through
/// their RectTransform. Every control is at least the theme's touch target on its short side.
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selector.h"
#include "engine/ui/slider.h"
#include "engine/ui/steering_wheel.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine::WidgetKit {

/// A root canvas object on a new scene object.
Canvas& MakeCanvas(const std::string& name, int sortOrder = 0);
/// An empty element.
RectTransform& MakeElement(Transform& parent, const std::string& name, Vector2 size);
/// A near-black translucent panel over the blurred frame, with the theme's corners and a soft shadow.
Image& MakePanel(Transform& parent, const std::string& name, Vector2 size);
Text& MakeLabel(Transform& parent, const std::string& name, const std::string& text, float fontSize, bool bold = false,
                HorizontalAlign align = HorizontalAlign::Left);
Icon& MakeIcon(Transform& parent, const std::string& name, const std::string& icon, float size);
/// A button with a label and, when given, an icon before it. `accent` fills it with the hot colour.
Button& MakeButton(Transform& parent, const std::string& name, const std::string& label, const std::string& icon = "",
                   bool accent = false, Vector2 size = {320, 104});
/// A tab of a bottom bar: the icon above a small label.
Button& MakeTabButton(Transform& parent, const std::string& name, const std::string& label, const std::string& icon,
                      Vector2 size = {150, 120});
/// A round button showing only an icon.
Button& MakeIconButton(Transform& parent, const std::string& name, const std::string& icon, float size = 104);
/// A held control (pedal, handbrake) with an icon and an optional key.
HoldButton& MakeHoldButton(Transform& parent, const std::string& name, const std::string& icon, Vector2 size,
                           const std::vector<std::string>& keys = {});
Toggle& MakeToggle(Transform& parent, const std::string& name, const std::string& label, Vector2 size = {420, 96});
Switch& MakeSwitch(Transform& parent, const std::string& name, const std::string& label, Vector2 size = {420, 96});
/// A labelled slider with its value shown at the right.
Slider& MakeSlider(Transform& parent, const std::string& name, const std::string& label, float minValue, float maxValue,
                   bool wholeNumbers, Vector2 size = {560, 120});
Selector& MakeSelector(Transform& parent, const std::string& name, const std::vector<std::string>& items,
                       Vector2 size = {520, 104});
InputField& MakeInputField(Transform& parent, const std::string& name, const std::string& placeholder, int maxLength,
                           Vector2 size = {560, 104});
ProgressBar& MakeProgressBar(Transform& parent, const std::string& name, Vector2 size = {560, 28});
Joystick& MakeJoystick(Transform& parent, const std::string& name, float diameter = 320);
SteeringWheel& MakeSteeringWheel(Transform& parent, const std::string& name, float diameter = 340);
/// A clipped vertical list: add rows under `content`.
ScrollView& MakeScrollView(Transform& parent, const std::string& name, Vector2 size, float spacing = 16);
/// A small accent dot at the top right of a control, drawn over it and ignored by its layout; with `count` given it
/// holds a label for a number, returned there.
Image& MakeBadge(Transform& control, Text** count = nullptr);
/// Adds a key binding with its hint to a control.
void BindKeys(GameObject& control, const std::vector<std::string>& keys);

}  // namespace engine::WidgetKit
