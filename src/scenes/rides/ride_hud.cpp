/*
 * Builds the widgets a running ride shows and hands their pointers to the components that update
 * them; here they get only starting texts and colours. BuildRideFrame comes first, since the other
 * builders work under the main panel it creates or on a layer beside it. Each of them makes
 * elements, positions them with Place and fills in the fields of a display, a timer or a scorer.
 * Readout panels turn raycastTarget off so that touches reach what lies beneath. The total, the
 * credits and a TopRight timer share one column found by name, so the order of the calls is their
 * order down the screen.
 */
#include "scenes/rides/ride_hud.h"

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/feedback_sequence.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "engine/ui/wiggle.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/scoring/drift_pts_money_equivalent_processor.h"
#include "rides/scoring/race_points_calculation.h"
#include "scenes/rides/car_controls.h"
#include "ui/in_ride/camera_modes_changer.h"
#include "ui/in_ride/car_behaviour_type_switcher_ui.h"
#include "ui/in_ride/car_dashboard_ui.h"
#include "ui/in_ride/display_drift_points_ui.h"
#include "ui/in_ride/race_points_displays.h"
#include "ui/in_ride/vehicle_dashboard_ui.h"
#include "ui/widgets/activation_switches.h"

namespace Scenes::Rides {
namespace {

namespace kit = engine::WidgetKit;
using engine::RectTransform;
using engine::Vector2;

constexpr float kEdge = 40;  // reference px from the screen's edges to the top bar
constexpr int kRideScreenSortOrder = 20;
constexpr float kTopRightWidth = 420;
// This height and kCreditsPanelHeight size the panels of the top-right column and also go into the
// UnderDriftColumn offset in BuildTimer, which has no layout to follow. Change them here, not in
// the panel builders, or that timer ends up over the credits or too far below them.
constexpr float kTotalPanelHeight = 130;
constexpr float kCreditsPanelHeight = 96;
constexpr float kTimerHeight = 96;
/// Seconds the curtain stays closed (the car's settling second, and a little more), then how long it takes to lift.
constexpr float kCurtainSeconds = 1.1F;
// Counted after kCurtainSeconds, so the curtain is fully clear 1.1 + 0.35 = 1.45 seconds after it
// is switched on.
constexpr float kCurtainFadeSeconds = 0.35F;
constexpr engine::Color kCurtainColor{0.03F, 0.03F, 0.04F, 1};

// Replaces the size MakeLabel gave the label with `box`. A {0, 0} box suits a label that is
// stretched over its parent straight afterwards, as in BuildSwitchSide.
engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& text, float size,
                    Vector2 box, bool bold = true, engine::HorizontalAlign align = engine::HorizontalAlign::Left) {
  engine::Text& label = kit::MakeLabel(parent, name, text, size, bold, align);
  label.rectTransform().sizeDelta = box;
  return label;
}

// Offsets are measured from the anchor and y grows downward. {1, 0} with {-40, 40} is therefore 40
// px in from the right and 40 px down from the top, and anything anchored to the right or the
// bottom takes a negative offset to stay inside its parent.
void Place(RectTransform& rt, Vector2 anchor, Vector2 position) {
  rt.SetAnchor(anchor);
  rt.anchoredPosition = position;
}

// Fills in one step of a sequence and leaves its delay at the default, so a caller that needs one
// sets it on the result, as BuildCurtain does. The step keeps a bare pointer to `target`, which
// must live as long as the sequence can play.
engine::Feedback Motion(engine::Feedback::Kind kind, engine::GameObject& target, float duration, engine::Vector4 from,
                        engine::Vector4 to) {
  engine::Feedback f;
  f.kind = kind;
  f.target = &target;
  f.duration = duration;
  f.from = from;
  f.to = to;
  return f;
}

/// A scale punch on `target`: it jumps to `peak` and settles back in `seconds`.
engine::FeedbackSequence& Punch(engine::GameObject& host, engine::GameObject& target, float peak, float seconds) {
  // Every call adds one more sequence to `host`, so several punches can sit on the same object and
  // must be told apart by the returned reference. Nothing plays here: the display that receives
  // the pointer starts it.
  auto& sequence = host.AddComponent<engine::FeedbackSequence>();
  sequence.feedbacks.push_back(
      Motion(engine::Feedback::Kind::Scale, target, seconds, engine::Vector4(peak), engine::Vector4(1)));
  return sequence;
}

// Reads frame.main, so that must be set before the call. Pause gets its key but no click action;
// the button goes out through frame.pause for the caller to wire. The camera button is complete
// once this returns.
void BuildTopLeftButtons(RideFrame& frame) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Button& pause = kit::MakeIconButton(frame.main->transform(), "pause", "pause");
  Place(*pause.GetComponent<RectTransform>(), {0, 0}, {kEdge, kEdge});
  kit::BindKeys(pause.gameObject(), {"Escape"});
  frame.pause = &pause;

  engine::Button& camera = kit::MakeIconButton(frame.main->transform(), "camera", "video");
  // The camera starts 104 px and one theme gap to the right of where pause starts. The 104 is
  // written out here, not read from the pause button, so it has to follow any change of that
  // button's width.
  Place(*camera.GetComponent<RectTransform>(), {0, 0}, {kEdge + 104 + theme.Space(3), kEdge});
  kit::BindKeys(camera.gameObject(), {"C"});
  engine::Text& number = Label(camera.transform(), "camera-number", "1", theme.fontSmall * 0.8F, {40, 30}, true,
                               engine::HorizontalAlign::Center);
  number.color = theme.accent;
  Place(number.rectTransform(), {0.5F, 1}, {0, -6});
  auto& changer = camera.gameObject().AddComponent<InRideUI::CameraModesChanger>();
  changer.cameraModePositionNumberText = &number;
  // The lambda holds a reference to the changer. Both sit on the button's own object, so the
  // reference lasts as long as the button can be clicked.
  camera.onClick.Add(changer, [&changer] { changer.NextCameraMode(); });
}

/// A round gauge: a dim ring and over it a ring that fills clockwise from the top; returns the filling ring.
engine::Image& Ring(engine::Transform& parent, const std::string& name, float diameter, float thickness) {
  // The dim ring is the parent and the filling ring its stretched child. Callers get the child,
  // since fillAmount is what changes during a ride, and must go through its parent to position the
  // gauge: moving the child alone would slide the fill off its background.
  RectTransform& ring = kit::MakeElement(parent, name, {diameter, diameter});
  auto& back = ring.gameObject().AddComponent<engine::Image>();
  back.color = engine::Theme::Get().surfacePressed;
  // Half the diameter as corner radius turns the square into a circle, and the border width leaves
  // just its rim. The fill repeats both values so that the two rings coincide.
  back.cornerRadius = diameter / 2;
  back.borderWidth = thickness;
  back.raycastTarget = false;
  RectTransform& fillRt = kit::MakeElement(ring.transform(), name + "-fill", {0, 0});
  fillRt.Stretch();
  auto& fill = fillRt.gameObject().AddComponent<engine::Image>();
  fill.cornerRadius = diameter / 2;
  fill.borderWidth = thickness;
  fill.type = engine::Image::Type::Filled;
  fill.fillMethod = engine::Image::FillMethod::Radial360;
  fill.fillAmount = 0;
  fill.raycastTarget = false;
  return fill;
}

// Shared by both dashboards, which therefore have the same object name and the same place, 40 px
// above the bottom edge. A screen takes one of them.
engine::Image& DashboardPanel(RectTransform& main, Vector2 size) {
  engine::Image& panel = kit::MakePanel(main.transform(), "dashboard", size);
  panel.raycastTarget = false;
  Place(panel.rectTransform(), {0.5F, 1}, {0, -kEdge});
  return panel;
}

engine::Text& GearReadout(engine::Transform& parent, Vector2 anchor, Vector2 position) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& gear =
      Label(parent, "gear", "N", theme.fontHero * 1.1F, {130, 120}, true, engine::HorizontalAlign::Center);
  Place(gear.rectTransform(), anchor, position);
  return gear;
}

/// The top-right block that holds the total, the credits and a drift timer in one column.
RectTransform& TopRightColumn(RectTransform& main) {
  // The first caller creates the column and later ones find it by name. Renaming it in one of the
  // two places would give each caller a column of its own in the same corner, with the panels on
  // top of each other.
  if (engine::Transform* found = main.transform().Find("top-right")) {
    return *found->gameObject().GetComponent<RectTransform>();
  }
  RectTransform& column = kit::MakeElement(main.transform(), "top-right", {kTopRightWidth, 0});
  Place(column, {1, 0}, {-kEdge, kEdge});
  auto& layout = column.gameObject().AddComponent<engine::VerticalLayout>();
  // The column is created with a height of 0 and grows with its children, so a screen with just
  // the total takes no more room than that one panel.
  layout.fitContent = true;
  layout.spacing = engine::Theme::Get().Space(2);
  layout.controlChildCrossSize = true;
  return column;
}

/// A car that arrives with a new location settles for a second where it stood in the garage, which is nowhere
/// here: a dark curtain over the screen hides that second and then lifts.
void BuildCurtain(engine::GameObject& root) {
  RectTransform& curtain = kit::MakeElement(root.transform(), "curtain", {0, 0});
  curtain.Stretch();
  auto& image = curtain.gameObject().AddComponent<engine::Image>();
  image.color = kCurtainColor;
  // The curtain covers the screen but does not catch touches, so the buttons under it work while
  // it is closed and after it has faded, when it is still there at zero alpha.
  image.raycastTarget = false;
  auto& lift = curtain.gameObject().AddComponent<engine::FeedbackSequence>();
  engine::Feedback fade = Motion(engine::Feedback::Kind::Alpha, curtain.gameObject(), kCurtainFadeSeconds,
                                 engine::Vector4(1), engine::Vector4(0));
  fade.delay = kCurtainSeconds;
  lift.feedbacks.push_back(fade);
  engine::FeedbackSequence* played = &lift;
  // The fade starts when the curtain object is activated, not when it is built, so the delay
  // counts from the moment the screen appears.
  curtain.gameObject().AddComponent<Widgets::InvokesEventOnActivation>().onActivationEvent.Add(
      lift, [played] { engine::PlayFeedbacksForward(*played); });
}

/// One side of the test drive's switch. The switch paints the face and the label to show the chosen side, so the
/// press look goes to a tint of its own over them, which leaves the switch's colours alone.
struct SwitchSide {
  engine::Button* button = nullptr;
  engine::Image* face = nullptr;
  engine::Text* label = nullptr;
};

// `side` is the horizontal anchor, 0 for left and 1 for right, and it also picks the sign of the
// inset. In the 440 px panel the left side spans 12 to 208 and the right side 232 to 428, which
// leaves a 24 px gap between them.
SwitchSide BuildSwitchSide(engine::Transform& panel, const std::string& name, const std::string& text, float side) {
  const engine::Theme& theme = engine::Theme::Get();
  RectTransform& rt = kit::MakeElement(panel, name, {196, 104});
  Place(rt, {side, 0.5F}, {side < 0.5F ? 12.0F : -12.0F, 0});
  SwitchSide parts;
  parts.face = &rt.gameObject().AddComponent<engine::Image>();
  parts.face->color = theme.surface;
  parts.face->cornerRadius = theme.cornerRadius * 0.7F;
  parts.label = &Label(rt.transform(), "Label", text, theme.fontBody, {0, 0}, true, engine::HorizontalAlign::Center);
  parts.label->rectTransform().Stretch();
  RectTransform& tintRt = kit::MakeElement(rt.transform(), "Tint", {0, 0});
  tintRt.Stretch();
  auto& tint = tintRt.gameObject().AddComponent<engine::Image>();
  // Zero alpha keeps the tint invisible at rest, so the colours the switch paints on the face and
  // the label show through unchanged.
  tint.color = engine::Color{1, 1, 1, 0};
  tint.cornerRadius = parts.face->cornerRadius;
  tint.raycastTarget = false;
  parts.button = &rt.gameObject().AddComponent<engine::Button>();
  // Pointing the button at the tint is what keeps the two apart. With the face as target, the
  // button's colour changes and the switch's would overwrite each other.
  parts.button->targetGraphic = &tint;
  parts.button->pressedColor = theme.surfacePressed;
  parts.button->pressedScale = theme.pressedScale;
  return parts;
}

}  // namespace

// Children added later to the root draw over earlier ones, so the order here is the layering: main
// panel, overlay, curtain. The frame holds plain pointers into the tree under `root` and owns none
// of it.
RideFrame BuildRideFrame(engine::GameObject& root) {
  RideFrame frame;
  frame.root = &root;
  root.AddComponent<RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = kRideScreenSortOrder;
  frame.controls = &root.AddComponent<InRideUI::CarControlUI>();
  RectTransform& main = kit::MakeElement(root.transform(), "main-interaction", {0, 0});
  main.Stretch();
  // The main panel starts switched off and stays so until the caller activates it, so the builders
  // can fill it before any of it is shown.
  main.gameObject().SetActive(false);
  frame.main = &main;
  BuildCarControls(main, *frame.controls);
  // Must come after frame.main is set, because the buttons are created under it.
  BuildTopLeftButtons(frame);
  RectTransform& overlay = kit::MakeElement(root.transform(), "overlay", {0, 0});
  overlay.Stretch();
  frame.overlay = &overlay;
  // Built last so that the curtain also covers the overlay's panels.
  BuildCurtain(root);
  return frame;
}

// The component sits on the panel and gets pointers to its labels and segments; the texts given
// here are what shows until it first writes to them.
void BuildTextDashboard(RectTransform& main) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = DashboardPanel(main, {600, 176});
  auto& dashboard = panel.gameObject().AddComponent<InRideUI::CarDashboard_UI>();
  dashboard.gearText = &GearReadout(panel.transform(), {0, 0.5F}, {24, 0});
  dashboard.speedText = &Label(panel.transform(), "speed", "000 km/h", theme.fontTitle, {300, 70});
  Place(dashboard.speedText->rectTransform(), {0, 0}, {170, 26});
  dashboard.rpmText =
      &Label(panel.transform(), "rpm", "0 rpm", theme.fontSmall, {200, 40}, false, engine::HorizontalAlign::Right);
  dashboard.rpmText->color = theme.textDim;
  Place(dashboard.rpmText->rectTransform(), {1, 0}, {-28, 40});
  RectTransform& segments = kit::MakeElement(panel.transform(), "rev-segments", {400, 22});
  Place(segments, {0, 1}, {170, -34});
  auto& row = segments.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = 8;
  row.controlChildCrossSize = true;
  // The row is 400 px wide and fits nine segments: 9 * 37 + 8 * 8 = 397. A higher kSegments needs
  // narrower segments or smaller gaps.
  for (int i = 0; i < InRideUI::CarDashboard_UI::kSegments; ++i) {
    RectTransform& segment = kit::MakeElement(segments.transform(), "segment", {37, 22});
    auto& image = segment.gameObject().AddComponent<engine::Image>();
    image.cornerRadius = 5;
    // Takes the unlit colour from the dashboard itself, so the segments look right before the
    // first update.
    image.color = dashboard.rpm_off;
    image.raycastTarget = false;
    // Index 0 is the leftmost segment, as the layout places children in the order they are
    // created.
    dashboard.rpm_lines[static_cast<std::size_t>(i)] = &image;
  }
}

void BuildGaugeDashboard(RectTransform& main) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = DashboardPanel(main, {440, 200});
  auto& dashboard = panel.gameObject().AddComponent<InRideUI::VehicleDashboardUI>();
  engine::Image& fill = Ring(panel.transform(), "rev-gauge", 160, 14);
  // Ring returns the fill, so the gauge is placed through the fill's parent. The gear readout
  // below goes into that same parent, centred, and is created after the fill so that it draws over
  // it.
  Place(*fill.transform().parent()->gameObject().GetComponent<RectTransform>(), {0, 0.5F}, {24, 0});
  dashboard.rpmIndicator = &fill;
  dashboard.gearText = &GearReadout(*fill.transform().parent(), {0.5F, 0.5F}, {0, 0});
  dashboard.speedText =
      &Label(panel.transform(), "speed", "000", theme.fontHero, {220, 100}, true, engine::HorizontalAlign::Center);
  Place(dashboard.speedText->rectTransform(), {1, 0.5F}, {-24, -14});
  // The unit is a label of its own, so speedText holds digits alone, unlike in the text dashboard,
  // where its starting text includes the unit.
  engine::Text& unit = Label(panel.transform(), "speed-unit", "KM/H", theme.fontSmall, {220, 36}, false,
                             engine::HorizontalAlign::Center);
  unit.color = theme.textDim;
  Place(unit.rectTransform(), {1, 0.5F}, {-24, 50});
}

void BuildDriftPoints(RectTransform& main, Gameplay::Scoring::DriftPointsCollecting& scorer) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& display = main.gameObject().AddComponent<InRideUI::DisplayDriftPointsUI>();
  display.driftPointsCollecting = &scorer;

  // The combo: its points large, the multiplier under them; it shakes harder as the multiplier climbs.
  RectTransform& combo = kit::MakeElement(main.transform(), "combo", {760, 210});
  Place(combo, {0.5F, 0}, {0, kEdge - 10});
  // The shake and the opening pop act on this inner group, while the display gets the outer combo
  // object. The combo's place on the screen is thus never disturbed by the motion inside it.
  RectTransform& shaking = kit::MakeElement(combo.transform(), "combo-group", {0, 0});
  shaking.Stretch();
  engine::Text& points = Label(shaking.transform(), "combo-points", "0", theme.fontHero * 1.35F, {760, 130}, true,
                               engine::HorizontalAlign::Center);
  Place(points.rectTransform(), {0.5F, 0}, {0, 0});
  engine::Image& pill = kit::MakePanel(shaking.transform(), "combo-multiplier-pill", {180, 64});
  pill.raycastTarget = false;
  // The points take the top 130 px, so the pill starts 4 px below them and ends at 134 + 64 = 198,
  // inside the 210 px block.
  Place(pill.rectTransform(), {0.5F, 0}, {0, 134});
  engine::Text& x =
      Label(pill.transform(), "combo-x", "X", theme.fontBody, {40, 56}, true, engine::HorizontalAlign::Right);
  x.color = theme.accent;
  Place(x.rectTransform(), {0, 0.5F}, {22, 0});
  engine::Text& multiplier = Label(pill.transform(), "combo-multiplier", "1.0", theme.fontBody, {100, 56}, true);
  multiplier.color = theme.accent;
  Place(multiplier.rectTransform(), {0, 0.5F}, {66, 0});
  auto& wiggle = shaking.gameObject().AddComponent<engine::Wiggle>();
  wiggle.positionAmplitude = {5, 4};
  wiggle.rotationAmplitude = 1.2F;
  display.pointsDisplayObject = &combo.gameObject();
  display.pointsInComboText = &points;
  display.comboMultiplierText = &multiplier;
  display.wiggle = &wiggle;

  // The banked total, top right.
  RectTransform& column = TopRightColumn(main);
  engine::Image& totalPanel = kit::MakePanel(column.transform(), "total-panel", {kTopRightWidth, kTotalPanelHeight});
  totalPanel.raycastTarget = false;
  engine::Text& caption = Label(totalPanel.transform(), "total-caption", "TOTAL", theme.fontSmall, {200, 36}, false);
  caption.color = theme.textDim;
  Place(caption.rectTransform(), {0, 0}, {28, 16});
  engine::Text& total = Label(totalPanel.transform(), "total-points", "0", theme.fontTitle, {364, 70}, true,
                              engine::HorizontalAlign::Right);
  Place(total.rectTransform(), {1, 1}, {-28, -12});
  display.totalCollectedPointsText = &total;

  // A combo opens with a pop and closes with the same pop played backwards.
  engine::GameObject& host = main.gameObject();
  // The sequences live on the main panel, not on the combo they animate, so switching the combo
  // object off does not switch them off with it.
  auto& init = host.AddComponent<engine::FeedbackSequence>();
  init.feedbacks.push_back(
      Motion(engine::Feedback::Kind::Scale, shaking.gameObject(), 0.2F, engine::Vector4(0.6F), engine::Vector4(1)));
  init.feedbacks.push_back(
      Motion(engine::Feedback::Kind::Alpha, shaking.gameObject(), 0.2F, engine::Vector4(0), engine::Vector4(1)));
  display.biDirectionalInit = &init;
  display.comboMultiplierChangedFeedbacks = &Punch(host, pill.gameObject(), 1.25F, 0.25F);
  display.addedTotalCollectedPointsFeedbacks = &Punch(host, total.gameObject(), 1.2F, 0.3F);
}

// No display component here: the processor itself gets the label and the booster mark and must not
// use them once the panel is destroyed. Call this after BuildDriftPoints, or the credits land
// above the total.
void BuildDriftCredits(RectTransform& main, Gameplay::Scoring::DriftPtsMoneyEquivalentProcessor& money) {
  const engine::Theme& theme = engine::Theme::Get();
  RectTransform& column = TopRightColumn(main);
  engine::Image& panel = kit::MakePanel(column.transform(), "credits-panel", {kTopRightWidth, kCreditsPanelHeight});
  panel.raycastTarget = false;
  engine::Icon& coin = kit::MakeIcon(panel.transform(), "credits-icon", "coin", 48);
  coin.color = theme.accent;
  Place(coin.rectTransform(), {0, 0.5F}, {24, 0});
  engine::Text& credits = Label(panel.transform(), "credits", "0", theme.fontTitle * 0.85F, {220, 64}, true,
                                engine::HorizontalAlign::Right);
  Place(credits.rectTransform(), {1, 0.5F}, {-28, 0});
  engine::Text& boosted = Label(panel.transform(), "money-booster", "X2", theme.fontSmall, {70, 40}, true);
  boosted.color = theme.accent;
  // The coin ends at 24 + 48 = 72 and the mark spans 84 to 154. The credits box begins at 420 - 28
  // - 220 = 172, so the two stay clear of each other.
  Place(boosted.rectTransform(), {0, 0.5F}, {84, 0});
  boosted.gameObject().SetActive(false);
  money.moneyText = &credits;
  money.moneyBoosterIndicatorGO = &boosted.gameObject();
}

// Takes the same spot at the top centre as the drift combo, so the two would overlap on one
// screen.
void BuildRacePoints(RectTransform& main, Gameplay::Scoring::RacePointsCalculation& scorer) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& display = main.gameObject().AddComponent<InRideUI::RacePointsCalculationDisplay_UI>();
  display.racePointsCalculation = &scorer;
  RectTransform& block = kit::MakeElement(main.transform(), "race-points-block", {640, 200});
  Place(block, {0.5F, 0}, {0, kEdge - 10});
  engine::Text& points = Label(block.transform(), "race-points", "0", theme.fontHero * 1.2F, {640, 120}, true,
                               engine::HorizontalAlign::Center);
  Place(points.rectTransform(), {0.5F, 0}, {0, 0});
  engine::Text& factor =
      Label(block.transform(), "race-factor", "X1", theme.fontBody, {110, 50}, true, engine::HorizontalAlign::Right);
  factor.color = theme.accent;
  // The factor's middle is at 126 + 25 = 151 and the bar's at 142 + 9 = 151, which puts them on
  // one line under the points. Move both together.
  Place(factor.rectTransform(), {0.5F, 0}, {-215, 126});
  engine::ProgressBar& progress = kit::MakeProgressBar(block.transform(), "race-progress", {320, 18});
  Place(*progress.GetComponent<RectTransform>(), {0.5F, 0}, {40, 142});
  display.racePointsText = &points;
  display.racePointsFactorText = &factor;
  display.progressSlider = &progress;
  display.multiplierChangedFeedbacks = &Punch(main.gameObject(), factor.gameObject(), 1.4F, 0.3F);
}

Timers::SimpleTimer_UI& BuildTimer(RectTransform& main, TimerPlace place) {
  const engine::Theme& theme = engine::Theme::Get();
  const Vector2 size{place == TimerPlace::TopCentre ? 280 : kTopRightWidth, kTimerHeight};
  // A TopRight timer goes into the shared column and is not placed by hand, as the layout does
  // that. It ends up at the foot only when it is built after the total and the credits.
  engine::Image& panel = place == TimerPlace::TopRight ? kit::MakePanel(TopRightColumn(main).transform(), "timer", size)
                                                       : kit::MakePanel(main.transform(), "timer", size);
  panel.raycastTarget = false;
  if (place == TimerPlace::TopCentre) Place(panel.rectTransform(), {0.5F, 0}, {0, kEdge});
  if (place == TimerPlace::UnderDriftColumn) {
    const float spacing = theme.Space(2);
    // Repeats by hand what the column's layout would do: 40 + 130 + 96 = 266 px plus two gaps. The
    // gap must stay the same Space(2) that TopRightColumn uses.
    Place(panel.rectTransform(), {1, 0}, {-kEdge, kEdge + kTotalPanelHeight + spacing + kCreditsPanelHeight + spacing});
  }
  engine::Image& fill = Ring(panel.transform(), "timer-ring", 60, 8);
  Place(*fill.transform().parent()->gameObject().GetComponent<RectTransform>(), {0, 0.5F}, {22, 0});
  // The 110 px leave room for the ring and the right inset. In a 280 px panel the text is 170 wide
  // and starts at 84, just past the ring's end at 82.
  engine::Text& time = Label(panel.transform(), "timer-text", "0:00", theme.fontTitle * 0.9F, {size.x - 110, 70}, true,
                             engine::HorizontalAlign::Right);
  Place(time.rectTransform(), {1, 0.5F}, {-26, 0});
  auto& timer = panel.gameObject().AddComponent<Timers::SimpleTimer_UI>();
  timer.timerText = &time;
  timer.fillAmountTimeIndicator = &fill;
  return timer;
}

// The new layer is added as the root's last child, above the curtain, and then moved to just after
// the main panel, which pushes the overlay and the curtain one step up.
RectTransform& BuildSessionClockLayer(RideFrame& frame) {
  RectTransform& clock = kit::MakeElement(frame.root->transform(), "session-clock", {0, 0});
  clock.Stretch();
  // Over the main panel, under the pause and results panels.
  clock.transform().SetSiblingIndex(frame.main->transform().GetSiblingIndex() + 1);
  return clock;
}

// Uses the same corner as the total and credits column, so a screen has room for one or the other.
void BuildBehaviourSwitch(RectTransform& main) {
  engine::Image& panel = kit::MakePanel(main.transform(), "behaviour-switch", {440, 128});
  Place(panel.rectTransform(), {1, 0}, {-kEdge, kEdge});
  auto& switcher = panel.gameObject().AddComponent<InRideUI::CarBehaviourTypeSwitcher_UI>();
  SwitchSide drift = BuildSwitchSide(panel.transform(), "behaviour-drift", "DRIFT", 0);
  SwitchSide racing = BuildSwitchSide(panel.transform(), "behaviour-racing", "RACING", 1);
  switcher.driftTypeText = drift.label;
  switcher.racingTypeText = racing.label;
  switcher.driftButtonImage = drift.face;
  switcher.racingButtonImage = racing.face;
  // The switcher sits on the panel that contains both buttons, so the reference held by each
  // lambda stays valid while they exist. The SwitchSide values are just pointers and may go out of
  // scope.
  drift.button->onClick.Add(switcher, [&switcher] { switcher.SetDriftBehaviourType(); });
  racing.button->onClick.Add(switcher, [&switcher] { switcher.SetRacingBehaviourType(); });
}

}  // namespace Scenes::Rides
