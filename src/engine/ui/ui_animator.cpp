/*
 * Plays named states that fade, slide and scale a UI object. Play selects a state and applies its
 * first pose, then Update advances the clock, applies the eased pose and either starts the
 * following state or stops.
 */
#include "engine/ui/ui_animator.h"

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

float EaseOutCubic(float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  // Halfway through, u is 0.5 and the result is already 0.875.
  return 1 - u * u * u;
}

const UIAnimatorState* UIAnimator::Find(const std::string& name) const {
  for (const UIAnimatorState& s : states) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

void UIAnimator::Play(const std::string& state) {
  const UIAnimatorState* s = Find(state);
  if (!s) {
    Log::Warning("UI animator on {} has no state {}", gameObject().name(), state);
    return;
  }
  _current = state;
  _time = 0;
  _playing = true;
  Apply(*s, 0);
}

float UIAnimator::currentStateLength() const {
  const UIAnimatorState* s = Find(_current);
  return s ? s->length : 0.0F;
}

float UIAnimator::normalizedTime() const {
  const float len = currentStateLength();
  // A state without length, or no state at all, reads as finished.
  return len > 0 ? Clamp01(_time / len) : 1.0F;
}

void UIAnimator::Start() {
  // A Play call made before Start wins over the default state.
  if (!defaultState.empty() && _current.empty()) Play(defaultState);
}

void UIAnimator::Apply(const UIAnimatorState& s, float t) {
  const float k = EaseOutCubic(s.length > 0 ? t / s.length : 1.0F);
  if (s.fade) {
    auto* group = GetComponent<CanvasGroup>();
    if (!group) group = &gameObject().AddComponent<CanvasGroup>();
    group->alpha = LerpUnclamped(s.alphaFrom, s.alphaTo, k);
  }
  if (s.slide) {
    const Vector2 p = s.offsetFrom + (s.offsetTo - s.offsetFrom) * k;
    // The slide sets x and y outright and keeps the depth.
    transform().SetLocalPosition({p.x, p.y, transform().localPosition().z});
  }
  if (s.scale) {
    const float v = LerpUnclamped(s.scaleFrom, s.scaleTo, k);
    transform().SetLocalScale({v, v, 1});
  }
}

void UIAnimator::Update() {
  if (!_playing) return;
  const UIAnimatorState* s = Find(_current);
  if (!s) {
    _playing = false;
    return;
  }
  _time += unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  // Capping the time makes the last frame land exactly on the end pose, however long the frame
  // was.
  Apply(*s, std::min(_time, s->length));
  if (_time >= s->length) {
    _playing = false;
    // Play restarts the clock at zero, so time beyond this state's end is not carried over.
    // Without a next state the name and pose stay.
    if (!s->next.empty()) Play(s->next);
  }
}

}  // namespace engine
