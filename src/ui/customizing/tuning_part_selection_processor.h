#pragma once
/// Keeps one performance-part panel open at a time.
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "ui/garage/cinematic_camera_transition_starter.h"

namespace UserInterfaceInteraction::CarCustomizing {

class TuningPartSelectionProcessor : public engine::Component {
 public:
  engine::Ref<engine::GameObject> currentActivePanel;
  std::vector<engine::Ref<engine::GameObject>> tuningPartsPanels;

  engine::GameObject* GetCurrentActivePanel() const { return currentActivePanel.get(); }
  /// Closes every other part panel and opens `target`.
  void SetActivePanel(engine::GameObject* target);
};

/// A part's button: moves the garage camera to that part, unless its panel is open already.
class TuningPartDoubleSelectController : public CinematicCameraTransitionStarter {
 public:
  engine::Ref<TuningPartSelectionProcessor> selectionProcessor;
  engine::Ref<engine::GameObject> tuningPartSettingsPanel;

  void ProcessTuneState();
};

}  // namespace UserInterfaceInteraction::CarCustomizing
