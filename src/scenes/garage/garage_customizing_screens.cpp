/*
 * Builds the four garage screens that change a car: upgrades, tuning, wheels and paint. Each
 * builder makes a screen with a Back button and a dock, adds the components that do the work,
 * fills in their references to one another, and registers the screen through AddCustomizingScreen,
 * whose close callback stores the car. Presses and slider moves then go from a control to its
 * component. The callbacks hold references to those components and to the navigator, saver and
 * info panel behind the GarageContext, so these must outlive the screens.
 */
#include <array>

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/model/paints_holder.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_layout.h"
#include "scenes/garage/garage_screens.h"
#include "scenes/garage/garage_strip.h"
#include "ui/customizing/adjustment_sliders.h"
#include "ui/customizing/car_parts_painting.h"
#include "ui/customizing/component_upgrades.h"
#include "ui/customizing/tuning_part_selection_processor.h"
#include "ui/customizing/visual_wheels_selection.h"
#include "ui/garage/car_info_panel.h"
#include "ui/garage/cinematic_camera_transition_starter.h"
#include "ui/garage/save_car_entity_data_to_cloud_ui.h"
#include "ui/widgets/color_follower.h"

namespace Scenes {

namespace kit = engine::WidgetKit;
using namespace GarageLayout;
using namespace UserInterfaceInteraction::CarCustomizing;
using UserInterfaceInteraction::CinematicCameraViewSetupData;

namespace {

// Reference px. The contents keep 32 clear at either side, so a panel in the upgrades dock is 700
// - 64 = 636 wide.
constexpr float kUpgradesDockWidth = 700;
constexpr float kTuningDockWidth = 930;
// Shared by the wheels and paint screens. The rim options fill it exactly, 24 + 242 + 24 = 290, so
// a lower dock would cut into them.
constexpr float kStripDockHeight = 290;

// The name becomes the stem of the screen's object name: "paint" gives "paint-screen".
// AddCustomizingScreen takes the same stem as the navigator's key.
engine::GameObject& ScreenWithBack(GarageContext& garage, const std::string& name) {
  engine::GameObject& screen = MakeScreen(garage.screens, name + "-screen");
  MakeBackButton(screen.transform(), [&nav = garage.navigator] { nav.Back(); });
  return screen;
}

/// A customizing screen: on open the camera takes `view`; on close the car's set-up is stored.
void AddCustomizingScreen(GarageContext& garage, const std::string& name, engine::GameObject& screen,
                          std::function<void()> onOpen) {
  // What happens on open is left wholly to the caller's callback. Wheels and paint pass nullptr,
  // which leaves onOpen empty.
  GarageNavigator::Screen entry;
  entry.root = &screen;
  entry.onOpen = std::move(onOpen);
  // The car is looked up when the screen closes, not when it is registered, so the info panel gets
  // whichever car is driven by then. The save comes first, then the panel's update.
  entry.onClose = [&saver = garage.saver, &info = garage.carInfo] {
    saver.SaveCarEntityDataToCloud();
    info.OnCarEntityChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
  };
  garage.navigator.AddScreen(name, std::move(entry));
}

// Spans the dock at any width: the anchors stretch across it, and -64 with an offset of 32 leaves
// 32 at both sides. It ends at 24 + 64 = 88, so what goes below must start lower.
engine::Text& Title(engine::Transform& dock, const std::string& name, const std::string& text) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& title = kit::MakeLabel(dock, name, text, theme.fontTitle, true);
  title.upperCase = true;
  title.rectTransform().anchorMin = {0, 0};
  title.rectTransform().anchorMax = {1, 0};
  title.rectTransform().pivot = {0, 0};
  title.rectTransform().sizeDelta = {-64, 64};
  title.rectTransform().anchoredPosition = {32, 24};
  return title;
}

// Leaves the size alone. The element is returned so that a caller can set `sizeDelta` or `pivot`
// in the same statement, after the anchor is in place.
engine::RectTransform& PlaceAt(engine::RectTransform& rt, engine::Vector2 anchor, engine::Vector2 position) {
  rt.SetAnchor(anchor);
  rt.anchoredPosition = position;
  return rt;
}

// Upgrades.

struct PartPanel {
  const char* name;
  const char* label;
  const char* icon;
  // A pointer to a member, not a view: it names which of the garage camera's views belongs to the
  // part, so the table can be written without a camera at hand.
  CinematicCameraViewSetupData GarageCameraViews::*view;
};

/// One part's panel: the part's name, the level selector, the description and the action button.
template <class Panel>
engine::GameObject& BuildPartPanel(engine::Transform& area, const PartPanel& part) {
  // The rows are placed by hand from the top of the area: title 0 to 48, selector 64 to 168,
  // description 196 to 292, action 320 to 440. A taller row means moving those below it.
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& root = kit::MakeElement(area, std::string(part.name) + "-panel", {0, 0});
  root.Stretch();
  engine::Text& name =
      kit::MakeLabel(root.transform(), std::string(part.name) + "-title", part.label, theme.fontBody, true);
  name.upperCase = true;
  PlaceAt(name.rectTransform(), {0, 0}, {32, 0}).sizeDelta = {kUpgradesDockWidth - 64, 48};
  // The selector starts without options, and the description and the action without text. The
  // panel component added below gets references to all three.
  engine::Selector& selector =
      kit::MakeSelector(root.transform(), std::string(part.name) + "-level", {}, {kUpgradesDockWidth - 64, 104});
  PlaceAt(*selector.GetComponent<engine::RectTransform>(), {0, 0}, {32, 64});
  engine::Text& description =
      kit::MakeLabel(root.transform(), std::string(part.name) + "-description", "", theme.fontBody);
  description.color = theme.textDim;
  description.upperCase = true;
  description.wrap = true;
  PlaceAt(description.rectTransform(), {0, 0}, {32, 196}).sizeDelta = {kUpgradesDockWidth - 64, 96};
  engine::Button& action = kit::MakeButton(root.transform(), std::string(part.name) + "-action", "", "", false,
                                           {kUpgradesDockWidth - 64, 120});
  PlaceAt(*action.GetComponent<engine::RectTransform>(), {0, 0}, {32, 320});
  engine::Text* actionLabel = action.GetComponentInChildren<engine::Text>(true);
  // A button without a text child leaves this null, and the panel is then given null as its
  // selectionButtonText.
  if (actionLabel) actionLabel->color = theme.accentText;

  // Any type used as Panel must have the five fields set here; the template relies on their names,
  // not on a common base.
  auto& panel = root.gameObject().AddComponent<Panel>();
  panel.descriptionText = &description;
  panel.tuningComponentLevelsSelector = &selector;
  panel.selectionButton = &action;
  panel.selectionButtonImage = action.GetComponent<engine::Image>();
  panel.selectionButtonText = actionLabel;
  return root.gameObject();
}

}  // namespace

void BuildUpgradesScreen(GarageContext& garage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& screen = ScreenWithBack(garage, "upgrades");
  engine::Image& dock = MakeRightDock(screen.transform(), "upgrades-dock", kUpgradesDockWidth);
  Title(dock.transform(), "upgrades-title", "UPGRADES");

  engine::RectTransform& tabs = kit::MakeElement(dock.transform(), "part-tabs", {kUpgradesDockWidth - 64, 120});
  PlaceAt(tabs, {0, 0}, {32, 104});
  auto& row = tabs.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = theme.Space(1);
  row.expandChildren = true;
  row.controlChildCrossSize = true;

  engine::RectTransform& area = kit::MakeElement(dock.transform(), "part-area", {0, 0});
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  area.pivot = {0, 0};
  // Starts 260 below the dock's top and is 260 shorter than the dock, so it ends at the bottom
  // edge. The tabs above end at 104 + 120 = 224, which leaves a gap of 36.
  area.sizeDelta = {0, -260};
  area.anchoredPosition = {0, 260};

  auto& processor = dock.gameObject().AddComponent<TuningPartSelectionProcessor>();
  // The order counts twice: entry i must match panel i in the list below, and entry 0 is the part
  // shown whenever the screen opens.
  const std::array<PartPanel, 5> parts{{{"engine", "ENGINE", "engine", &GarageCameraViews::engine},
                                        {"transmission", "GEARBOX", "settings-box", &GarageCameraViews::transmission},
                                        {"suspension", "SUSPENSION", "swap-vertical", &GarageCameraViews::suspension},
                                        {"brakes", "BRAKES", "stop-circle", &GarageCameraViews::brakes},
                                        {"body", "BODY", "weight", &GarageCameraViews::body}}};
  // Written out one by one because each panel has its own component type, which a loop over
  // `parts` could not choose at run time.
  const std::array<engine::GameObject*, 5> panels{
      &BuildPartPanel<EngineComponentUpgrade_UI>(area.transform(), parts[0]),
      &BuildPartPanel<TransmissionComponentUpgrade_UI>(area.transform(), parts[1]),
      &BuildPartPanel<SuspensionComponentUpgrade_UI>(area.transform(), parts[2]),
      &BuildPartPanel<BrakesComponentUpgrade_UI>(area.transform(), parts[3]),
      &BuildPartPanel<BodyComponentUpgrade_UI>(area.transform(), parts[4])};
  std::vector<TuningPartDoubleSelectController*> buttons;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    processor.tuningPartsPanels.push_back(panels[i]);
    engine::Button& tab = kit::MakeTabButton(tabs.transform(), std::string("part-") + parts[i].name, parts[i].label,
                                             parts[i].icon, {120, 120});
    auto& controller = tab.gameObject().AddComponent<TuningPartDoubleSelectController>();
    controller.cinematicCameraController = garage.camera.controller;
    // Reads as garage.camera.*(parts[i].view): the member pointer picks the view, so for i = 0 the
    // tab gets the camera's `engine` view.
    controller.viewSetupData = garage.camera.*parts[i].view;
    controller.selectionProcessor = &processor;
    controller.tuningPartSettingsPanel = panels[i];
    // The camera first, while the switcher still knows which panel was open.
    tab.onClick.Add(controller, [&controller, &processor, panel = panels[i]] {
      controller.ProcessTuneState();
      processor.SetActivePanel(panel);
    });
    buttons.push_back(&controller);
  }
  // Makes the engine panel the active one from the start, before the screen has ever been opened.
  processor.SetActivePanel(panels[0]);

  // `first` and `panel` are copied as pointers because `buttons` and `panels` are locals, gone by
  // the time the screen opens. The steps follow the order of a tab press: camera, then panel.
  AddCustomizingScreen(garage, "upgrades", screen, [&processor, first = buttons[0], panel = panels[0]] {
    processor.currentActivePanel = nullptr;  // the engine's view is taken even when its panel was left open
    first->ProcessTuneState();
    processor.SetActivePanel(panel);
  });
}

// Tuning.

namespace {

struct SliderLook {
  const char* name;
  const char* label;
  // The range is in the units passed to AdjustComponent, not those of the label: front travel runs
  // from 0.2 to 0.4 under a label in CM.
  float minValue, maxValue;
  bool wholeNumbers;
};

// An Adjustment must offer `adjustmentSlider`, `sliderValueText` and AdjustComponent(float). The
// slider's type and range are otherwise the same code for all, so a new setting needs only its
// class and a SliderLook.
template <class Adjustment>
Adjustment& BuildSlider(engine::Transform& parent, const SliderLook& look, float width) {
  engine::Slider& slider =
      kit::MakeSlider(parent, look.name, look.label, look.minValue, look.maxValue, look.wholeNumbers, {width, 96});
  engine::Text* value = nullptr;
  // The value text is found by its object name, so renaming "Value" in the widget kit would leave
  // this null and the adjustment without a text. Callers that use sliderValueText must allow for
  // null.
  for (engine::Text* text : slider.GetComponentsInChildren<engine::Text>(true)) {
    if (text->gameObject().name() == "Value") value = text;
  }
  // The adjustment writes the value text itself, in its own units.
  slider.valueText = nullptr;
  auto& adjustment = slider.gameObject().AddComponent<Adjustment>();
  adjustment.adjustmentSlider = CarComponentAdjustmentSliderBase::RefTo(&slider);
  adjustment.sliderValueText = value;
  // Connected last, once the adjustment has both its slider and its text, so no change can reach
  // it half wired.
  slider.onValueChanged.Add(adjustment, [&adjustment](float v) { adjustment.AdjustComponent(v); });
  return adjustment;
}

}  // namespace

void BuildTuningScreen(GarageContext& garage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& screen = ScreenWithBack(garage, "tuning");
  engine::Image& dock = MakeRightDock(screen.transform(), "tuning-dock", kTuningDockWidth);
  Title(dock.transform(), "tuning-title", "TUNING");

  // Three gaps of 32, at the left, between the columns and at the right: (930 - 96) / 2 = 417. Two
  // columns and their gap make 866, exactly the grid's width of 930 - 64.
  const float column = (kTuningDockWidth - 3 * 32) / 2;
  engine::RectTransform& grid = kit::MakeElement(dock.transform(), "tuning-sliders", {kTuningDockWidth - 64, 0});
  grid.anchorMin = {0, 0};
  grid.anchorMax = {1, 1};
  grid.pivot = {0, 0};
  // The grid starts 100 below the dock's top and is 120 shorter than the dock, which leaves 20
  // free at the bottom.
  grid.sizeDelta = {-64, -120};
  grid.anchoredPosition = {32, 100};
  auto& cells = grid.gameObject().AddComponent<engine::GridLayout>();
  // Cells fill in the order they are created, so each front slider has to be followed by its rear
  // one to share a row. The 14 cells make 7 rows: 7 * 96 + 6 * 6 = 708 high.
  cells.cellSize = {column, 96};
  cells.spacing = {32, 6};
  cells.columns = 2;
  engine::Transform& g = grid.transform();

  // Front axle at the left, rear at the right; a track is how far each wheel stands out past the body's own; the two
  // seven-step sliders set both axles together.
  BuildSlider<FrontWheelBaseWidthAdjustment>(g, {"front-track", "FRONT TRACK, +CM", 0, 0.1F, false}, column);
  BuildSlider<RearWheelBaseWidthAdjustment>(g, {"rear-track", "REAR TRACK, +CM", 0, 0.1F, false}, column);
  BuildSlider<FrontSuspensionDistanceAdjustment>(g, {"front-travel", "FRONT TRAVEL, CM", 0.2F, 0.4F, false}, column);
  BuildSlider<RearSuspensionDistanceAdjustment>(g, {"rear-travel", "REAR TRAVEL, CM", 0.2F, 0.4F, false}, column);
  BuildSlider<FrontSuspensionSpringAdjustment>(g, {"front-spring", "FRONT SPRING", 25'000, 100'000, false}, column);
  BuildSlider<RearSuspensionSpringAdjustment>(g, {"rear-spring", "REAR SPRING", 25'000, 100'000, false}, column);
  BuildSlider<FrontSuspensionDampingAdjustment>(g, {"front-damper", "FRONT DAMPER", 500, 3'500, false}, column);
  BuildSlider<RearSuspensionDampingAdjustment>(g, {"rear-damper", "REAR DAMPER", 500, 3'500, false}, column);
  BuildSlider<FrontCamberAngleAdjustment>(g, {"front-camber", "FRONT CAMBER, DEG", -10, 10, false}, column);
  BuildSlider<RearCamberAngleAdjustment>(g, {"rear-camber", "REAR CAMBER, DEG", -10, 10, false}, column);
  BuildSlider<SpringStiffnessAdjustment>(g, {"spring-stiffness", "SPRINGS, BOTH AXLES", -3, 3, true}, column);
  BuildSlider<SuspensionDampingAdjustment>(g, {"damping-steps", "DAMPERS, BOTH AXLES", -3, 3, true}, column);

  // The brake balance: the slider sets the rear share; the two shares show beside it.
  auto& brake = BuildSlider<BrakeBalanceAdjustment>(g, {"brake-balance", "BRAKE BALANCE", 0, 1, false}, column);
  // Hidden, not removed: the adjustment still holds the text and may write to it, while the player
  // reads the two shares instead.
  if (brake.sliderValueText) brake.sliderValueText->gameObject().SetActive(false);
  // Created right after the brake slider, so that it takes the cell beside it. The two halves are
  // 417 / 2 = 208.5 wide each.
  engine::RectTransform& shares = kit::MakeElement(g, "brake-shares", {column, 96});
  for (int i = 0; i < 2; ++i) {
    const bool front = i == 0;
    engine::RectTransform& half =
        kit::MakeElement(shares.transform(), front ? "brake-front-share" : "brake-rear-share", {column / 2, 96});
    PlaceAt(half, {0, 0}, {front ? 0 : column / 2, 0});
    PlaceAt(MakeCaption(half.transform(), "Caption", front ? "FRONT, %" : "REAR, %", {column / 2, 36}).rectTransform(),
            {0, 0}, {0, 0});
    engine::Text& share =
        kit::MakeLabel(half.transform(), front ? "brake-front" : "brake-rear", "", theme.fontTitle, true);
    // The caption's 36 and this 60 add up to the cell's height of 96.
    PlaceAt(share.rectTransform(), {0, 0}, {0, 36}).sizeDelta = {column / 2, 60};
    (front ? brake.frontFactorText : brake.rearFactorText) = &share;
  }

  // The controller and the view are copied into the callback. The check is needed because
  // BuildGarageCamera returns no controller when the scene has no main camera.
  AddCustomizingScreen(garage, "tuning", screen, [controller = garage.camera.controller, view = garage.camera.stance] {
    if (controller) controller->SetView(view, true);
  });
}

// Wheels.

namespace {

/// A front/rear pair of buttons for a side switcher, each an icon over its caption.
template <class Switcher>
Switcher& BuildSideSwitch(engine::Transform& parent, const std::string& name, engine::Vector2 at) {
  const engine::Theme& theme = engine::Theme::Get();
  // Two buttons of 150 with 16 between them: the first covers 0 to 150, the second 166 to 316. The
  // wheels caption and the left inset of its card strip count on this width of 316.
  engine::RectTransform& pair = kit::MakeElement(parent, name, {2 * 150 + 16, 120});
  PlaceAt(pair, {0, 0}, at);
  auto& switcher = pair.gameObject().AddComponent<Switcher>();
  for (int side = 0; side < 2; ++side) {
    const bool front = side == 0;
    engine::Button& button = kit::MakeTabButton(pair.transform(), name + (front ? "-front" : "-rear"),
                                                front ? "FRONT" : "REAR", "album", {150, 120});
    PlaceAt(*button.GetComponent<engine::RectTransform>(), {0, 0}, {front ? 0.0F : 166.0F, 0});
    auto* background = button.GetComponent<engine::Image>();
    auto* icon = button.GetComponentInChildren<engine::Icon>(true);
    // The label takes the icon's colour: dark on the chosen side's white, light on the other's black.
    auto* label = button.GetComponentInChildren<engine::Text>(true);
    if (label && icon) Widgets::ColorFollower::Follow(*label, *icon);
    (front ? switcher.frontSideBackgroundImage : switcher.rearSideBackgroundImage) = background;
    (front ? switcher.frontSideIconGradientComponent : switcher.rearSideIconGradientComponent) = icon;
    // `front` is copied, since it belongs to one turn of the loop; the switcher is a component on
    // the pair and is held by reference.
    button.onClick.Add(switcher, [&switcher, front] { front ? switcher.SetFrontSide() : switcher.SetRearSide(); });
  }
  // The chosen side shows a dark icon on white, the other a light icon on black.
  const engine::Gradient active{false, theme.accentText, theme.accentText, true};
  // Each gradient gets the same colour at both ends, so the icon has one even tint, which the
  // label can copy.
  const engine::Gradient inactive{false, theme.text, theme.text, true};
  switcher.activeFrontSideIconGradient = switcher.activeRearSideIconGradient = active;
  switcher.inactiveFrontSideIconGradient = switcher.inactiveRearSideIconGradient = inactive;
  return switcher;
}

}  // namespace

void BuildWheelsScreen(GarageContext& garage) {
  engine::GameObject& screen = ScreenWithBack(garage, "wheels");
  engine::Image& dock = MakeBottomDock(screen.transform(), "wheels-dock", kStripDockHeight);
  auto& sides = BuildSideSwitch<VisualWheelsSideSelection>(dock.transform(), "axle", {24, 24});
  // The switcher gets the controller and both wheel views, so choosing an axle can move the camera
  // without going through the navigator.
  sides.cinematicCameraController = garage.camera.controller;
  sides.viewAtFrontData = garage.camera.frontWheels;
  sides.viewAtRearData = garage.camera.rearWheels;
  PlaceAt(MakeCaption(dock.transform(), "axle-caption", "AXLE", {316, 36}).rectTransform(), {0, 0}, {24, 150});

  // The left inset clears the axle buttons, which end at 24 + 316 = 340, and leaves 32 before the
  // first card.
  engine::Transform& cards = MakeCardStrip(dock.transform(), "wheel-list", {372, 24, 24, 24});
  auto& processor = dock.gameObject().AddComponent<VisualWheelsSelectionProcessor>();
  // The side switch and the processor point at each other, so both must exist before either link
  // is set. The filler needs only the processor and the object that holds the cards.
  processor.visualWheelsSideSelection = &sides;
  sides.visualWheelsSelectionProcessor = &processor;
  auto& filler = dock.gameObject().AddComponent<VisualWheelsContentFiller>();
  filler.contentHolderTransform = &cards.gameObject();
  filler.visualWheelsSelectionProcessor = &processor;

  // The processor frames the front axle each time the screen opens.
  AddCustomizingScreen(garage, "wheels", screen, nullptr);
}

// Paint.

void BuildPaintScreen(GarageContext& garage) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::GameObject& screen = ScreenWithBack(garage, "paint");
  engine::Image& dock = MakeBottomDock(screen.transform(), "paint-dock", kStripDockHeight);

  // Body or rims.
  auto& tabs = dock.gameObject().AddComponent<CarPaintPartsSelection>();
  // The tabs hold references to parts made further down: the rim painting, the rim options and the
  // painting are filled in as each comes to exist.
  tabs.cinematicCameraController = garage.camera.controller;
  for (int i = 0; i < 2; ++i) {
    const bool body = i == 0;
    engine::Button& tab = kit::MakeButton(dock.transform(), body ? "paint-body" : "paint-rims", body ? "BODY" : "RIMS",
                                          body ? "car" : "album", false, {220, 104});
    // The tabs stand one over the other, 24 to 128 and 140 to 244, and end at 24 + 220 = 244
    // across, which leaves 16 before the rim options.
    PlaceAt(*tab.GetComponent<engine::RectTransform>(), {0, 0}, {24, body ? 24.0F : 140.0F});
    (body ? tabs.bodyPaintBackground : tabs.rimsPaintBackground) = tab.GetComponent<engine::Image>();
    auto* label = tab.GetComponentInChildren<engine::Text>(true);
    (body ? tabs.bodyPaintText : tabs.rimsPaintText) = label;
    // The icon takes the label's colour, which the tabs set for the chosen tab's white and the other's black.
    if (auto* icon = tab.GetComponentInChildren<engine::Icon>(true); icon && label)
      Widgets::ColorFollower::Follow(*icon, *label);
    tab.onClick.Add(tabs, [&tabs, body] { body ? tabs.SetBodyForPaint() : tabs.SetRimsForPaint(); });
  }

  // The rim options: the axle, then the primary or secondary part.
  engine::RectTransform& rimOptions = kit::MakeElement(dock.transform(), "rim-options", {480, 242});
  // Covers 260 to 740 across. The swatch strip starts at 760, so widening this box means raising
  // that inset too.
  PlaceAt(rimOptions, {0, 0}, {260, 24});
  auto& rims = rimOptions.gameObject().AddComponent<VisualWheelsPainting>();
  auto& rimSides = BuildSideSwitch<VisualWheelsPaintSideSelection>(rimOptions.transform(), "rim-axle", {0, 0});
  rimSides.cinematicCameraController = garage.camera.controller;
  rimSides.viewAtFrontData = garage.camera.frontWheels;
  rimSides.viewAtRearData = garage.camera.rearWheels;
  // The rim painting and its two selections refer to one another; the links back from `rims`
  // follow once both selections are built.
  rimSides.painting = &rims;
  auto& rimParts = rimOptions.gameObject().AddComponent<VisualWheelsPaintPartsSelection>();
  rimParts.painting = &rims;
  rimSides.visualWheelsPaintPartsSelection = &rimParts;
  for (int i = 0; i < 2; ++i) {
    const bool primary = i == 0;
    // Laid out as the axle buttons above them: the icon over its label, which then has the button's whole width.
    engine::Button& part =
        kit::MakeTabButton(rimOptions.transform(), primary ? "rim-primary" : "rim-secondary",
                           primary ? "PRIMARY" : "SECONDARY", primary ? "radiobox-marked" : "target", {150, 104});
    PlaceAt(*part.GetComponent<engine::RectTransform>(), {0, 0}, {primary ? 0.0F : 166.0F, 136});
    (primary ? rimParts.primaryPaintBackground : rimParts.secondaryPaintBackground) =
        part.GetComponent<engine::Image>();
    // Here the component is given the icon, so the label follows the icon. On the body and rims
    // tabs it is given the text, and the icon follows instead. Swapping the two would leave one of
    // them in its old colour.
    auto* icon = part.GetComponentInChildren<engine::Icon>(true);
    (primary ? rimParts.primaryIcon : rimParts.secondaryIcon) = icon;
    if (auto* label = part.GetComponentInChildren<engine::Text>(true); label && icon)
      Widgets::ColorFollower::Follow(*label, *icon);
    part.onClick.Add(rimParts, [&rimParts, primary] {
      primary ? rimParts.SetPrimaryPaintParts() : rimParts.SetSecondaryPaintParts();
    });
  }
  rims.paintSideSelection = &rimSides;
  rims.paintPartsSelection = &rimParts;
  tabs.visualWheelsPainting = &rims;
  // The whole box is handed over, so the tabs can treat the axle and part buttons as one group.
  tabs.visualWheelsPaintPartsGroupSelection = &rimOptions.gameObject();

  // The swatches.
  auto& painting = dock.gameObject().AddComponent<CarPartsPainting>();
  // The painting asks the tabs what is being painted, and the tabs and the rim painting link back
  // to it, so the three are joined only after all are made.
  painting.paintPartsSelection = &tabs;
  tabs.painting = &painting;
  rims.carPartsPainting = &painting;
  engine::Transform& swatches = MakeCardStrip(dock.transform(), "paint-list", {760, 24, 24, 24}, 12);
  // The setters keep these pointers for as long as the swatches live, so the cards in PaintsHolder
  // must stay where they are.
  for (const Car::Management::CarPaintCard* paint : Car::Management::PaintsHolder::Instance().GetAllPaints()) {
    engine::RectTransform& swatch = kit::MakeElement(swatches, "paint-" + paint->colorName, {112, 160});
    // Draws nothing, but gives the button a surface to be pressed over the full 112 by 160. The
    // chip and the caption do not catch presses, so a press on either lands here.
    swatch.gameObject().AddComponent<engine::Image>().color = engine::Color{0, 0, 0, 0};
    auto& button = swatch.gameObject().AddComponent<engine::Button>();
    engine::RectTransform& chip = kit::MakeElement(swatch.transform(), "Chip", {104, 104});
    // Centred across the swatch: 104 in 112 leaves 4 at either side, the same as above it.
    PlaceAt(chip, {0.5F, 0}, {0, 4}).pivot = {0.5F, 0};
    auto& face = chip.gameObject().AddComponent<engine::Image>();
    face.color = paint->targetColor;
    // Half of 104, which makes the chip round.
    face.cornerRadius = 52;
    face.raycastTarget = false;
    auto& setter = swatch.gameObject().AddComponent<setNewColorBttn>();
    setter.newColorSettings = paint;
    setter.carPartsPainting = &painting;
    // A press goes to the swatch's own setter, which holds both the paint and the painting to hand
    // it to, so the loop needs no table of colours.
    button.onClick.Add(setter, [&setter] { setter.setNewMaterial(); });
    engine::Text& name = kit::MakeLabel(swatch.transform(), "Caption", paint->colorName, theme.fontSmall * 0.8F, true,
                                        engine::HorizontalAlign::Center);
    name.upperCase = true;
    name.raycastTarget = false;
    // The caption is tied to the bottom edge, 124 to 160 in a swatch 160 high, so it stays clear
    // of the chip, which ends at 108.
    name.rectTransform().anchorMin = {0, 1};
    name.rectTransform().anchorMax = {1, 1};
    name.rectTransform().pivot = {0.5F, 1};
    name.rectTransform().sizeDelta = {0, 36};
  }

  // The painting opens on the body with the main view each time.
  AddCustomizingScreen(garage, "paint", screen, nullptr);
}

}  // namespace Scenes
