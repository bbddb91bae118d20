/*
 * Lays out a canvas's tree from the root down. Layout picks the scale, gives the root the canvas
 * size and hands over to LayoutNode, which settles a node's rectangle before its children's, since
 * theirs are computed from it. Rectangles stay in reference pixels; the scale enters through the
 * matrix.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_groups.h"

namespace engine {
namespace {

std::vector<RectTransform*> ActiveChildren(const RectTransform& rt) {
  std::vector<RectTransform*> out;
  for (Transform* child : rt.transform().children()) {
    GameObject& go = child->gameObject();
    if (!go.activeSelf() || go.destroyed()) continue;
    if (auto* crt = go.GetComponent<RectTransform>()) out.push_back(crt);
  }
  return out;
}

void LayoutNode(RectTransform& rt, const Rect& parentRect, const glm::mat3& parentToScreen) {
  Rect r = rt.drivenByLayout ? Rect{parentRect.x + rt.drivenRect().x, parentRect.y + rt.drivenRect().y,
                                    rt.drivenRect().width, rt.drivenRect().height}
                             : rt.ComputeRect(parentRect);
  std::vector<RectTransform*> children = ActiveChildren(rt);
  // Clearing the flag on each pass lets a child that no group places any more fall back to its own
  // anchors.
  for (RectTransform* c : children) c->drivenByLayout = false;
  if (auto* group = rt.GetComponent<LayoutGroup>(); group && group->enabled()) {
    std::vector<RectTransform*> placed;
    for (RectTransform* c : children) {
      // Children left out here are still laid out in the last loop, within the grown rectangle.
      if (!c->ignoreLayout) placed.push_back(c);
    }
    const Rect grown = group->Arrange(r, placed);
    // A group that fits its content grows about its pivot, so a centred panel stays centred; one that a parent
    // layout places keeps the corner the parent gave it.
    if (!rt.drivenByLayout) {
      // With pivot 0.5, growing from 100 to 140 wide moves the left edge 20 to the left.
      r.x -= (grown.width - r.width) * rt.pivot.x;
      r.y -= (grown.height - r.height) * rt.pivot.y;
    }
    r.width = grown.width;
    r.height = grown.height;
  }
  rt.SetLaidOut(r, parentToScreen);
  for (RectTransform* c : children) LayoutNode(*c, r, rt.toScreen());
}

}  // namespace

// The smaller ratio wins: 1024x768 against 1920x1080 gives min(0.533, 0.711) = 0.533, from which
// SizeFor gets 1920x1440. The lower bound keeps SizeFor from dividing by zero when the window has
// no area.
float Canvas::ScaleFor(Vector2 screenSize) const {
  return std::max(1e-3F, std::min(screenSize.x / referenceResolution.x, screenSize.y / referenceResolution.y));
}

Vector2 Canvas::SizeFor(Vector2 screenSize) const { return screenSize / ScaleFor(screenSize); }

void Canvas::Layout(Vector2 screenSize) {
  _scale = ScaleFor(screenSize);
  _size = SizeFor(screenSize);
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  glm::mat3 scale(1.0F);
  scale[0][0] = _scale;
  scale[1][1] = _scale;
  // The canvas fills the window whatever its own anchors say.
  rt->Drive({0, 0, _size.x, _size.y});
  LayoutNode(*rt, {0, 0, _size.x, _size.y}, scale);
  rt->drivenByLayout = false;
}

}  // namespace engine
