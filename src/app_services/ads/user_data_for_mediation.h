#pragma once
/// What the ad networks may know of the player: a copy of the stored personal data.
#include <string>

#include "app_services/consent/personal_user_info.h"

namespace AdvertisingServices::Runtime::MediationIntegration {

struct UserDataForMediation {
  PersonalData::Gender gender = PersonalData::Gender::DoNotIndicate;
  int age = 0;  // years
  std::string nickname;

  static UserDataForMediation From(const PersonalData::PersonalUserData& data) {
    return {data.gender, data.age, data.nickname};
  }
};

}  // namespace AdvertisingServices::Runtime::MediationIntegration
