#pragma once
/// The start-up stage that initialises the ad service ("SUBSYSTEMS CHECK").
#include <string>

#include "engine/scene/component.h"

namespace AdvertisingServices {

class AdServicesInitializationStage : public engine::Component {
 public:
  std::string StageStatusName() const { return "SUBSYSTEMS CHECK"; }
  bool IsInitialized() const { return _isInitialized; }
  float Progress() const { return _progress; }
  void Initialize();

 private:
  engine::Routine InitializeRoutine();

  bool _isInitialized = false;
  bool _internalSyncIsDone = false;  // kept with the stage's state; nothing reads it
  float _progress = 0;
};

}  // namespace AdvertisingServices
