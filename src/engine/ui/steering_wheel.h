#pragma once
/// An on-screen steering wheel: a finger on it turns it by the angle it sweeps round the centre, up to
/// `maxAngle` degrees either way; `input` reads -1 (full left) .. 1 (full right). Let go, it springs back at
/// `returnSpeed` degrees per second.
#include "engine/ui/selectable.h"

namespace engine {

class SteeringWheel : public Selectable {
 public:
  SteeringWheel() { pressedScale = 1; }
  float maxAngle = 180;      // degrees
  float returnSpeed = 720;   // degrees per second
  Ref<RectTransform> wheel;  // the drawn wheel, turned to the angle

  float input() const { return maxAngle > 0 ? Clamp(_angle / maxAngle, -1.0F, 1.0F) : 0.0F; }
  float angle() const { return _angle; }
  bool held() const { return _finger >= 0; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  bool KeepsDrag() const override { return true; }

 protected:
  void Update() override;

 private:
  float FingerAngle(Vector2 screenPoint) const;
  float _angle = 0;
  float _lastFinger = 0;
  std::int64_t _finger = -1;
};

}  // namespace engine
