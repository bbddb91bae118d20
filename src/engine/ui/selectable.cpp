#include "engine/ui/selectable.h"

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
constexpr float kPressSpeed = 14;  // per second: a press reads within about 70 ms
}

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  for (const Transform* t = &transform(); t; t = t->parent()) {
    if (auto* g = t->gameObject().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  }
  return true;
}

std::string Selectable::label() const {
  for (Text* t : GetComponentsInChildren<Text>()) {
    if (!t->text().empty()) return t->displayedText();
  }
  return {};
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  if (targetGraphic) normalColor = targetGraphic->color;
  _restScale = transform().localScale();
}

void Selectable::OnPointerDown(const PointerEventData& e) {
  if (!IsInteractable()) return;
  _fingers.insert(e.pointerId);
}

void Selectable::OnPointerUp(const PointerEventData& e) { _fingers.erase(e.pointerId); }
void Selectable::OnPointerEnter(const PointerEventData&) { _hovered = true; }
void Selectable::OnPointerExit(const PointerEventData&) { _hovered = false; }

void Selectable::OnDisable() {
  _fingers.clear();
  _hovered = false;
  _pressBlend = 0;
  if (_lookApplied) {
    if (Graphic* g = targetGraphic.get()) g->color = normalColor;
    if (pressedScale != 1) transform().SetLocalScale(_restScale);
    _lookApplied = false;
  }
}

void Selectable::AnnounceClick() {
  if (UiSystem* ui = UiSystem::Find()) ui->controlClicked.Raise(gameObject());
}

void Selectable::Update() {
  const float target = isPressed() ? 1.0F : 0.0F;
  _pressBlend = MoveTowards(_pressBlend, target, Time::unscaledDeltaTime() * kPressSpeed);
  const bool disabled = !IsInteractable();
  Graphic* g = targetGraphic.get();
  // A screen that recolours the face mid-press (a click that turns BUY into EQUIPPED) sets the colour to rest at.
  if (_lookApplied && g && g->color != _writtenColor) normalColor = g->color;
  // At rest the control leaves its face and scale alone, so screens may recolour it (a selected item, a palette).
  if (_pressBlend == 0 && !disabled) {
    if (_lookApplied) {
      if (g) g->color = normalColor;
      if (pressedScale != 1) transform().SetLocalScale(_restScale);
      _lookApplied = false;
    }
    return;
  }
  if (!_lookApplied) {
    // The look starts from the control as the screen left it.
    if (g) normalColor = g->color;
    _restScale = transform().localScale();
    _lookApplied = true;
  }
  if (pressedScale != 1) transform().SetLocalScale(_restScale * Lerp(1.0F, pressedScale, _pressBlend));
  if (g) {
    Color c = Lerp(normalColor, pressedColor, _pressBlend);
    if (disabled) c.a *= disabledAlpha;
    g->color = c;
    _writtenColor = c;
  }
}

}  // namespace engine
