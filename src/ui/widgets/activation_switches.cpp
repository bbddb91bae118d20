/*
 * Works through the activation list, then the deactivation list, skipping empty references. Both
 * components raise their event only after the switch, so listeners find the listed objects already
 * switched.
 */
#include "ui/widgets/activation_switches.h"

namespace Widgets {

void SwitchObjects(const ObjectList& activate, const ObjectList& deactivate) {
  for (const auto& object : activate) {
    if (object) object->SetActive(true);
  }
  for (const auto& object : deactivate) {
    if (object) object->SetActive(false);
  }
}

void ObjectsProcessingButton::OnPointerClick(const engine::PointerEventData& /*e*/) {
  SwitchObjects(activatesOnClick, deactivatesOnClick);
  onClickEvent.Raise();
}

void ProcessUIOnActivation_UI::OnEnable() {
  SwitchObjects(objToActivate, objToDeactivate);
  activationEvent.Raise();
}

}  // namespace Widgets
