#pragma once
/// A two-button front/rear choice that highlights the chosen axle: a white background with the active icon colours
/// for the chosen button, a black one with the inactive colours for the other.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"

namespace UserInterfaceInteraction::CarCustomizing {

class CarSideSwitcherBase : public engine::Component {
 public:
  engine::Ref<engine::Image> frontSideBackgroundImage;  // translucent, over the blurred frame
  engine::Ref<engine::Image> rearSideBackgroundImage;
  engine::Ref<engine::Icon> frontSideIconGradientComponent;
  engine::Ref<engine::Icon> rearSideIconGradientComponent;
  engine::Gradient activeFrontSideIconGradient;
  engine::Gradient inactiveFrontSideIconGradient;
  engine::Gradient activeRearSideIconGradient;
  engine::Gradient inactiveRearSideIconGradient;

  virtual void SetFrontSide();
  virtual void SetRearSide();

  static constexpr engine::Color kChosenBackground{1, 1, 1, 1};
  static constexpr engine::Color kOtherBackground{0, 0, 0, 1};

 private:
  void Highlight(bool front);
};

}  // namespace UserInterfaceInteraction::CarCustomizing
