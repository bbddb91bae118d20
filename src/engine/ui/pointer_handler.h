#pragma once
/// What a UI component implements to hear fingers. Every finger is its own pointer: two fingers on two controls
/// send each control its own down and up. Events go to the nearest object, from the one under the finger up
/// through its parents, that has an active handler; every handler on that object hears them.
#include <cstdint>

#include "engine/math/math.h"

namespace engine {

struct PointerEventData {
  std::int64_t pointerId = 0;
  Vector2 position{0};       // window px
  Vector2 delta{0};          // window px since the pointer's last event
  Vector2 pressPosition{0};  // window px where it went down
  bool fromKey = false;      // a key's virtual finger
  bool canceled = false;     // an up without a release: focus lost, or a scroll view took the drag
};

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
  virtual void OnPointerEnter(const PointerEventData& /*e*/) {}
  virtual void OnPointerExit(const PointerEventData& /*e*/) {}
  /// Down and up on the same object, not canceled.
  virtual void OnPointerClick(const PointerEventData& /*e*/) {}
  /// A pressed pointer moved; sent to the object it went down on (or to the scroll view that took it).
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  virtual void OnBeginDrag(const PointerEventData& /*e*/) {}
  virtual void OnEndDrag(const PointerEventData& /*e*/) {}

  /// A scroll view: a drag that begins on one of its children and travels far enough becomes its own.
  virtual bool TakesChildDrags() const { return false; }
  /// Sliders, sticks and wheels: a drag that begins here stays here, even inside a scroll view.
  virtual bool KeepsDrag() const { return false; }
};

}  // namespace engine
