#pragma once
/// The player's stored gender, age and nickname, the consent to the privacy policy and the terms, and the stamp of
/// the accepted privacy policy. All of it is device-bound and lives in the local store.
#include <cstdint>
#include <optional>
#include <string>

namespace PersonalData {

enum class Gender { DoNotIndicate = 0, Male = 1, Female = 2, NonBinary = 3 };
/// "DoNotIndicate", "Male", "Female" or "NonBinary".
const char* ToString(Gender gender);

struct PersonalUserData {
  Gender gender = Gender::DoNotIndicate;
  std::int32_t age = 0;  // years
  std::string nickname;

  bool operator==(const PersonalUserData&) const = default;
  template <class A>
  void serialize(A& a) {
    auto value = static_cast<std::int32_t>(gender);
    a(value, age, nickname);
    gender = static_cast<Gender>(value);
  }
};

class PersonalUserInfo {
 public:
  static bool PersonalUserDataIsObtained();
  /// The youngest age allowed: 4 on iPhone, 3 on Android, 16 elsewhere.
  static std::int32_t AgeThreshold();
  /// This run's copy, else the stored record. A stored record that cannot be decoded is logged and reads as none.
  static bool TryGetPersonalData(std::optional<PersonalUserData>& personalUserData);
  /// Accepted only with a known gender, an age from AgeThreshold to 100 and a nickname of at least 3 characters;
  /// anything else is dropped without a word.
  static void SetPersonalUserData(const PersonalUserData& data);
};

class UserConsentStates {
 public:
  static bool GetPrivacyPolicyAndTermsAndConditionsConsent();
  static void SetPrivacyPolicyAndTermsAndConditionsConsent(bool state);
};

class PrivacyPolicyChecker {
 public:
  /// The stamp stored when the current policy is accepted; anything older asks again.
  static constexpr std::int32_t kCurrentPolicyStamp = 2022011500;
  /// The newest stamp that no longer counts as accepted.
  static constexpr std::int32_t kOutdatedPolicyStamp = 2022011499;
  static bool LatestPrivacyPolicyIsAccepted();
  static void AcceptPrivacyPolicy();
};

}  // namespace PersonalData
