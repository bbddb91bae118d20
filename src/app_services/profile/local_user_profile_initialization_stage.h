#pragma once
/// The start-up stage that restores the selected car and, on the first start on this main store, gives the player
/// the default car and the starting credits.
#include "app_services/launching/initialization_stage.h"

namespace UserProfile {

class LocalUserProfileInitializationStage : public Initialization::InitializationStage {
 public:
  std::string StageStatusName() const override { return "LOCAL PROFILING"; }
  void Initialize() override;

 private:
  engine::Routine InitializeProfile();
};

}  // namespace UserProfile
