/*
 * Computes the rectangles of children in rows, columns and grids and hands them over through
 * Drive. Each Arrange first totals what the children need, then settles the group's own rectangle,
 * then places the children in order, because the free space and the starting point depend on those
 * totals. The grown rectangle is only returned; the caller has to apply it.
 */
#include "engine/ui/layout_groups.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Drives a child to `r`; the child's own anchors no longer apply while it is in the group.
void Place(RectTransform& child, const Rect& r) { child.Drive(r); }

}  // namespace

Rect LinearLayout::Arrange(const Rect& own, const std::vector<RectTransform*>& children) {
  // Index 0 is x and 1 is y, so the same steps serve rows and columns.
  const int main = _horizontal ? 0 : 1;
  const int cross = 1 - main;
  const float padStart = _horizontal ? padding.left : padding.top;
  const float padEnd = _horizontal ? padding.right : padding.bottom;
  const float crossStart = _horizontal ? padding.top : padding.left;
  const float crossEnd = _horizontal ? padding.bottom : padding.right;
  const Vector2 ownSize = own.size();

  float total = 0;
  for (const RectTransform* c : children) total += c->sizeDelta[main];
  // There is one gap fewer than children; the max keeps the unsigned subtraction from wrapping
  // when there are none.
  total += spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);

  Rect result = own;
  float available = ownSize[main] - padStart - padEnd;
  if (fitContent) {
    const float needed = total + padStart + padEnd;
    if (_horizontal) {
      result.width = needed;
    } else {
      result.height = needed;
    }
    // A fitted group has no free length, so expansion and main-axis alignment do nothing.
    available = total;
  }
  const float crossAvailable = ownSize[cross] - crossStart - crossEnd;

  float extra = 0;
  if (expandChildren && !children.empty() && available > total) {
    // Three children of 100 with spacing 10 need 320; in 380 each gains 20.
    extra = (available - total) / static_cast<float>(children.size());
  }
  float cursor = padStart;
  // When the children overflow, the max keeps the first at the leading padding.
  if (extra == 0) cursor += std::max(0.0F, available - total) * childAlignment[main];

  for (RectTransform* c : children) {
    Vector2 size = c->sizeDelta;
    size[main] += extra;
    if (controlChildCrossSize) size[cross] = crossAvailable;
    Vector2 pos{0};
    pos[main] = cursor;
    pos[cross] = crossStart + (crossAvailable - size[cross]) * childAlignment[cross];
    // Children are placed relative to the group's rectangle; the layout pass adds its origin.
    Place(*c, {pos.x, pos.y, size.x, size.y});
    cursor += size[main] + spacing;
  }
  return result;
}

int GridLayout::ColumnsFor(float width) const {
  if (columns > 0) return columns;
  // One spacing is added because the last cell has no gap after it: 640 wide with 200 cells and 20
  // spacing gives 660 / 220 = 3.
  const float inner = width - padding.left - padding.right + spacing.x;
  return std::max(1, static_cast<int>(std::floor(inner / (cellSize.x + spacing.x))));
}

Rect GridLayout::Arrange(const Rect& own, const std::vector<RectTransform*>& children) {
  const int cols = ColumnsFor(own.width);
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
  // A single unfilled row is aligned by the cells it uses, not by the full column count.
  const int usedCols = std::min<int>(cols, static_cast<int>(children.size()));
  const float gridW = usedCols * cellSize.x + std::max(0, usedCols - 1) * spacing.x;
  const float gridH = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;

  Rect result = own;
  if (fitContent) result.height = gridH + padding.top + padding.bottom;
  const float freeW = std::max(0.0F, result.width - padding.left - padding.right - gridW);
  const float freeH = std::max(0.0F, result.height - padding.top - padding.bottom - gridH);
  const float x0 = padding.left + freeW * childAlignment.x;
  const float y0 = padding.top + freeH * childAlignment.y;

  for (std::size_t i = 0; i < children.size(); ++i) {
    const int col = static_cast<int>(i) % cols;
    const int row = static_cast<int>(i) / cols;
    Place(*children[i],
          {x0 + col * (cellSize.x + spacing.x), y0 + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y});
  }
  return result;
}

}  // namespace engine
