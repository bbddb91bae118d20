/*
 * Scrolls `content` by writing its anchored position, kept between MinOffset and 0 on each axis.
 * During a drag OnDrag moves the content and estimates a velocity; after OnEndDrag, LateUpdate
 * takes over and either coasts on that velocity or springs back. The `_dragging` flag keeps the
 * two from writing the position at once.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"

namespace engine {

void ScrollView::Awake() {
  if (!GetComponent<RectMask>()) gameObject().AddComponent<RectMask>();
}

// Content of 300x1000 in a 300x400 viewport gives (0, -600). Content that fits, or a missing
// rectangle, gives 0, which leaves no room to scroll.
Vector2 ScrollView::MinOffset() const {
  const RectTransform* c = content.get();
  const auto* self = GetComponent<RectTransform>();
  if (!c || !self) return Vector2(0);
  const Vector2 overflow = glm::max(c->rect().size() - self->rect().size(), Vector2(0));
  return -overflow;
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
  _dragging = true;
  _velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEventData& e) {
  RectTransform* c = content.get();
  if (!c) return;
  // Pointer deltas are window pixels while the offset is in reference units; the floor keeps the
  // division finite.
  const float scale = std::max(1e-3F, PixelScale(*GetComponent<RectTransform>()));
  Vector2 step = e.delta / scale;
  if (!horizontal) step.x = 0;
  if (!vertical) step.y = 0;
  // Past the bounds a drag moves the content only half as far, which reads as a rubber band.
  const Vector2 lo = MinOffset();
  for (int axis = 0; axis < 2; ++axis) {
    const float next = c->anchoredPosition[axis] + step[axis];
    if (next > 0 || next < lo[axis]) step[axis] *= 0.5F;
  }
  c->anchoredPosition += step;
  const float dt = std::max(Time::unscaledDeltaTime(), 1e-3F);
  // Averaging with the previous velocity evens out jumps between single drag events.
  _velocity = Lerp(Vector3(_velocity, 0), Vector3(step / dt, 0), 0.5F);
}

void ScrollView::OnEndDrag(const PointerEventData&) {
  _dragging = false;
  if (!inertia) _velocity = Vector2(0);
}

void ScrollView::LateUpdate() {
  RectTransform* c = content.get();
  if (!c || _dragging) return;
  const float dt = Time::unscaledDeltaTime();
  if (dt <= 0) return;
  const Vector2 lo = MinOffset();
  Vector2 pos = c->anchoredPosition;
  for (int axis = 0; axis < 2; ++axis) {
    const float target = Clamp(pos[axis], lo[axis], 0.0F);
    if (pos[axis] != target) {
      // Outside: spring back, the coasting speed spent.
      _velocity[axis] = 0;
      pos[axis] = SmoothDamp(pos[axis], target, _springVelocity[axis], elasticity, dt);
      if (std::fabs(pos[axis] - target) < 0.5F) pos[axis] = target;
    } else if (_velocity[axis] != 0) {
      pos[axis] += _velocity[axis] * dt;
      // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, 13.5% of
      // the speed is left after a second.
      _velocity[axis] *= std::pow(decelerationRate, dt);
      if (std::fabs(_velocity[axis]) < 1) _velocity[axis] = 0;
    }
  }
  // An axis that does not scroll is put back in bounds at once, without the spring.
  if (!horizontal) pos.x = Clamp(pos.x, lo.x, 0.0F);
  if (!vertical) pos.y = Clamp(pos.y, lo.y, 0.0F);
  c->anchoredPosition = pos;
}

}  // namespace engine
