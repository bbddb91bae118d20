#pragma once
/// Something a screen draws: images, texts, icons. Graphics draw in tree order (parents before children, siblings
/// in order), and hit tests run the same list backwards, so what is drawn on top is what a finger touches.
#include "engine/render/ui_batch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

/// What the tree hands a graphic when it draws: its opacity after the groups above it and its clip.
struct GraphicContext {
  float alpha = 1;
  Vector4 clip{-1e9F, -1e9F, 1e9F, 1e9F};  // window px: x0, y0, x1, y1
};

class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  /// Takes part in hit tests: a finger on it stops here.
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  virtual void Populate(UiBatch& batch, const GraphicContext& context) = 0;
};

/// A quad over `r` (canvas units of this element), with the element's motion and the canvas scale applied.
UiQuad QuadFor(const RectTransform& rt, const Rect& r, const GraphicContext& context);
/// Window pixels per canvas unit along the element's axes (its scale on screen).
float PixelScale(const RectTransform& rt);

/// A soft shadow under the element's image (same corners), drawn just before it.
class DropShadow : public Component {
 public:
  Color color{0, 0, 0, 0.55F};
  Vector2 offset{0, 10};  // reference px; positive y falls below
  float softness = 36;    // reference px of fall-off
  float spread = 0;       // reference px added on every side
};

}  // namespace engine
