/*
 * Runs a short routine that either restores the last selected car or, when the first-start flag is
 * not set, grants the default car and the starting credits. Both paths end by handing a car to
 * LocalUserRuntimeProfile, then wait a moment and mark the stage as done.
 */
#include "app_services/profile/local_user_profile_initialization_stage.h"

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"

namespace UserProfile {
namespace {
constexpr const char* kFirstStartKey = "FirstStartKey";
constexpr double kSettleSeconds = 0.25;
}  // namespace

void LocalUserProfileInitializationStage::Initialize() {
  if (_isInitialized) return;
  StartRoutine(InitializeProfile());
}

engine::Routine LocalUserProfileInitializationStage::InitializeProfile() {
  using Car::Management::CarEntityProcessor;
  _progress = 0.5F;
  StorageServices::IStorageService& main = StorageServices::AvailableStorages::MainStorageService();
  if (main.GetBool(kFirstStartKey)) {
    LocalUserRuntimeProfile::SetSelectedCarEntity(&CarEntityProcessor::GetLastSelectedCarEntity());
  } else {
    // The starting car, its flag and the starting credits are stored together: never the flag without the credits.
    const StorageServices::StorageWriteBatch firstStart(main);
    const Car::Management::CarEntity& defaultCar = Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity();
    CarEntityProcessor::SetCarBoughtState(defaultCar, true);
    // This also records the car as the last selected one, which the other branch restores at the
    // next start.
    LocalUserRuntimeProfile::SetSelectedCarEntity(&defaultCar);
    main.SetBool(kFirstStartKey, true);
    CloudUserRuntimeProfile::Wallet().FillUp(
        RemoteConfiguration::TempGameBalanceSettings::Instance().firstStartWalletAmount);
  }
  // The write batch went out of scope with the block above, so it is not held open while the
  // routine is suspended.
  co_await engine::WaitForSeconds(kSettleSeconds);
  _progress = 1;
  _isInitialized = true;
}

}  // namespace UserProfile
