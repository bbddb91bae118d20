#pragma once
/// Buttons: `Button` answers a tap (down and up on it) with `onClick`; `HoldButton` is held, like a pedal: pressed
/// while any finger is on it, and reports the first finger down and the last one up.
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& e) override;
};

class HoldButton : public Selectable {
 public:
  HoldButton() { pressedScale = 0.96F; }
  Event<> onPointerDown;
  Event<> onPointerUp;

  /// 1 while pressed, else 0.
  float input() const { return isPressed() ? 1.0F : 0.0F; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  /// A finger that slides while holding a pedal keeps holding it.
  bool KeepsDrag() const override { return true; }
};

}  // namespace engine
