#pragma once
/// The start-up stage that asks a player whose accepted privacy policy is older than the current one to accept it
/// again, in a window over the start-up screen. It has no status text.
#include "app_services/launching/initialization_stage.h"
#include "engine/scene/game_object.h"

namespace PersonalData {

class PrivacyPolicyInitializationStage : public Initialization::InitializationStage {
 public:
  engine::Ref<engine::GameObject> consentWindow;  // wired in the scene

  std::string StageStatusName() const override { return ""; }
  void Initialize() override;
  /// Bound to the window's accept button.
  void Accept();

 private:
  engine::Routine WaitForAcceptance();
  bool _accepted = false;
};

}  // namespace PersonalData
