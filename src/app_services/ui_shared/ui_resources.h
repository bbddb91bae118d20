#pragma once
/// The names of the UI templates that code instantiates (engine::Templates), read once from "UIResources".
/// `scenes/` registers the templates; a service whose template is missing registers its own plain recipe.
#include <string>

#include "engine/assets/json_record.h"

namespace UIShared {

struct UIResources {
  static constexpr const char* kResourcePath = "UIResources";
  static const UIResources& Instance();

  std::string uiSoundManagement = "UISoundManagement";
  std::string animatedSceneLoader = "AnimatedSceneLoader";
  std::string carEntitySelectionButton = "CarEntitySelectionButton";
  std::string driftGameplayUI = "DriftGameplayUI";  // no reader in the game
  std::string rodeZuzovGameplayUI = "RodeZuzovGameplayUI";
  std::string racingGameplayUI = "RacingGameplayUI";
  std::string testDriveGameplayUI = "TestDriveGameplayUI";
  std::string locationInfoUICard = "LocationInfoUICard";
  std::string visualWheelSelector = "VisualWheelSelector";
  std::string playerInfoRow = "PlayerInfoRow";

  ZARVO_JSON_FIELDS(UIResources, uiSoundManagement, animatedSceneLoader, carEntitySelectionButton, driftGameplayUI,
                    rodeZuzovGameplayUI, racingGameplayUI, testDriveGameplayUI, locationInfoUICard, visualWheelSelector,
                    playerInfoRow)
};

}  // namespace UIShared
