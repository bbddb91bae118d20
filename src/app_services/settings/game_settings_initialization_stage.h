#pragma once
/// The start-up stage that applies the stored settings snapshot, or the frame rate, resolution and automatic
/// gearbox defaults when there is none.
#include "app_services/launching/initialization_stage.h"

namespace Settings {

class GameSettingsInitializationStage : public Initialization::InitializationStage {
 public:
  static constexpr const char* kSavableGameSettingsKey = "SavableGameSettings";
  std::string StageStatusName() const override { return "GRAPHICS SETUP"; }
  void Initialize() override;

 private:
  engine::Routine ApplySettings();
};

}  // namespace Settings
