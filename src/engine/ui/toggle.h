#pragma once
/// On/off controls. `Toggle` flips on a tap and shows its check mark while on; `Switch` is a toggle drawn as a
/// track with a knob that slides across in about 0.2 s, the track taking the accent colour while on.
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> checkmark;  // shown while on

  bool isOn() const { return _isOn; }
  /// Sets the state; raises onValueChanged when it changes and `notify` is set.
  void SetIsOn(bool on, bool notify = true);

  void OnPointerClick(const PointerEventData& e) override;

 protected:
  void Update() override;

 private:
  bool _isOn = false;
};

class Switch : public Toggle {
 public:
  Ref<RectTransform> knob;  // slides inside the control's rectangle
  Ref<Image> track;
  Color onColor{1, 0.25F, 0.1F, 1};
  Color offColor{1, 1, 1, 0.12F};
  float transitionSeconds = 0.2F;

  /// 0 off .. 1 on, as drawn now.
  float knobPosition() const { return _knob; }

 protected:
  void Start() override;
  void Update() override;

 private:
  float _knob = -1;
};

}  // namespace engine
