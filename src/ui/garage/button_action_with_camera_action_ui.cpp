/*
 * Swaps two sets of screen objects on a button press, either at once or around a camera move.
 * Awake ties the press to ButtonAction, which picks the path by delayTime. The delayed path is a
 * routine handed to the shared launcher.
 */
#include "ui/garage/button_action_with_camera_action_ui.h"

#include "engine/ui/button.h"
#include "ui/widgets/routine_launcher.h"

namespace UserInterfaceInteraction {

namespace {

constexpr float kImmediateDelay = 0.1F;  // s: at or below it there is no camera move

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects) {
    if (object) object->SetActive(active);
  }
}

}  // namespace

void ButtonActionWithCameraAction_UI::Awake() {
  engine::Button* button = GetComponent<engine::Button>();
  // Only a button added here gets a pressed scale of 1; one already on the object keeps its own
  // settings.
  if (!button) {
    button = &gameObject().AddComponent<engine::Button>();
    button->pressedScale = 1;
  }
  button->onClick.Add(*this, [this] { ButtonAction(); });
}

void ButtonActionWithCameraAction_UI::ButtonAction() {
  if (delayTime > kImmediateDelay) {
    Widgets::RoutineLauncher::Instance().LaunchRoutine(
        SwitchAfterCameraMove(objToActivate, objToDeactivate, cinematicCameraController, viewData, delayTime));
    return;
  }
  SetActive(objToDeactivate, false);
  SetActive(objToActivate, true);
}

// All parameters are taken by value, because the wait outlives the call that started the routine.
// After the wait it reads just these copies, so later edits to the button's lists do not affect a
// running swap.
engine::Routine ButtonActionWithCameraAction_UI::SwitchAfterCameraMove(
    std::vector<engine::Ref<engine::GameObject>> toActivate, std::vector<engine::Ref<engine::GameObject>> toDeactivate,
    engine::Ref<CinematicCameraController> controller, CinematicCameraViewSetupData view, float delay) {
  SetActive(toDeactivate, false);
  if (controller) controller->SetView(view, true);
  co_await engine::WaitForSeconds(delay);
  SetActive(toActivate, true);
}

}  // namespace UserInterfaceInteraction
