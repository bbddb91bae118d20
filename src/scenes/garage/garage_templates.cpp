/*
 * Registers the car card and the wheel card, which the garage's lists create by template name.
 * Both are put together by Card, and a CardCaption on each finishes the job in Start, because the
 * caption and the picture depend on what the list gives the card after creating it. Only the wheel
 * card wires its own tap here.
 */
#include "app_services/ui_shared/ui_resources.h"
#include "engine/scene/templates.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_layout.h"
#include "scenes/garage/garage_scene.h"
#include "ui/customizing/visual_wheels_selection.h"

namespace Scenes {
namespace {

namespace kit = engine::WidgetKit;

/// Writes a card's caption once the list has named the card: the car's name, or the wheel model's id.
class CardCaption : public engine::Component {
 public:
  engine::Ref<engine::Text> caption;
  engine::Ref<engine::GameObject> placeholder;  // an icon, shown while no rendered picture is registered

 protected:
  void Start() override {
    // Found by name, so it must match the child made in Card. A texture of 0 means no picture was
    // given, and the placeholder icon then stays.
    engine::Transform* picture = transform().Find("Picture");
    if (auto* image = picture ? picture->gameObject().GetComponent<engine::Image>() : nullptr;
        image && image->texture != 0 && placeholder) {
      placeholder->SetActive(false);
    }
    if (!caption) return;
    if (auto* wheel = GetComponent<UserInterfaceInteraction::CarCustomizing::VisualWheelSelector>();
        wheel && wheel->visualWheelEntity) {
      // A wheel card takes the full id as its object name, while the caption gets a readable form:
      // "wheel-five-spoke" loses its first 6 characters and its dashes and becomes "five spoke".
      gameObject().SetName(wheel->visualWheelEntity->ID());
      std::string name = wheel->visualWheelEntity->ID();
      if (name.rfind("wheel-", 0) == 0) name = name.substr(6);
      for (char& c : name) c = c == '-' ? ' ' : c;
      caption->SetText(name);
    } else {
      caption->SetPlainText(gameObject().name());
    }
  }
};

/// A card: a faint panel with the picture ("Picture", empty until a rendered one is given) above the caption along
/// its foot.
engine::Button& Card(engine::GameObject& root, engine::Vector2 size, const char* icon) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& rt = root.AddComponent<engine::RectTransform>();
  rt.sizeDelta = size;
  auto& panel = root.AddComponent<engine::Image>();
  panel.color = engine::Color{1, 1, 1, 0.1F};
  panel.cornerRadius = theme.cornerRadius;
  auto& button = root.AddComponent<engine::Button>();
  // The size is relative to the card: 260 by 200 leaves a picture of 252 by 148, starting 4 from
  // the top, with the foot kept for the caption.
  engine::RectTransform& pictureArea = kit::MakeElement(root.transform(), "Picture", {-8, -52});
  pictureArea.anchorMin = {0, 0};
  pictureArea.anchorMax = {1, 1};
  pictureArea.pivot = {0.5F, 0};
  pictureArea.anchoredPosition = {0, 4};
  auto& picture = pictureArea.gameObject().AddComponent<engine::Image>();
  // Fully clear, as an image without a texture would otherwise lie over the card as a white block.
  picture.color = engine::Color{1, 1, 1, 0};
  // The picture, caption and icon all let touches through, so that a tap anywhere on the card
  // reaches the button on its root.
  picture.raycastTarget = false;
  engine::Text& caption =
      kit::MakeLabel(root.transform(), "Caption", "", theme.fontSmall, true, engine::HorizontalAlign::Center);
  caption.upperCase = true;
  caption.rectTransform().anchorMin = {0, 1};
  caption.rectTransform().anchorMax = {1, 1};
  caption.rectTransform().pivot = {0.5F, 1};
  caption.rectTransform().sizeDelta = {-16, 40};
  caption.rectTransform().anchoredPosition = {0, -12};
  caption.raycastTarget = false;
  // On a card 200 high the icon is 90 in size and centred at 84, a little above the middle to make
  // room for the caption.
  engine::Icon& fallback = kit::MakeIcon(root.transform(), "Placeholder", icon, size.y * 0.45F);
  fallback.rectTransform().anchorMin = fallback.rectTransform().anchorMax = {0.5F, 0.42F};
  fallback.color = theme.textDim;
  fallback.raycastTarget = false;
  auto& captioning = root.AddComponent<CardCaption>();
  captioning.caption = &caption;
  captioning.placeholder = &fallback.gameObject();
  return button;
}

}  // namespace

void RegisterGarageTemplates() {
  const UIShared::UIResources& resources = UIShared::UIResources::Instance();
  engine::Templates::Register({resources.carEntitySelectionButton, [](engine::GameObject& root) {
                                 Card(root, {260, 200}, "car");
                               }});
  engine::Templates::Register({resources.visualWheelSelector, [](engine::GameObject& root) {
                                 engine::Button& button = Card(root, {200, 200}, "album");
                                 auto& selector =
                                     root.AddComponent<UserInterfaceInteraction::CarCustomizing::VisualWheelSelector>();
                                 // Selector and button sit on the same object, so the captured
                                 // reference lasts as long as the card.
                                 button.onClick.Add(selector, [&selector] { selector.FitToTargetVisualWheel(); });
                               }});
}

}  // namespace Scenes
