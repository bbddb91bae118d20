/*
 * Recolours the shadow on pointer enter and exit. Enabling also sets the resting colour, so an
 * element that was disabled while hovered does not come back with a white shadow.
 */
#include "ui/widgets/shadow_animated_press.h"

namespace Widgets {

namespace {
constexpr engine::Color kRestShadow{0, 0, 0, 1};
constexpr engine::Color kHoverShadow{1, 1, 1, 1};
}  // namespace

void ShadowAnimatedPress::OnEnable() { SetShadowColor(kRestShadow); }
void ShadowAnimatedPress::OnPointerEnter(const engine::PointerEventData& /*e*/) { SetShadowColor(kHoverShadow); }
void ShadowAnimatedPress::OnPointerExit(const engine::PointerEventData& /*e*/) { SetShadowColor(kRestShadow); }

void ShadowAnimatedPress::SetShadowColor(const engine::Color& color) {
  if (shadow) shadow->color = color;
}

}  // namespace Widgets
