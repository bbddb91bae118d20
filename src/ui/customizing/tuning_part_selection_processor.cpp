#include "ui/customizing/tuning_part_selection_processor.h"

namespace UserInterfaceInteraction::CarCustomizing {

void TuningPartSelectionProcessor::SetActivePanel(engine::GameObject* target) {
  for (const auto& panel : tuningPartsPanels) {
    if (panel && panel.get() != target) panel->SetActive(false);
  }
  if (target) target->SetActive(true);
  currentActivePanel = target;
}

void TuningPartDoubleSelectController::ProcessTuneState() {
  // A second tap on the open part leaves the camera where it is.
  if (selectionProcessor && selectionProcessor->GetCurrentActivePanel() == tuningPartSettingsPanel.get()) return;
  RunCameraTransition();
}

}  // namespace UserInterfaceInteraction::CarCustomizing
