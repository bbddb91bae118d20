#pragma once
/// The root of a screen. Its tree is laid out on a reference resolution (1920x1080) and scaled to the window by
/// matching the width or the height, whichever keeps the whole reference area on screen: from 4:3 to 21:9 the
/// reference box always fits, and elements anchored to the edges follow the edges. Canvases draw in `sortOrder`,
/// lowest first; of equal orders the older draws first.
#include "engine/ui/rect_transform.h"

namespace engine {

class Canvas : public Component {
 public:
  Vector2 referenceResolution{1920, 1080};  // reference px
  int sortOrder = 0;

  /// Window pixels per reference pixel for a window of this size.
  float ScaleFor(Vector2 screenSize) const;
  /// The canvas's own size in reference px for that window (at least the reference resolution on one axis).
  Vector2 SizeFor(Vector2 screenSize) const;

  float scaleFactor() const { return _scale; }
  Vector2 size() const { return _size; }

  /// Lays out the whole tree for a window of this size (window pixels).
  void Layout(Vector2 screenSize);

 private:
  float _scale = 1;
  Vector2 _size{1920, 1080};
};

}  // namespace engine
