#pragma once
/// A hover glow: the element's soft shadow turns white while a pointer is over it and black otherwise.
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handler.h"

namespace Widgets {

class ShadowAnimatedPress : public engine::Component, public engine::PointerHandler {
 public:
  engine::Ref<engine::DropShadow> shadow;

  void OnPointerEnter(const engine::PointerEventData& e) override;
  void OnPointerExit(const engine::PointerEventData& e) override;

 protected:
  void OnEnable() override;

 private:
  void SetShadowColor(const engine::Color& color);
};

}  // namespace Widgets
