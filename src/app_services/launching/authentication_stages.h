#pragma once
/// The start-up stages that decide, once per run, where the player's progress lives: the platform's cloud store
/// after a sign-in and a successful synchronisation, or the guest file. A player who once fell back to the guest
/// file is not asked to sign in again; a player with cloud history is never moved to the guest file silently: the
/// start-up stops at a dialog whose only way on is closing the game.
#include <functional>

#include "app_services/launching/initialization_stage.h"
#include "platform/storage/game_services.h"

namespace Initialization {

/// The sign-in sub-stage.
class UserAuthenticationInitializationStage : public InitializationStage {
 public:
  std::string StageStatusName() const override { return "AUTHENTICATION"; }
  /// Keeps both handlers and starts the sign-in.
  void Initialize(std::function<void()> onAuthSuccessful, std::function<void()> onAuthFailed);
  void Initialize() override;
  void ProcessAfterSuccessfulAuthentication();

 protected:
  void Start() override;

 private:
  engine::Routine SignIn();
  void OnSignInStatusChanged(platform::SignInStatus status, const std::optional<std::string>& error);

  bool _postSuccessAuthProcessIsDone = false;
  std::function<void()> m_OnFailed;
  std::function<void()> m_OnAuthSuccessful;
};

/// The cloud synchronisation sub-stage; it finishes only after the authentication stage has asked for a
/// synchronisation.
class CloudSavingInitializationStage : public InitializationStage {
 public:
  std::string StageStatusName() const override { return "SYNCHRONIZING"; }
  /// Keeps both handlers and asks the cloud store to synchronise.
  void Initialize(std::function<void()> onSynchronize, std::function<void()> onFailed);
  void Initialize() override {}

 protected:
  void Start() override;

 private:
  void OnSynchronized(bool success);

  std::function<void()> m_OnSynchronize;
  std::function<void()> m_OnFailed;
};

class AuthenticationsInitializationStage : public InitializationStage {
 public:
  engine::Ref<UserAuthenticationInitializationStage> userAuthenticationInitializationStage;  // wired in the scene
  engine::Ref<CloudSavingInitializationStage> cloudSavingInitializationStage;                // wired in the scene

  std::string StageStatusName() const override { return "AUTHENTICATION"; }
  void Initialize() override;

 private:
  void UseGuestStorage();
  void ShowSynchronizationFailure();
};

}  // namespace Initialization
