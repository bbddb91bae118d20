/*
 * Builds a small panel for tilt steering and keeps its visibility in step with the settings.
 * BuildTiltSteeringHint lays the panel out under a stretched holder and hands the panel and its
 * key line to a TiltSteeringHint component on that holder. From then on Update polls the input
 * type and the key-hint flag, and switches a part when its state differs.
 */
#include "scenes/rides/tilt_steering_hint.h"

#include "app_services/settings/game_settings.h"
#include "engine/ui/key_binding.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_kit.h"

namespace Scenes::Rides {

void TiltSteeringHint::Update() {
  const auto id = Settings::GameSettings::GetInputTypeID();
  // A null input type counts as no tilt and hides the panel.
  const bool tilt = id && id->Kind() == Settings::InputTypeKind::Gyro;
  if (hint && hint->activeSelf() != tilt) hint->SetActive(tilt);
  const engine::UiSystem* ui = engine::UiSystem::Find();
  const bool showKeys = ui && ui->showKeyHints;
  // The key line is a child of the panel, so it is seen only when tilt steering and key hints are
  // both on.
  if (keys && keys->activeSelf() != showKeys) keys->SetActive(showKeys);
}

void BuildTiltSteeringHint(engine::RectTransform& parent, engine::Vector2 offset) {
  namespace kit = engine::WidgetKit;
  const engine::Theme& theme = engine::Theme::Get();
  engine::RectTransform& holder = kit::MakeElement(parent.transform(), "tilt-hint-holder", {0, 0});
  holder.Stretch();
  engine::Image& panel = kit::MakePanel(holder.transform(), "tilt-hint", {330, 150});
  panel.raycastTarget = false;
  engine::RectTransform& rt = panel.rectTransform();
  rt.SetAnchor({0, 1});
  rt.anchoredPosition = offset;
  engine::Icon& icon = kit::MakeIcon(panel.transform(), "Icon", "screen-rotation", 56);
  icon.rectTransform().SetAnchor({0, 0});
  icon.rectTransform().anchoredPosition = {24, 22};
  engine::Text& label = kit::MakeLabel(panel.transform(), "Label", "TILT TO STEER", theme.fontSmall, true);
  label.rectTransform().SetAnchor({0, 0});
  label.rectTransform().anchoredPosition = {96, 28};
  label.rectTransform().sizeDelta = {220, 44};
  const std::string keyText = engine::KeyBinding::HintText("Left") + " " + engine::KeyBinding::HintText("Right") +
                              "  OR  " + engine::KeyBinding::HintText("A") + " " + engine::KeyBinding::HintText("D");
  engine::Text& keys =
      kit::MakeLabel(panel.transform(), "Keys", keyText, theme.fontSmall, true, engine::HorizontalAlign::Center);
  keys.color = theme.accent;
  keys.rectTransform().SetAnchor({0.5F, 1});
  keys.rectTransform().anchoredPosition = {0, -22};
  keys.rectTransform().sizeDelta = {290, 44};
  // The component goes on the holder because Update switches the panel off; the holder itself
  // stays active and can bring it back.
  auto& component = holder.gameObject().AddComponent<TiltSteeringHint>();
  component.hint = &panel.gameObject();
  component.keys = &keys.gameObject();
}

}  // namespace Scenes::Rides
