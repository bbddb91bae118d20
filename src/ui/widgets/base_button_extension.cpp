/*
 * Turns a button click into a sequence that may span several frames. When animations are on and
 * the backward list has entries, the click starts those animations and leaves the rest to a
 * routine; otherwise the objects switch within the click itself.
 */
#include "ui/widgets/base_button_extension.h"

#include "app_services/ui_shared/simple_animation_controller.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "engine/ui/button.h"
#include "ui/widgets/activation_switches.h"

namespace Widgets {

void BaseButtonExtension::Awake() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    button = &gameObject().AddComponent<engine::Button>();
    button->pressedScale = 1;  // no transition effect of its own
  }
  button->onClick.Add(*this, [this] { OnClickAction(); });
}

void BaseButtonExtension::OnClickAction() {
  if (useButtonClick) UIShared::UISoundManagement::Instance().PlayBaseButtonClick();
  if (useAnimations && !backwardAnimationControllers.empty()) {
    float wait = 0;
    for (auto& controller : backwardAnimationControllers) {
      if (!controller) continue;
      controller->PlayBackward(nullptr);
      // The longest animation sets the wait: durations of 0.2 and 0.5 seconds give 0.5. A list
      // holding only empty references leaves it at 0 and still goes through the routine.
      if (controller->animationDuration >= wait) wait = controller->animationDuration;
    }
    StartRoutine(SwitchAfter(wait));
    return;
  }
  SwitchObjects();
  if (useAnimations && !forwardAnimationControllers.empty()) PlayForwardAnimations();
}

engine::Routine BaseButtonExtension::SwitchAfter(float seconds) {
  co_await engine::WaitForSecondsRealtime(seconds);
  SwitchObjects();
  if (!forwardAnimationControllers.empty()) PlayForwardAnimations();
}

// The qualified name is needed because this member hides the free function of the same name.
void BaseButtonExtension::SwitchObjects() { Widgets::SwitchObjects(objToActivate, objToDeactivate); }

void BaseButtonExtension::PlayForwardAnimations() {
  for (auto& controller : forwardAnimationControllers) {
    if (controller) controller->PlayForward(nullptr);
  }
}

}  // namespace Widgets
