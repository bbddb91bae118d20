#pragma once
/// A clipped viewport over a larger `content` that a finger drags; let go, it coasts and slows down (`inertia`,
/// `decelerationRate`: the share of speed left after one second), and springs back inside its bounds. Buttons in
/// it still take taps: a drag becomes the scroll view's once the finger has travelled a little way.
/// `content` is anchored at the viewport's top left (pivot (0, 0)); its anchored position is the scroll offset.
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollView : public Component, public PointerHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135F;
  float elasticity = 0.1F;  // seconds to spring back inside

  Vector2 velocity() const { return _velocity; }
  bool dragging() const { return _dragging; }
  /// The offset's bounds: (0, 0) down to the negative overflow of the content.
  Vector2 MinOffset() const;

  bool TakesChildDrags() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Vector2 _velocity{0};
  Vector2 _springVelocity{0};
  bool _dragging = false;
};

}  // namespace engine
