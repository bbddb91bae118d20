/*
 * Keeps the personal record, the consent flag and the accepted policy stamp under separate keys of
 * the local store. The record is also cached in a global state object, so once it has been decoded
 * or set, later reads do not go back to the store. Setting a record validates it first, then
 * updates the cache, the stored bytes and the obtained flag together. Consent and the policy stamp
 * are written on their own, so a caller that needs them must store each one as well.
 */
#include "app_services/consent/personal_user_info.h"

#include "app_services/storage/available_storages.h"
#include "engine/assets/binary_record.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace PersonalData {
namespace {

constexpr const char* kPersonalUserDataKey = "PersonalUserDataKey";
constexpr const char* kPersonalUserDataIsObtainedKey = "PersonalUserDataIsObtainedKey";
constexpr const char* kConsentKey = "PrivacyPolicyAndTermsAndConditionsConsentKey";
constexpr const char* kLatestAcceptedPrivacyPolicyKey = "latestAcceptedPrivacyPolicy";
constexpr std::int32_t kMaximumAge = 100;
constexpr std::size_t kMinimumNicknameLength = 3;

// Empty until a record is read or set; a failed read leaves it empty, so the next call tries the
// store again.
struct PersonalUserInfoState {
  std::optional<PersonalUserData> _personalUserData;
};

StorageServices::ILocalStorageService& Local() { return StorageServices::AvailableStorages::LocalStorageService(); }

/// Characters, not bytes: a nickname in any script counts the same.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: a two-byte letter such as C3
  // A9 counts 1, for its first byte only.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

const char* ToString(Gender gender) {
  switch (gender) {
    case Gender::DoNotIndicate:
      return "DoNotIndicate";
    case Gender::Male:
      return "Male";
    case Gender::Female:
      return "Female";
    case Gender::NonBinary:
      return "NonBinary";
  }
  return "DoNotIndicate";
}

bool PersonalUserInfo::PersonalUserDataIsObtained() { return Local().GetBool(kPersonalUserDataIsObtainedKey); }

std::int32_t PersonalUserInfo::AgeThreshold() {
  const std::string& platform = engine::Application::Current().config().GetString("platform");
  if (platform == "iphone") return 4;
  if (platform == "android") return 3;
  return 16;
}

bool PersonalUserInfo::TryGetPersonalData(std::optional<PersonalUserData>& personalUserData) {
  auto& state = engine::Globals::Get<PersonalUserInfoState>();
  if (state._personalUserData) {
    personalUserData = state._personalUserData;
    return true;
  }
  // Cleared before the store is asked, so a false result never leaves the caller with an older
  // record.
  personalUserData.reset();
  if (!Local().HasKey(kPersonalUserDataKey)) return false;
  const auto bytes = Local().GetBytes(kPersonalUserDataKey);
  // Absent bytes and bytes that fail to decode both end as an empty optional and share the error
  // path below.
  auto decoded = bytes ? engine::FromBytes<PersonalUserData>(*bytes) : std::nullopt;
  if (!decoded) {
    engine::Log::Error("The stored personal data cannot be read; it counts as not given");
    return false;
  }
  state._personalUserData = decoded;
  personalUserData = decoded;
  return true;
}

void PersonalUserInfo::SetPersonalUserData(const PersonalUserData& data) {
  // An enum can hold a number outside its named values, for instance when cast from a selector
  // index, so the range is checked on the integer.
  const auto gender = static_cast<int>(data.gender);
  if (gender < 0 || gender > 3) return;
  // Both bounds are inclusive: on Android 3 and 100 pass, 2 and 101 are dropped.
  if (data.age < AgeThreshold() || data.age > kMaximumAge) return;
  if (CharacterCount(data.nickname) < kMinimumNicknameLength) return;
  engine::Globals::Get<PersonalUserInfoState>()._personalUserData = data;
  Local().SetBytes(kPersonalUserDataKey, engine::ToBytes(data));
  Local().SetBool(kPersonalUserDataIsObtainedKey, true);
}

bool UserConsentStates::GetPrivacyPolicyAndTermsAndConditionsConsent() { return Local().GetBool(kConsentKey); }

void UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(bool state) {
  Local().SetBool(kConsentKey, state);
}

bool PrivacyPolicyChecker::LatestPrivacyPolicyIsAccepted() {
  return Local().GetInt(kLatestAcceptedPrivacyPolicyKey) > kOutdatedPolicyStamp;
}

void PrivacyPolicyChecker::AcceptPrivacyPolicy() {
  Local().SetInt(kLatestAcceptedPrivacyPolicyKey, kCurrentPolicyStamp);
}

}  // namespace PersonalData
