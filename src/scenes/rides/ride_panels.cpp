/*
 * Builds the panels that appear over a ride: pause, results, the end of a test drive and the combo
 * limit offer. BuildModal supplies the shared frame, a veil with a centred column, and the
 * builders add rows and texts to that column from top to bottom. Each panel is returned switched
 * off, and activating its root both shows it and starts its entry motion. What the buttons do
 * comes in as actions from the caller, and the results components get pointers to the labels they
 * fill.
 */
#include "scenes/rides/ride_panels.h"

#include "engine/scene/scene.h"
#include "engine/ui/feedback_sequence.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "ui/in_ride/results_panels.h"
#include "ui/widgets/activation_switches.h"

namespace Scenes::Rides {
namespace {

namespace kit = engine::WidgetKit;
using engine::RectTransform;
using engine::Vector2;

constexpr float kPanelWidth = 780;
constexpr float kPadding = 48;
// 780 - 2 * 48 = 684 px, the width that rows, texts and buttons inside a modal share.
constexpr float kInner = kPanelWidth - 2 * kPadding;
constexpr float kButtonHeight = 104;
constexpr float kButtonSpacing = 16;

engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 box, bool bold = true, engine::HorizontalAlign align = engine::HorizontalAlign::Left) {
  engine::Text& label = kit::MakeLabel(parent, name, text, size, bold, align);
  label.rectTransform().sizeDelta = box;
  return label;
}

/// Fades `panel` in and lifts it into place each time it is switched on. The sequence sits on `host`, which stays
/// on, so it keeps playing while the panel is out.
void FadeInOnActivation(engine::GameObject& host, engine::GameObject& panel) {
  auto& sequence = host.AddComponent<engine::FeedbackSequence>();
  engine::Feedback fade;
  fade.kind = engine::Feedback::Kind::Alpha;
  fade.target = &panel;
  fade.duration = engine::Theme::Get().transitionSeconds;
  fade.from = engine::Vector4(0);
  fade.to = engine::Vector4(1);
  // Copies the fade so that both steps have the same target and duration; just the kind and the
  // end values change.
  engine::Feedback lift = fade;
  lift.kind = engine::Feedback::Kind::Position;
  // y grows downward, so going from 40 to 0 moves the panel upward.
  lift.from = {0, 40, 0, 0};
  lift.to = {0, 0, 0, 0};
  sequence.feedbacks = {fade, lift};
  auto& trigger = panel.AddComponent<Widgets::InvokesEventOnActivation>();
  // The lambda keeps a pointer to a sequence on `host`, so `host` must outlive `panel`. With the
  // overlay as host and the panel as its child, that holds.
  engine::FeedbackSequence* played = &sequence;
  trigger.onActivationEvent.Add(sequence, [played] { engine::PlayFeedbacksForward(*played); });
}

// The returned root is the veil, which is what gets switched on and off; the returned column is
// the inner panel, to which callers add their content. Switching the column instead would leave
// the veil dark and skip the entry motion.
ModalPanel BuildModal(RectTransform& overlay, const std::string& name, const std::string& title) {
  const engine::Theme& theme = engine::Theme::Get();
  RectTransform& veil = kit::MakeElement(overlay.transform(), name, {0, 0});
  veil.Stretch();
  // Unlike the readouts of the running ride, the veil leaves raycastTarget at its default and does
  // not let touches through on purpose.
  veil.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0.4F};
  // The height of 0 is a start value: fitContent makes the panel as tall as its title, the rows
  // added later and the padding.
  engine::Image& panel = kit::MakePanel(veil.transform(), name + "-panel", {kPanelWidth, 0});
  panel.rectTransform().SetAnchor({0.5F, 0.5F});
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;
  column.padding = {kPadding, kPadding, 40, 44};
  column.spacing = theme.Space(3);
  column.controlChildCrossSize = true;
  Label(panel.transform(), name + "-title", title, theme.fontTitle, {0, theme.fontTitle * 1.3F}, true,
        engine::HorizontalAlign::Center);
  FadeInOnActivation(overlay.gameObject(), veil.gameObject());
  // Switched off after the trigger is attached, so that the next activation plays the motion.
  veil.gameObject().SetActive(false);
  return {&veil.gameObject(), &panel.rectTransform()};
}

/// A row of a results panel: what it counts on the left, the number on the right.
engine::Text& ResultRow(RectTransform& column, const std::string& name, const std::string& caption) {
  // The caption takes 60 percent of the 684 px and the number 40 percent, about 410 and 274, so
  // they meet without overlapping. A longer caption has to fit that share. Just the number is
  // returned, as the caption never changes.
  const engine::Theme& theme = engine::Theme::Get();
  RectTransform& row = kit::MakeElement(column.transform(), name + "-row", {kInner, 64});
  engine::Text& left = Label(row.transform(), name + "-caption", caption, theme.fontBody, {kInner * 0.6F, 60}, false);
  left.color = theme.textDim;
  left.rectTransform().SetAnchor({0, 0.5F});
  engine::Text& value = Label(row.transform(), name, "0", theme.fontTitle * 0.8F, {kInner * 0.4F, 60}, true,
                              engine::HorizontalAlign::Right);
  value.rectTransform().SetAnchor({1, 0.5F});
  return value;
}

engine::Text& EarnedLine(RectTransform& column) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& earned = Label(column.transform(), "earned", "EARNED CR. 0", theme.fontTitle, {kInner, 84}, true,
                               engine::HorizontalAlign::Center);
  earned.color = theme.accent;
  return earned;
}

engine::Text& BodyText(RectTransform& column, const std::string& name, const std::string& text) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& body = Label(column.transform(), name, text, theme.fontBody * 0.85F, {kInner, 110}, false,
                             engine::HorizontalAlign::Center);
  body.wrap = true;
  body.color = theme.textDim;
  return body;
}

// The action is taken by value and moved into the click event, so whatever it captures must stay
// valid as long as the button does.
engine::Button& RowButton(RectTransform& row, const std::string& name, const std::string& label,
                          const std::string& icon, bool accent, float width, Action action) {
  engine::Button& button = kit::MakeButton(row.transform(), name, label, icon, accent, {width, kButtonHeight});
  button.onClick.Add(button, std::move(action));
  return button;
}

}  // namespace

// The button group starts empty with no height. Buttons are added with AddPanelButton, in the
// order they should appear, because it also grows the group.
PausePanel BuildPausePanel(RectTransform& overlay) {
  PausePanel pause;
  pause.modal = BuildModal(overlay, "pause-panel", "PAUSED");
  RectTransform& buttons = kit::MakeElement(pause.modal.column->transform(), "pause-buttons", {kInner, 0});
  auto& column = buttons.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;
  column.spacing = kButtonSpacing;
  column.controlChildCrossSize = true;
  pause.buttons = &buttons;
  return pause;
}

engine::Button& AddPanelButton(RectTransform& buttons, const std::string& name, const std::string& label,
                               const std::string& icon, bool accent, Action action) {
  // The group is laid out inside the panel's column before its own children, so it carries its height itself.
  const bool first = buttons.transform().childCount() == 0;
  // One button gives 104 px, two give 104 + 16 + 104 = 224, three give 344. `first` is read before
  // the button is made, and a child added to the group by any other way would not be counted.
  buttons.sizeDelta.y += kButtonHeight + (first ? 0 : kButtonSpacing);
  return RowButton(buttons, name, label, icon, accent, kInner, std::move(action));
}

ResultButtons AddResultButtons(RectTransform& column, const std::string& restartLabel, Action restart,
                               Action toGarage) {
  const engine::Theme& theme = engine::Theme::Get();
  const float half = (kInner - theme.Space(3)) / 2;
  RectTransform& row = kit::MakeElement(column.transform(), "result-buttons", {kInner, kButtonHeight});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayout>();
  layout.spacing = theme.Space(3);
  // With both halves present the row is exactly full, half + gap + half = 684 px, so the right
  // alignment shows only when the row holds less than that.
  layout.childAlignment = {1, 0.5F};
  // The restart button sits in a wrapper of its own, which is returned so that the caller can
  // switch off or refill that half without touching the garage button.
  RectTransform& session = kit::MakeElement(row.transform(), "session-buttons", {half, kButtonHeight});
  RowButton(session, "restart", restartLabel, "replay", false, half, std::move(restart))
      .GetComponent<RectTransform>()
      ->Stretch();
  RowButton(row, "to-garage", "GARAGE", "home-variant", true, half, std::move(toGarage));
  return {&session.gameObject(), &row};
}

// `results` is an output: it is set to the component on the modal's root before the function
// returns. The rows appear in the order the fields are filled here, with the earned line last.
ModalPanel BuildDriftResults(RectTransform& overlay, InRideUI::RodeZuzovRideResultsPanel*& results) {
  ModalPanel modal = BuildModal(overlay, "results", "RIDE RESULTS");
  auto& panel = modal.root->AddComponent<InRideUI::RodeZuzovRideResultsPanel>();
  panel.collectedPointsText = &ResultRow(*modal.column, "result-points", "POINTS");
  panel.convertedPointsToMoneyText = &ResultRow(*modal.column, "result-credits", "CREDITS");
  panel.boostedCollectedMoneyText = &ResultRow(*modal.column, "result-boosted", "BOOSTED CREDITS");
  panel.totalEarnedMoneyText = &EarnedLine(*modal.column);
  results = &panel;
  return modal;
}

// Uses the same object name as BuildDriftResults, and differs in its component type and in showing
// the booster's factor where the other shows the boosted credits.
ModalPanel BuildRideResults(RectTransform& overlay, InRideUI::BaseEndSession_UI*& results) {
  ModalPanel modal = BuildModal(overlay, "results", "RIDE RESULTS");
  auto& panel = modal.root->AddComponent<InRideUI::BaseEndSession_UI>();
  panel.collectedPointsText = &ResultRow(*modal.column, "result-points", "POINTS");
  panel.convertedPointsToMoneyText = &ResultRow(*modal.column, "result-credits", "CREDITS");
  panel.totalMoneyBoosterFactorText = &ResultRow(*modal.column, "result-booster", "MONEY BOOSTER");
  panel.totalEarnedMoneyText = &EarnedLine(*modal.column);
  results = &panel;
  return modal;
}

// Has no buttons yet; the caller adds them to the returned column, below the text.
ModalPanel BuildTestDriveEnd(RectTransform& overlay) {
  ModalPanel modal = BuildModal(overlay, "test-drive-end", "TEST DRIVE OVER");
  BodyText(*modal.column, "test-drive-end-text", "LIKED IT? BUY IT IN THE GARAGE, OR WATCH AN AD TO DRIVE IT AGAIN.");
  return modal;
}

// Not a modal: there is no veil, so the ride stays in view. The buttons just run the given
// actions, and hiding the panel is left to those.
engine::GameObject& BuildMultiplierOffer(RectTransform& overlay, Action accept, Action skip) {
  const engine::Theme& theme = engine::Theme::Get();
  constexpr float kWidth = 640;
  engine::Image& panel = kit::MakePanel(overlay.transform(), "multiplier-offer", {kWidth, 0});
  RectTransform& rt = panel.rectTransform();
  rt.SetAnchor({0.5F, 0});
  // The drift combo's block ends at 30 + 210 = 240 px from the top, so the offer opens 30 px below
  // it.
  rt.anchoredPosition = {0, 270};
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;
  column.padding = {36, 36, 28, 32};
  column.spacing = theme.Space(2);
  column.controlChildCrossSize = true;
  engine::Text& title = Label(panel.transform(), "offer-title", "COMBO LIMIT X10", theme.fontTitle * 0.8F,
                              {0, theme.fontTitle}, true, engine::HorizontalAlign::Center);
  title.color = theme.accent;
  engine::Text& text = Label(panel.transform(), "offer-text", "WATCH AN AD TO RAISE YOUR COMBO LIMIT FOR THIS RIDE",
                             theme.fontSmall, {0, theme.fontSmall * 2.8F}, false, engine::HorizontalAlign::Center);
  text.wrap = true;
  text.color = theme.textDim;
  RectTransform& row = kit::MakeElement(panel.transform(), "offer-buttons", {0, kButtonHeight});
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayout>();
  layout.spacing = theme.Space(3);
  // The 72 is the two 36 px side paddings set above; change them together or the buttons no longer
  // fill the row.
  const float half = (kWidth - 72 - theme.Space(3)) / 2;
  RowButton(row, "offer-skip", "NO THANKS", "", false, half, std::move(skip));
  RowButton(row, "offer-accept", "WATCH AD", "play-circle", true, half, std::move(accept));
  FadeInOnActivation(overlay.gameObject(), panel.gameObject());
  panel.gameObject().SetActive(false);
  return panel.gameObject();
}

}  // namespace Scenes::Rides
