/*
 * Runs ad start-up as a routine that initialises the ad service, then waits one second before it
 * reports full progress and completion.
 */
#include "app_services/ads/ad_services_initialization_stage.h"

#include "app_services/ads/ad_service.h"

namespace AdvertisingServices {

void AdServicesInitializationStage::Initialize() { StartRoutine(InitializeRoutine()); }

engine::Routine AdServicesInitializationStage::InitializeRoutine() {
  _progress = 0.5F;
  AdService::Initialize();
  co_await engine::WaitForSeconds(1);
  _progress = 1;
  _isInitialized = true;
}

}  // namespace AdvertisingServices
