/*
 * Turns anchors, pivot, offset and size into a rectangle, and that rectangle plus the Transform's
 * motion into a matrix to window pixels. ComputeRect changes no state; SetLaidOut stores the
 * rectangle and matrix. screenRect and ScreenToLocal read the stored pair, so they answer for the
 * last layout.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/transform.h"

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
  const float x0 = std::max(x, o.x);
  const float y0 = std::max(y, o.y);
  const float x1 = std::min(x + width, o.x + o.width);
  const float y1 = std::min(y + height, o.y + o.height);
  // Without the floor at 0, rectangles that do not meet would give a negative size: spans 0..10
  // and 20..30 give x 20, width 0.
  return {x0, y0, std::max(0.0F, x1 - x0), std::max(0.0F, y1 - y0)};
}

void RectTransform::SetAnchor(Vector2 anchor) { anchorMin = anchorMax = pivot = anchor; }

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5F, 0.5F};
  anchoredPosition = {0, 0};
  sizeDelta = {-2 * inset, -2 * inset};
}

// Stretch(10) in a 200x100 parent at (0, 0): the anchors span 200x100, the size is 180x80, the
// pivot point (100, 50) and the origin (10, 10).
Rect RectTransform::ComputeRect(const Rect& parent) const {
  const Vector2 a0 = parent.min() + anchorMin * parent.size();
  const Vector2 a1 = parent.min() + anchorMax * parent.size();
  const Vector2 size = (a1 - a0) + sizeDelta;
  const Vector2 pivotPoint = a0 + (a1 - a0) * pivot + anchoredPosition;
  const Vector2 origin = pivotPoint - pivot * size;
  return {origin.x, origin.y, size.x, size.y};
}

void RectTransform::SetLaidOut(const Rect& r, const glm::mat3& parentToScreen) {
  _rect = r;
  const Transform& t = transform();
  const Vector2 pivotPoint = r.min() + pivot * r.size();
  const Vector2 offset{t.localPosition().x, t.localPosition().y};
  const Vector3 s = t.localScale();
  // Clockwise on screen, which with y down is a positive angle about z.
  const float angle = EulerAngles(t.localRotation()).z * kDeg2Rad;
  const float c = std::cos(angle);
  const float sn = std::sin(angle);
  // glm is column-major: mat3[col][row].
  glm::mat3 toPivot(1.0F);
  toPivot[2] = glm::vec3(-pivotPoint, 1);
  glm::mat3 scaleRotate(1.0F);
  scaleRotate[0] = glm::vec3(c * s.x, sn * s.x, 0);
  scaleRotate[1] = glm::vec3(-sn * s.y, c * s.y, 0);
  glm::mat3 back(1.0F);
  back[2] = glm::vec3(pivotPoint + offset, 1);
  // Applied right to left: the pivot moves to the origin, scale and rotation act there, then the
  // pivot returns shifted by the local position.
  _toScreen = parentToScreen * back * scaleRotate * toPivot;
}

Rect RectTransform::screenRect() const {
  const Vector2 corners[4] = {
      _rect.min(), {_rect.x + _rect.width, _rect.y}, _rect.max(), {_rect.x, _rect.y + _rect.height}};
  Vector2 lo{1e30F}, hi{-1e30F};
  for (const Vector2& c : corners) {
    const Vector2 p = Vector2(_toScreen * glm::vec3(c, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
  return Vector2(glm::inverse(_toScreen) * glm::vec3(screenPoint, 1));
}

}  // namespace engine
