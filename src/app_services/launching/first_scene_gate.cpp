/*
 * Leads the player through the launch screen by events. The resolver opens either the form or,
 * when data and consent are already stored, the ad-consent step; the form's event leads to that
 * same step, whose event starts the scene change. The form stores everything before it raises its
 * event, so the next launch can take the short way. The resolver subscribes to both events before
 * it activates either object, so a step that reports at once is still heard.
 */
#include "app_services/launching/first_scene_gate.h"

#include <cctype>
#include <charconv>

#include "app_services/consent/ad_consent_agreement.h"
#include "app_services/consent/personal_user_info.h"
#include "engine/core/text_format.h"
#include "engine/scene/application.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selector.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_animator.h"
#include "platform/network/reachability.h"

namespace Launching {

namespace {

/// The text as a whole number, surrounding spaces allowed; 0 when it is not one.
int ParseWholeNumber(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  // std::from_chars accepts a minus sign but no plus, so one plus is skipped by hand: " +12 "
  // gives 12.
  if (first < last && text[first] == '+') ++first;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data() + first, text.data() + last, value);
  // The number must use up the whole text: "12a" stops at the letter and gives 0, as does a value
  // too large for int. Every age threshold is above 0, so such input fails the age check.
  return error == std::errc{} && end == text.data() + last && first < last ? value : 0;
}

/// Characters as a player counts them: UTF-8 code points.
std::size_t CharacterCount(const std::string& text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) ++n;
  }
  return n;
}

}  // namespace

void EmptyDataAnimation::Animate() {
  if (animator) animator->Play("In");
}

void RequiredUserDataCollection::Start() {
  if (ageInputFieldTitleText) {
    ageInputFieldTitleText->SetText(engine::Format("AGE ({0}+)", PersonalData::PersonalUserInfo::AgeThreshold()));
  }
}

void RequiredUserDataCollection::TryAccept() {
  const std::string ageText = ageInputField ? ageInputField->text() : std::string{};
  const int age = ParseWholeNumber(ageText);
  // These limits, and the nickname length below, match those in SetPersonalUserData, which drops
  // bad data without telling the caller. If the form were looser, it would raise its event
  // although no record had been stored, so change both places together.
  if (ageText.empty() || age < PersonalData::PersonalUserInfo::AgeThreshold() || age > 100) {
    if (ageEmptyDataAnimation) ageEmptyDataAnimation->Animate();
    return;
  }
  const std::string nickname = nicknameInputField ? nicknameInputField->text() : std::string{};
  const std::size_t length = CharacterCount(nickname);
  if (length <= 2) {
    // The hint appears only when something was typed, for one or two characters; an empty field
    // just plays its warning.
    if (length > 0 && nicknameInputFieldTitleText) nicknameInputFieldTitleText->SetText("NICKNAME (at least 3 chars)");
    if (nicknameEmptyDataAnimation) nicknameEmptyDataAnimation->Animate();
    return;
  }
  if (!userConsentToggle || !userConsentToggle->isOn()) {
    if (userConsentEmptyDataAnimation) userConsentEmptyDataAnimation->Animate();
    return;
  }
  // Without a selector the index is 0, which is DoNotIndicate.
  const int gender = genderSelector ? genderSelector->index() : 0;
  PersonalData::PersonalUserInfo::SetPersonalUserData({static_cast<PersonalData::Gender>(gender), age, nickname});
  PersonalData::UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(true);
  // Accepting in the form also stores the current policy stamp, so
  // PrivacyPolicyInitializationStage does not ask for the same policy again.
  PersonalData::PrivacyPolicyChecker::AcceptPrivacyPolicy();
  OnConsentIsObtained.Raise();
}

void AppLauncherResolver::Start() {
  if (requiredUserDataCollection) {
    requiredUserDataCollection->OnConsentIsObtained.Add(*this, [this] { ProcessReceivedRequiredUserDataCollection(); });
  }
  if (adConsentAgreement) {
    adConsentAgreement->OnConsentIsResolved.Add(*this, [this] { ProcessReceivedAdConsentAgreement(); });
  }
  platform::ReachabilityNotifier::Start();
  // Both are needed: stored data without consent brings the form back.
  if (PersonalData::PersonalUserInfo::PersonalUserDataIsObtained() &&
      PersonalData::UserConsentStates::GetPrivacyPolicyAndTermsAndConditionsConsent()) {
    if (adConsentAgreementObject) adConsentAgreementObject->SetActive(true);
    return;
  }
  if (animator) animator->Play(FrowardAnimationName);
  // Notes that the opening animation was played, so ChangeScene plays the closing one; the short
  // way above has nothing to reverse.
  _requiredBackwardAnimation = true;
  if (requiredUserDataCollectionObject) requiredUserDataCollectionObject->SetActive(true);
}

void AppLauncherResolver::ProcessReceivedRequiredUserDataCollection() {
  if (requiredUserDataCollectionObject) requiredUserDataCollectionObject->SetActive(false);
  if (adConsentAgreementObject) adConsentAgreementObject->SetActive(true);
}

void AppLauncherResolver::ProcessReceivedAdConsentAgreement() {
  // The flag is set before the routine starts and is not cleared here, so a repeated report cannot
  // start a second scene load.
  if (_adConsentRequestInProcess) return;
  _adConsentRequestInProcess = true;
  if (adConsentAgreementObject) adConsentAgreementObject->SetActive(false);
  StartRoutine(ChangeScene());
}

engine::Routine AppLauncherResolver::ChangeScene() {
  if (_requiredBackwardAnimation && animator) {
    // The length read below belongs to whatever state is current, so the routine first waits until
    // the animator reports "Out"; read earlier, it could be the length of the previous state. The
    // scene loads only after that time has passed.
    animator->Play(BackwardAnimationName);
    while (animator->currentStateName() != BackwardAnimationName) co_await engine::NextFrame();
    co_await engine::WaitForSecondsRealtime(animator->currentStateLength());
  }
  engine::Application::Current().scenes().LoadSceneAsync(kNextScene);
}

}  // namespace Launching
