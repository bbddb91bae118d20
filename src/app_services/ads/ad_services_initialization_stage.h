#pragma once
/// The start-up stage that initialises the ad service ("SUBSYSTEMS CHECK").
#include <string>

#include "app_services/launching/initialization_stage.h"

namespace AdvertisingServices {

class AdServicesInitializationStage : public Initialization::InitializationStage {
 public:
  std::string StageStatusName() const override { return "SUBSYSTEMS CHECK"; }
  void Initialize() override;

 private:
  engine::Routine InitializeRoutine();

  [[maybe_unused]] bool _internalSyncIsDone = false;  // kept with the stage's state; nothing reads it
};

}  // namespace AdvertisingServices
