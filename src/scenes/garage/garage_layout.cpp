/*
 * Builds the common pieces of the garage's screens: a root that fills its parent, a back button,
 * docks and captions. Both docks carry a GarageFramingCover, which is how the camera framing
 * learns to keep the car clear of them. Two small components keep an object's name and a control's
 * state in step with what is shown.
 */
#include "scenes/garage/garage_layout.h"

#include <cctype>

#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"
#include "engine/ui/panel_transition.h"
#include "engine/ui/theme.h"
#include "engine/ui/widget_kit.h"
#include "scenes/garage/garage_framing.h"

namespace Scenes::GarageLayout {

namespace kit = engine::WidgetKit;

engine::GameObject& MakeScreen(engine::Transform& parent, const std::string& name) {
  engine::RectTransform& screen = kit::MakeElement(parent, name, {0, 0});
  screen.Stretch();
  screen.gameObject().AddComponent<engine::PanelTransition>();
  return screen.gameObject();
}

engine::Button& MakeBackButton(engine::Transform& screen, std::function<void()> onBack) {
  engine::Button& back = kit::MakeIconButton(screen, "back", "arrow-left");
  engine::RectTransform& rt = *back.GetComponent<engine::RectTransform>();
  rt.SetAnchor({0, 0});
  rt.pivot = {0, 0};
  rt.anchoredPosition = {kMargin, kTopBarY};
  back.onClick.Add(back, std::move(onBack));
  // Escape is bound to the button itself, so key and tap share one handler.
  kit::BindKeys(back.gameObject(), {"Escape"});
  return back;
}

engine::Image& MakeBottomDock(engine::Transform& screen, const std::string& name, float height) {
  engine::Image& dock = kit::MakePanel(screen, name, {0, height});
  engine::RectTransform& rt = dock.rectTransform();
  // Anchored along the parent's bottom edge, so the negative width in sizeDelta means the parent's
  // width less a margin at each side.
  rt.anchorMin = {0, 1};
  rt.anchorMax = {1, 1};
  rt.pivot = {0.5F, 1};
  rt.sizeDelta = {-2 * kMargin, height};
  rt.anchoredPosition = {0, -kMargin};
  dock.gameObject().AddComponent<GarageFramingCover>();
  return dock;
}

engine::Image& MakeRightDock(engine::Transform& screen, const std::string& name, float width) {
  engine::Image& dock = kit::MakePanel(screen, name, {width, 0});
  engine::RectTransform& rt = dock.rectTransform();
  rt.anchorMin = {1, 0};
  rt.anchorMax = {1, 1};
  rt.pivot = {1, 0};
  // The height is relative to the parent's: it leaves kBelowTopBar free above and kMargin below.
  rt.sizeDelta = {width, -(kBelowTopBar + kMargin)};
  rt.anchoredPosition = {-kMargin, kBelowTopBar};
  dock.gameObject().AddComponent<GarageFramingCover>();
  return dock;
}

engine::Text& MakeCaption(engine::Transform& parent, const std::string& name, const std::string& text,
                          engine::Vector2 size) {
  const engine::Theme& theme = engine::Theme::Get();
  engine::Text& caption = kit::MakeLabel(parent, name, text, theme.fontSmall, true);
  caption.color = theme.textDim;
  caption.upperCase = true;
  caption.rectTransform().sizeDelta = size;
  return caption;
}

// Names the object after the label's first word in lower case, so "TEST DRIVE" gives "test". An
// empty label or a leading space yields no name and keeps the old one.
void NameFollowsLabel::LateUpdate() {
  if (!label) return;
  const std::string& text = label->text();
  std::string name;
  for (char c : text) {
    if (c == ' ') break;
    // tolower is undefined for negative values, which a plain char may hold, hence the cast.
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  // The comparison avoids renaming the object every frame.
  if (!name.empty() && name != gameObject().name()) gameObject().SetName(name);
}

void OwnedCarOnly::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  // Without a reader the control keeps its last state.
  if (control && reader) {
    control->interactable = Car::Management::CarEntityProcessor::GetCarBoughtState(reader->CarEntity());
  }
}

}  // namespace Scenes::GarageLayout
