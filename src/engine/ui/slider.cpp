/*
 * Keeps a value inside a range and maps it to and from a 0..1 position. Pointer input becomes a
 * position in FollowPointer and passes through SetValue, which validates and notifies; LateUpdate
 * draws the result.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

float Slider::Validate(float v) const {
  // Clamping cannot be relied on to remove a NaN, so non-finite input becomes minValue first.
  if (!std::isfinite(v)) v = minValue;
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = Validate(v);
  if (v == _value) return;
  _value = v;
  onValueChanged.Raise(v);
}

void Slider::SetValueWithoutNotify(float v) { _value = Validate(v); }

float Slider::normalizedValue() const {
  // Also holds for a reversed range: from 10 to 0, a value of 8 gives 0.2.
  return maxValue == minValue ? 0.0F : Clamp01((_value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * Clamp01(t)); }

void Slider::FollowPointer(Vector2 screenPoint) {
  const auto* rt = GetComponent<RectTransform>();
  const Rect& r = rt->rect();
  if (r.width <= 0) return;
  const Vector2 local = rt->ScreenToLocal(screenPoint);
  // A touch 50 units into a 200-unit track gives 0.25, or 2.5 in a range of 0..10; positions past
  // the ends are clamped.
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnDrag(const PointerEventData& e) {
  if (IsInteractable()) FollowPointer(e.position);
}

void Slider::LateUpdate() {
  const float t = normalizedValue();
  if (Image* f = fill.get()) {
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Horizontal;
    f->fillAmount = t;
  }
  if (RectTransform* h = handle.get()) {
    h->anchorMin = h->anchorMax = {t, 0.5F};
    h->anchoredPosition = {0, 0};
  }
  if (Text* label = valueText.get()) label->SetFormatted(valueFormat, _value);
}

}  // namespace engine
