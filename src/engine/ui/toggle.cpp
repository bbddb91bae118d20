/*
 * Flips a state on a click and shows it. Toggle owns the state and raises the change event; Switch
 * reads that state each frame and moves its knob and track colour towards it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/application.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
  if (_isOn == on) return;
  _isOn = on;
  if (notify) onValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  AnnounceClick();
  SetIsOn(!_isOn);
}

void Toggle::Update() {
  Selectable::Update();
  if (Graphic* c = checkmark.get()) c->SetEnabled(_isOn);
}

void Switch::Start() { _knob = isOn() ? 1.0F : 0.0F; }

void Switch::Update() {
  Toggle::Update();
  const float target = isOn() ? 1.0F : 0.0F;
  if (_knob < 0) _knob = target;
  // The knob covers its whole range in transitionSeconds: a 0.02 s frame at 0.2 s moves it 0.1.
  // The floor prevents division by zero.
  _knob = MoveTowards(_knob, target, Time::unscaledDeltaTime() / std::max(transitionSeconds, 1e-3F));
  if (RectTransform* k = knob.get()) {
    // The knob rides from the left end to the right end of the track.
    k->anchorMin = k->anchorMax = {_knob, 0.5F};
    // Moving the pivot with the anchor keeps the knob inside the track, 6 units from either end.
    k->pivot = {_knob, 0.5F};
    const float inset = 6;
    k->anchoredPosition = {Lerp(inset, -inset, _knob), 0};
  }
  if (Image* t = track.get()) t->color = Lerp(offColor, onColor, _knob);
}

}  // namespace engine
