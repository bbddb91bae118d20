#include <string>
#include <vector>

#include "engine/render/screenshot_service.h"
#include "engine/scene/templates.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/photo_mode/photo_mode.h"
#include "ui/photo_mode/photo_drone_fly_controller.h"
#include "ui/photo_mode/photo_drone_main_ui.h"
#include "ui/photo_mode/photo_drone_management.h"
#include "ui/photo_mode/photo_drone_processor.h"
#include "ui/widgets/activation_switches.h"

namespace Scenes::PhotoMode {

namespace {

namespace kit = engine::WidgetKit;
using namespace UserInterfaceInteraction::PhotoDrone;

constexpr float kMargin = 40;       // reference px from the screen's edges
constexpr float kTop = 36;          // the back button's top, as on every screen
constexpr float kBelowBack = 172;   // where the left column begins
constexpr float kPanelWidth = 480;  // the columns of switches and sliders
constexpr float kStick = 320;       // joystick diameter
constexpr float kFieldOfView = 60;  // degrees: the drone camera's own
constexpr int kDrawOrder = 20;      // above the scene's screens

/// Keys as fingers on a stick: each key presses the pad near one edge, which is a full deflection that way.
void BindStickKeys(engine::Joystick& stick, const std::vector<std::string>& upDownLeftRight) {
  const engine::Vector2 edges[] = {{0.5F, 0.1F}, {0.5F, 0.9F}, {0.1F, 0.5F}, {0.9F, 0.5F}};
  for (std::size_t i = 0; i < 4 && i < upDownLeftRight.size(); ++i) {
    engine::RectTransform& spot = kit::MakeElement(stick.transform(), "key-" + upDownLeftRight[i], {56, 56});
    spot.SetAnchor(edges[i]);
    // A clear face of its own, so the key's finger finds this spot uncovered; the press goes on to the stick.
    spot.gameObject().AddComponent<engine::Image>().color = {0, 0, 0, 0};
    kit::BindKeys(spot.gameObject(), {upDownLeftRight[i]});
  }
}

engine::Joystick& MakeStick(engine::Transform& panel, const std::string& name, const std::string& caption,
                            engine::Vector2 anchor, float x) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Joystick& stick = kit::MakeJoystick(panel, name, kStick);
  engine::RectTransform& rt = *stick.GetComponent<engine::RectTransform>();
  rt.SetAnchor(anchor);
  rt.pivot = anchor;
  rt.anchoredPosition = {x, -kMargin};
  engine::Text& label = kit::MakeLabel(stick.transform(), name + "-caption", caption, theme.fontSmall, true,
                                       engine::HorizontalAlign::Center);
  label.color = theme.textDim;
  label.raycastTarget = false;
  engine::RectTransform& lrt = label.rectTransform();
  lrt.anchorMin = {0, 0};
  lrt.anchorMax = {1, 0};
  lrt.pivot = {0.5F, 1};
  lrt.sizeDelta = {0, 40};
  lrt.anchoredPosition = {0, -theme.Space(1)};
  return stick;
}

engine::Button& PlaceTopLeft(engine::Button& button, float x) {
  engine::RectTransform& rt = *button.GetComponent<engine::RectTransform>();
  rt.SetAnchor({0, 0});
  rt.pivot = {0, 0};
  rt.anchoredPosition = {x, kTop};
  return button;
}

/// A column panel of controls, `width` reference px wide, growing down from its top corner.
engine::Image& MakeColumn(engine::Transform& controls, const std::string& name, engine::Vector2 corner,
                          engine::Vector2 position) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Image& panel = kit::MakePanel(controls, name, {kPanelWidth, 0});
  engine::RectTransform& rt = panel.rectTransform();
  rt.SetAnchor(corner);
  rt.pivot = corner;
  rt.anchoredPosition = position;
  auto& column = panel.gameObject().AddComponent<engine::VerticalLayout>();
  column.padding = {32, 32, 24, 32};
  column.spacing = theme.Space(2);
  column.fitContent = true;
  column.controlChildCrossSize = true;
  return panel;
}

/// The switches at the top right: slow movement, slow turning, height and the sharper picture.
void BuildSwitches(engine::Transform& controls, PhotoDroneFlyController& fly, PhotoDroneMainUI& screen) {
  engine::Image& panel = MakeColumn(controls, "photo-switches", {1, 0}, {-kMargin, kTop});
  struct Flag {
    const char* name;
    const char* label;
    void (PhotoDroneFlyController::*set)(bool);
  };
  for (const Flag& f : {Flag{"slow-move", "SLOW MOVE", &PhotoDroneFlyController::SetSlowMovementState},
                        Flag{"slow-turn", "SLOW TURN", &PhotoDroneFlyController::SetSlowRotationMovementState},
                        Flag{"height", "HEIGHT", &PhotoDroneFlyController::SetAdjustHeightState}}) {
    engine::Switch& sw = kit::MakeSwitch(panel.transform(), f.name, f.label, {0, 96});
    sw.onValueChanged.Add(fly, [&fly, set = f.set](bool on) { (fly.*set)(on); });
  }
  engine::Switch& sharp = kit::MakeSwitch(panel.transform(), "hi-res", "HI-RES PHOTO", {0, 96});
  sharp.onValueChanged.Add(screen, [&screen](bool on) { screen.IncreaseRenderScale(on); });
}

/// The lens sliders at the left, below the back button.
void BuildLensSliders(engine::Transform& controls, PhotoDroneFlyController& fly) {
  engine::Image& panel = MakeColumn(controls, "photo-lens", {0, 0}, {kMargin, kBelowBack});
  engine::Slider& fov = kit::MakeSlider(panel.transform(), "fov", "FIELD OF VIEW", 20, 100, true, {0, 120});
  fov.SetValueWithoutNotify(kFieldOfView);
  fov.onValueChanged.Add(fly, [&fly](float v) { fly.SetFOV(v); });
  engine::Slider& roll = kit::MakeSlider(panel.transform(), "roll", "ROLL", -45, 45, true, {0, 120});
  roll.SetValueWithoutNotify(0);
  roll.onValueChanged.Add(fly, [&fly](float v) { fly.SetPitchAngle(v); });
}

/// The shutter, bottom centre between the sticks.
void BuildShutter(engine::Transform& controls, PhotoDroneMainUI& screen) {
  engine::Button& shutter = kit::MakeButton(controls, "capture", "TAKE PHOTO", "camera", true, {400, 120});
  engine::RectTransform& rt = *shutter.GetComponent<engine::RectTransform>();
  rt.SetAnchor({0.5F, 1});
  rt.pivot = {0.5F, 1};
  rt.anchoredPosition = {0, -kMargin};
  shutter.onClick.Add(screen, [&screen] { screen.Capture(); });
  kit::BindKeys(shutter.gameObject(), {"Space"});
}

void BuildDroneScreen(engine::GameObject& root, PhotoDroneProcessor& processor, PhotoDroneFlyController& fly) {
  root.AddComponent<engine::RectTransform>();
  root.AddComponent<engine::Canvas>().sortOrder = kDrawOrder;
  auto& screen = root.AddComponent<PhotoDroneMainUI>();
  screen.photoDroneProcessor = &processor;

  engine::RectTransform& controls = kit::MakeElement(root.transform(), "drone-controls", {0, 0});
  controls.Stretch();
  screen.droneControllerUIPanel = &controls.gameObject();
  engine::Button& back = PlaceTopLeft(kit::MakeIconButton(controls.transform(), "back", "arrow-left"), kMargin);
  back.onClick.Add(processor, [&processor] { processor.Finish(); });
  kit::BindKeys(back.gameObject(), {"Escape"});
  engine::Button& preview =
      PlaceTopLeft(kit::MakeIconButton(controls.transform(), "preview", "eye"), kMargin + 104 + 24);
  preview.onClick.Add(screen,
                      [&screen] { Widgets::SwitchObjects({screen.previewPanel}, {screen.droneControllerUIPanel}); });

  fly.movementJoystick = &MakeStick(controls.transform(), "move-stick", "MOVE", {0, 1}, kMargin);
  fly.rotationJoystick = &MakeStick(controls.transform(), "turn-stick", "TURN", {1, 1}, -kMargin);
  BindStickKeys(*fly.movementJoystick, {"W", "S", "A", "D"});
  BindStickKeys(*fly.rotationJoystick, {"Up", "Down", "Left", "Right"});
  BuildSwitches(controls.transform(), fly, screen);
  BuildLensSliders(controls.transform(), fly);
  BuildShutter(controls.transform(), screen);

  // The preview leaves the frame clear but for the way back to the controls.
  engine::RectTransform& previewPanel = kit::MakeElement(root.transform(), "drone-preview", {0, 0});
  previewPanel.Stretch();
  screen.previewPanel = &previewPanel.gameObject();
  engine::Button& done =
      PlaceTopLeft(kit::MakeIconButton(previewPanel.transform(), "preview-done", "eye-off"), kMargin);
  done.onClick.Add(screen,
                   [&screen] { Widgets::SwitchObjects({screen.droneControllerUIPanel}, {screen.previewPanel}); });
  kit::BindKeys(done.gameObject(), {"Escape"});
  previewPanel.gameObject().SetActive(false);
}

void BuildDroneController(engine::GameObject& root) {
  auto& processor = root.AddComponent<PhotoDroneProcessor>();
  auto& fly = root.AddComponent<PhotoDroneFlyController>();
  processor.photoDroneFlyController = &fly;
  // The shutter the photo screen finds in the scene comes with the drone.
  root.AddComponent<engine::ScreenshotService>();
  BuildDroneScreen(root, processor, fly);
}

void BuildDroneCamera(engine::GameObject& root) {
  root.SetTag("MainCamera");
  auto& camera = root.AddComponent<engine::Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClipPlane = 0.1F;
  // Switched on by the drone once it flies it.
  camera.SetEnabled(false);
}

}  // namespace

void RegisterPhotoDroneTemplates() {
  if (!engine::Templates::Has(kPhotoDroneControllerTemplate)) {
    engine::Templates::Register({kPhotoDroneControllerTemplate, BuildDroneController});
  }
  if (!engine::Templates::Has(kPhotoDroneCameraTemplate)) {
    engine::Templates::Register({kPhotoDroneCameraTemplate, BuildDroneCamera});
  }
}

}  // namespace Scenes::PhotoMode
