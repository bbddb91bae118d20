/*
 * Turns pointer input into click and hold events; HoldButton compares the pressed state before and
 * after the base handler runs, so an event is raised only when that state changes.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  AnnounceClick();
  onClick.Raise();
}

void HoldButton::OnPointerDown(const PointerEventData& e) {
  const bool was = isPressed();
  Selectable::OnPointerDown(e);
  if (!was && isPressed()) onPointerDown.Raise();
}

void HoldButton::OnPointerUp(const PointerEventData& e) {
  const bool was = isPressed();
  Selectable::OnPointerUp(e);
  if (was && !isPressed()) onPointerUp.Raise();
}

}  // namespace engine
