#pragma once
/// An on-screen stick: the finger drags the knob up to `movementRange` from the centre, and the deflection reads
/// -1..1 on each axis (up is +1 vertically). It can be held to one axis. Letting go springs it back to the centre.
#include "engine/ui/selectable.h"

namespace engine {

class Joystick : public Selectable {
 public:
  enum class Axes { Both, HorizontalOnly, VerticalOnly };
  Joystick() { pressedScale = 1; }
  Axes axes = Axes::Both;
  float movementRange = 110;  // reference px
  Ref<RectTransform> handle;

  float horizontal() const { return _value.x; }
  float vertical() const { return _value.y; }
  Vector2 value() const { return _value; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool KeepsDrag() const override { return true; }

 protected:
  void LateUpdate() override;

 private:
  void Follow(Vector2 screenPoint);
  Vector2 _value{0};
  std::int64_t _finger = -1;
};

}  // namespace engine
