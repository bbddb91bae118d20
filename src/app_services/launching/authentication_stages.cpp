/*
 * Chooses the main store through a chain of callbacks. The choosing stage gives the sign-in stage
 * two handlers: success starts the cloud synchronisation, whose own success makes the cloud store
 * the main one, while failures lead to the guest store or to a dialog. The sign-in and
 * synchronisation stages hear the platform through subscriptions made in Start, so they must have
 * started before the platform reports a result. Progress and completion flags are kept per stage,
 * and the choosing stage sets its own only once a store is chosen.
 */
#include "app_services/launching/authentication_stages.h"

#include "app_services/storage/available_storages.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/alerts/native_alert.h"
#include "platform/links/links.h"

namespace Initialization {
namespace {

using StorageServices::AvailableStorageResolver;

constexpr double kSignInDelaySeconds = 0.25;

constexpr const char* kNoGameServicesMessage =
    "Game services are not installed. Saving game progress in the Cloud will not be available. Attention! Local "
    "saves will not be transferred to the cloud when logging into game services.";
constexpr const char* kAuthFailedTitle = "Authentication failed!";
constexpr const char* kSignInFailedWithHistoryMessage =
    "Make sure you have a stable internet connection and an active game services account on your device, then open "
    "the game again";
constexpr const char* kAuthWarningTitle = "Auth warning";
constexpr const char* kSignInFailedMessage =
    "Failed to sign in to Game Services. Saving game progress in the Cloud will not be available. Attention! Local "
    "saves will not be transferred to the cloud when logging into game services";
constexpr const char* kSyncFailedWithHistoryMessage =
    "Install the PlayGames if it is not on the device or update it to the latest version.";

void QuitApplication() { engine::Application::Current().Quit(); }

const std::string& PlatformId() { return engine::Application::Current().config().GetString("platform"); }

}  // namespace

// --- sign-in ---

void UserAuthenticationInitializationStage::Start() {
  // Subscribed here and not in Initialize, which can run again through either overload and would
  // then add a second handler for the same status change.
  platform::GameServices::Current().signInStatusChanged.Add(
      *this, [this](platform::SignInStatus status, const std::optional<std::string>& error) {
        OnSignInStatusChanged(status, error);
      });
}

void UserAuthenticationInitializationStage::Initialize(std::function<void()> onAuthSuccessful,
                                                       std::function<void()> onAuthFailed) {
  // Both handlers are in place before the routine starts, since the routine itself may call either
  // of them.
  m_OnAuthSuccessful = std::move(onAuthSuccessful);
  m_OnFailed = std::move(onAuthFailed);
  StartRoutine(SignIn());
}

// Signs in with whatever handlers were kept earlier; with none, a success shows only in this
// stage's own progress and flags.
void UserAuthenticationInitializationStage::Initialize() { StartRoutine(SignIn()); }

engine::Routine UserAuthenticationInitializationStage::SignIn() {
  co_await engine::EndOfFrame();
  platform::GameServices& services = platform::GameServices::Current();
  if (!services.IsAvailable()) {
    platform::NativeAlerts::Show(
        {PlatformId() == "iphone" ? "Failed to connect to GameCenter" : "Failed to connect to PlayGames",
         kNoGameServicesMessage,
         {{"Close App", QuitApplication}}});
    if (m_OnFailed) m_OnFailed();
    co_return;
  }
  _progress = 0.5F;
  co_await engine::WaitForSeconds(kSignInDelaySeconds);
  // A player who is already signed in finishes without a new request. Otherwise the request is
  // sent and its outcome is handled in OnSignInStatusChanged.
  if (services.IsSignedIn() && !_postSuccessAuthProcessIsDone) {
    ProcessAfterSuccessfulAuthentication();
  } else {
    services.SignIn();
  }
}

void UserAuthenticationInitializationStage::OnSignInStatusChanged(platform::SignInStatus status,
                                                                  const std::optional<std::string>& error) {
  // SigningIn without an error is only a progress report. SigningIn with an error passes both
  // checks and is treated as a failure, like every status other than SignedIn.
  if (status == platform::SignInStatus::SigningIn && !error) {
    engine::Log::Info("Auth status: {}", platform::ToString(status));
    return;
  }
  if (status == platform::SignInStatus::SignedIn) {
    engine::Log::Info("Auth status: {}", platform::ToString(status));
    ProcessAfterSuccessfulAuthentication();
    return;
  }
  // Cloud history decides how a failure ends. With it, the only button quits, so no guest progress
  // begins beside the cloud save; without it, the player may go on, and the failure handler waits
  // for the button.
  if (AvailableStorageResolver::CloudStorageWasUsed()) {
    platform::NativeAlerts::Show({kAuthFailedTitle, kSignInFailedWithHistoryMessage, {{"OK", QuitApplication}}});
  } else {
    platform::NativeAlerts::Show(
        {kAuthWarningTitle,
         kSignInFailedMessage,
         {{"OK, NEXT", [this, owner = engine::Ref<UserAuthenticationInitializationStage>(this)] {
             // The button may be pressed after this stage is gone, so the reference is tested
             // before the member is reached through the captured pointer.
             if (owner && m_OnFailed) m_OnFailed();
           }}}});
  }
}

void UserAuthenticationInitializationStage::ProcessAfterSuccessfulAuthentication() {
  // The flags are set before the handler runs, so code reached from the handler already sees this
  // stage as finished.
  _progress = 1;
  _isInitialized = true;
  _postSuccessAuthProcessIsDone = true;
  if (m_OnAuthSuccessful) m_OnAuthSuccessful();
}

// --- synchronisation ---

void CloudSavingInitializationStage::Start() {
  platform::GameServices::Current().Cloud().synchronizationCompleted.Add(*this,
                                                                         [this](bool ok) { OnSynchronized(ok); });
}

void CloudSavingInitializationStage::Initialize(std::function<void()> onSynchronize, std::function<void()> onFailed) {
  // Stored before the request, so a result raised during the Synchronize call would already find
  // its handler.
  m_OnSynchronize = std::move(onSynchronize);
  m_OnFailed = std::move(onFailed);
  platform::GameServices::Current().Cloud().Synchronize();
}

void CloudSavingInitializationStage::OnSynchronized(bool success) {
  // The handler is copied out of the member, so it stays alive while it runs even if it calls
  // Initialize again and replaces the member.
  std::function<void()> handler;
  if (success) {
    handler = m_OnSynchronize;
  } else {
    engine::Log::Warning("Failed to sync the Cloud");
    handler = m_OnFailed;
  }
  if (handler) handler();
  // Set after a failure too: finished here means that the attempt is over, not that the cloud can
  // be used. The choosing stage's own flag tells whether a store was picked.
  _isInitialized = true;
  _progress = 1;
}

// --- the stage that chooses the main store ---

void AuthenticationsInitializationStage::UseGuestStorage() {
  // The store is set before the stage reports itself finished, so whoever waits for the stage
  // finds a main store in place. The cloud path keeps the same order.
  AvailableStorageResolver::SetGuestStorageAsMain();
  _progress = 1;
  _isInitialized = true;
}

void AuthenticationsInitializationStage::Initialize() {
  if (AvailableStorageResolver::GuestStorageWasUsed()) {
    UseGuestStorage();
    return;
  }
  // With no sign-in stage no handler would ever be called, so the guest store is chosen at once to
  // let the start-up finish.
  if (!userAuthenticationInitializationStage) {
    engine::Log::Error("The sign-in stage is not wired; the guest file keeps the progress");
    UseGuestStorage();
    return;
  }
  // The handlers outlive this call and may run after the stage is destroyed, so each holds its own
  // copy of the reference and tests it before use.
  const engine::Ref<AuthenticationsInitializationStage> self(this);
  userAuthenticationInitializationStage->Initialize(
      [self] {
        if (!self || !self->cloudSavingInitializationStage) return;
        self->cloudSavingInitializationStage->Initialize(
            [self] {
              if (!self) return;
              AvailableStorageResolver::SetPlatformSpecificCloudStorageAsMain();
              self->_progress = 1;
              self->_isInitialized = true;
            },
            [self] {
              if (self) self->ShowSynchronizationFailure();
            });
      },
      [self] {
        if (self) self->UseGuestStorage();
      });
}

void AuthenticationsInitializationStage::ShowSynchronizationFailure() {
  const engine::Ref<AuthenticationsInitializationStage> self(this);
  if (AvailableStorageResolver::CloudStorageWasUsed()) {
    // The store page is a detour, not a way on: the dialog comes back after it, so the player always has one.
    platform::NativeAlerts::Show({kAuthFailedTitle,
                                  kSyncFailedWithHistoryMessage,
                                  {{"Get PlayGames",
                                    [self] {
                                      platform::links::OpenLink(
                                          engine::Application::Current().config().GetString("gameServicesStoreUrl"));
                                      if (self) self->ShowSynchronizationFailure();
                                    }},
                                   {"OK", QuitApplication}}});
    return;
  }
  // Without cloud history the guest store is an acceptable end, but it is taken only from the
  // button; until then the stage stays unfinished.
  platform::NativeAlerts::Show({kAuthWarningTitle, kSignInFailedMessage, {{"OK, NEXT", [self] {
                                                                             if (self) self->UseGuestStorage();
                                                                           }}}});
}

}  // namespace Initialization
