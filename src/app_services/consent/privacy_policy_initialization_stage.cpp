/*
 * Finishes at once when the current policy is already accepted; otherwise opens the window and
 * lets a routine check the shared flag frame by frame until Accept sets it.
 */
#include "app_services/consent/privacy_policy_initialization_stage.h"

#include "app_services/consent/personal_user_info.h"

namespace PersonalData {

void PrivacyPolicyInitializationStage::Initialize() {
  if (_isInitialized) return;
  if (PrivacyPolicyChecker::LatestPrivacyPolicyIsAccepted()) {
    _progress = 1;
    _isInitialized = true;
    return;
  }
  if (consentWindow) consentWindow->SetActive(true);
  StartRoutine(WaitForAcceptance());
}

engine::Routine PrivacyPolicyInitializationStage::WaitForAcceptance() {
  while (!_accepted) co_await engine::EndOfFrame();
  _isInitialized = true;
  _progress = 1;
}

void PrivacyPolicyInitializationStage::Accept() {
  // Only the flag changes here; the waiting routine marks the stage finished when it next checks.
  _accepted = true;
  if (consentWindow) consentWindow->SetActive(false);
  PrivacyPolicyChecker::AcceptPrivacyPolicy();
}

}  // namespace PersonalData
