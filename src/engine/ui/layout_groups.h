#pragma once
/// Rows, columns and grids: a layout group places its active children (those not marked `ignoreLayout`) inside its
/// own rectangle, in sibling order. Sizes are reference px. A child's own size is its `sizeDelta`.
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  static Padding All(float v) { return {v, v, v, v}; }
};

class LayoutGroup : public Component {
 public:
  Padding padding;
  /// Where the children sit when they do not fill the group: (0, 0) top left, (0.5, 0.5) centre, (1, 1) bottom right.
  Vector2 childAlignment{0, 0};
  /// The group's size along its main axis (or the grid's height) grows to hold its children.
  bool fitContent = false;

  /// Places `children` inside `own` and returns the group's own rectangle (grown when `fitContent`).
  virtual Rect Arrange(const Rect& own, const std::vector<RectTransform*>& children) = 0;
};

/// A row (horizontal) or column (vertical) of children.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  bool controlChildCrossSize = false;  // stretch every child across the row's height / the column's width
  bool expandChildren = false;         // share the free length along the axis out equally

  Rect Arrange(const Rect& own, const std::vector<RectTransform*>& children) override;

 protected:
  explicit LinearLayout(bool horizontal) : _horizontal(horizontal) {}

 private:
  bool _horizontal;
};

class HorizontalLayout : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(true) {}
};

class VerticalLayout : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(false) {}
};

/// Cells of one size, filled row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vector2 cellSize{200, 200};
  Vector2 spacing{0, 0};
  int columns = 0;  // 0: as many as fit the width

  int ColumnsFor(float width) const;
  Rect Arrange(const Rect& own, const std::vector<RectTransform*>& children) override;
};

}  // namespace engine
