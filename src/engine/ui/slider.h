#pragma once
/// A value between `minValue` and `maxValue` that a finger sets by pressing or dragging along the track; optionally
/// whole numbers only. Shows itself through a horizontally filled image and a handle; a value label is optional.
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine {

class Slider : public Selectable {
 public:
  Slider() { pressedScale = 1; }
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  Ref<Image> fill;            // fill amount follows the value
  Ref<RectTransform> handle;  // rides along the track
  Ref<Text> valueText;        // optional: the value through `valueFormat`
  std::string valueFormat = "{0}";

  float value() const { return _value; }
  /// Clamps (and rounds for whole numbers); raises onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  /// 0..1 along the track.
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  bool KeepsDrag() const override { return true; }

 protected:
  void LateUpdate() override;

 private:
  float Validate(float v) const;
  void FollowPointer(Vector2 screenPoint);
  float _value = 0;
};

}  // namespace engine
