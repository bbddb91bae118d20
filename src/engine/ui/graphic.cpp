/*
 * Carries an element's rectangle, scale included, from canvas units to window pixels through its
 * toScreen matrix.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/game_object.h"

namespace engine {

RectTransform& Graphic::rectTransform() const { return *GetComponent<RectTransform>(); }

// The first column is the x axis on screen, so rotation leaves its length unchanged.
float PixelScale(const RectTransform& rt) { return glm::length(Vector2(rt.toScreen()[0])); }

UiQuad QuadFor(const RectTransform& rt, const Rect& r, const GraphicContext& context) {
  UiQuad q;
  const glm::mat3& m = rt.toScreen();
  const Vector2 local[4] = {r.min(), {r.x + r.width, r.y}, r.max(), {r.x, r.y + r.height}};
  // The third component of 1 applies the matrix's translation.
  for (int i = 0; i < 4; ++i) q.corners[i] = Vector2(m * glm::vec3(local[i], 1));
  q.size = {glm::length(q.corners[1] - q.corners[0]), glm::length(q.corners[3] - q.corners[0])};
  q.clip = context.clip;
  return q;
}

}  // namespace engine
