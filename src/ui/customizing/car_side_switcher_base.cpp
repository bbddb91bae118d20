/*
 * Repaints both buttons on each choice, so the earlier choice loses its highlight in the same
 * call. The two public setters differ only in the flag they pass to Highlight. The chosen side is
 * not stored here, so a subclass that needs it later must record it itself.
 */
#include "ui/customizing/car_side_switcher_base.h"

namespace UserInterfaceInteraction::CarCustomizing {

namespace {
/// Icons are drawn in one colour: the gradient's start colour.
void ApplyGradient(const engine::Ref<engine::Icon>& icon, const engine::Gradient& gradient) {
  if (icon) icon->color = gradient.from;
}
// An image that is not assigned is skipped, and the rest of the switcher still repaints.
void SetColor(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (image) image->color = color;
}
}  // namespace

void CarSideSwitcherBase::SetFrontSide() { Highlight(true); }
void CarSideSwitcherBase::SetRearSide() { Highlight(false); }

void CarSideSwitcherBase::Highlight(bool front) {
  SetColor(frontSideBackgroundImage, front ? kChosenBackground : kOtherBackground);
  ApplyGradient(frontSideIconGradientComponent, front ? activeFrontSideIconGradient : inactiveFrontSideIconGradient);
  SetColor(rearSideBackgroundImage, front ? kOtherBackground : kChosenBackground);
  ApplyGradient(rearSideIconGradientComponent, front ? inactiveRearSideIconGradient : activeRearSideIconGradient);
}

}  // namespace UserInterfaceInteraction::CarCustomizing
