#pragma once
/// Where a UI element sits inside its parent: anchors, a pivot, an offset and a size, all in the canvas's reference
/// units (1920x1080 reference pixels before scaling). Coordinates run from the parent's top left, x right, y down:
/// anchor (0, 0) is the parent's top-left corner, (1, 1) its bottom-right.
///
/// The object's Transform adds motion on top of the laid-out rectangle: its local position (x, y) moves the element,
/// its local scale and its rotation about z (degrees, clockwise on screen) act about the pivot and carry over to the
/// children. Animators, wiggles and slides write those, so they never fight the layout.
#include <glm/mat3x3.hpp>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

/// An axis-aligned rectangle: top-left corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 center() const { return {x + width * 0.5F, y + height * 0.5F}; }
  Vector2 size() const { return {width, height}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  /// The part that lies in both; zero-sized when they do not meet.
  Rect Intersect(const Rect& o) const;
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5F, 0.5F};
  Vector2 anchorMax{0.5F, 0.5F};
  Vector2 pivot{0.5F, 0.5F};
  Vector2 anchoredPosition{0};  // reference px from the anchor point to the pivot
  Vector2 sizeDelta{100, 100};  // reference px added to the anchors' span
  /// Laid out by its own anchors even inside a row, column or grid.
  bool ignoreLayout = false;

  /// Both anchors at one point of the parent, the pivot there too.
  void SetAnchor(Vector2 anchor);
  /// Stretches over the parent, inset by `inset` reference px on every side.
  void Stretch(float inset = 0);
  void SetSize(Vector2 size) { sizeDelta = size; }

  /// The laid-out rectangle in canvas units, before this object's and its parents' motion.
  const Rect& rect() const { return _rect; }
  /// Canvas units to window pixels for this element (its parents' motion, its own, the canvas scale).
  const glm::mat3& toScreen() const { return _toScreen; }
  /// The window-pixel box around the element as drawn (the bounds of its four corners).
  Rect screenRect() const;
  /// A window-pixel point in this element's canvas-unit frame, for hit tests.
  Vector2 ScreenToLocal(Vector2 screenPoint) const;
  bool ContainsScreenPoint(Vector2 screenPoint) const { return _rect.Contains(ScreenToLocal(screenPoint)); }

  /// The rectangle that the anchors give inside `parent` (layout's own step, public for layout groups).
  Rect ComputeRect(const Rect& parent) const;

  // Written by the layout pass. A row, column or grid drives its children to a rectangle relative to its own
  // top left; the child's anchors and size stay as authored.
  void SetLaidOut(const Rect& r, const glm::mat3& parentToScreen);
  void Drive(const Rect& relative) {
    drivenByLayout = true;
    _driven = relative;
  }
  const Rect& drivenRect() const { return _driven; }
  bool drivenByLayout = false;

 private:
  Rect _rect;
  Rect _driven;
  glm::mat3 _toScreen{1.0F};
};

}  // namespace engine
