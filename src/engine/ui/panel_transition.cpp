/*
 * Show and Hide set a target, Update moves the progress toward it in unscaled time, and Apply
 * derives alpha, input flags and slide offset from the eased progress.
 */
#include "engine/ui/panel_transition.h"

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_animator.h"

namespace engine {

void PanelTransition::Show() {
  // A Show that interrupts a Hide carries on from the current progress; the restart at 0 is for a
  // panel that was switched off.
  if (!gameObject().activeSelf()) {
    _progress = 0;
    gameObject().SetActive(true);
  }
  _target = 1;
  _moving = true;
  Apply();
}

void PanelTransition::Hide() {
  _target = 0;
  _moving = true;
  Apply();
}

void PanelTransition::Apply() {
  auto* group = GetComponent<CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<CanvasGroup>();
  const float k = EaseOutCubic(_progress);
  group->alpha = k;
  group->blocksRaycasts = _target == 1;
  group->interactable = _target == 1 && _progress >= 1;
  const Vector2 offset = slideFrom * (1 - k);
  transform().SetLocalPosition({offset.x, offset.y, transform().localPosition().z});
}

void PanelTransition::Update() {
  if (!_moving) return;
  _progress = MoveTowards(_progress, _target, Time::unscaledDeltaTime() / std::max(duration, 1e-3F));
  Apply();
  if (_progress != _target) return;
  // Cleared before the events, so a listener that calls Show or Hide can start a new move.
  _moving = false;
  if (_target == 1) {
    onShown.Raise();
  } else {
    gameObject().SetActive(false);
    onHidden.Raise();
  }
}

}  // namespace engine
