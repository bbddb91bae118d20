/*
 * Listens for the scorer's maximum-multiplier event and shows an offer panel when the session
 * allows it and an ad is loaded. Accepting pauses the session, holds the car and shows the ad,
 * whose reward raises the maximum. The reward, the other two ad callbacks and a missing ad service
 * all end in CloseStep, which undoes the pause and the hold.
 */
#include "ui/in_ride/increase_multiplier_for_ad.h"

#include "app_services/ads/ad_service.h"
#include "app_services/analytics/analytics_management.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/physics/rigidbody.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "vehicle_physics/vehicle_physics.h"

namespace InRideUI {

using AdvertisingServices::AdService;

void IncreaseMultiplierForAd::Start() {
  if (driftPointsCollecting) {
    driftPointsCollecting->OnMaxMultiplierReached.Add(*this, [this] { OnMaxMultiplierReached(); });
  }
}

void IncreaseMultiplierForAd::OnDestroy() {
  if (driftPointsCollecting) driftPointsCollecting->OnMaxMultiplierReached.RemoveAll(*this);
}

void IncreaseMultiplierForAd::OnMaxMultiplierReached() {
  if (!rideModeSceneBehaviour || !driftPointsCollecting) return;
  if (!rideModeSceneBehaviour->purposeIncreaseMaxMultiplierForAd) return;
  if (driftPointsCollecting->GetIncreaseMaxComboMultiplier() || _offerWasSkippedOnce) return;
  auto* ad = AdService::NonSkippable();
  // Leaving here does not count as a skip, so a later event can still bring the offer once an ad
  // has loaded.
  if (!ad || !ad->IsLoaded()) return;
  ShowOffer();
}

void IncreaseMultiplierForAd::OnOfferSkipped() {
  CloseOffer();
  // Only this path sets the flag; an accepted offer that ends without a reward can be shown again.
  _offerWasSkippedOnce = true;
}

void IncreaseMultiplierForAd::OnOfferAccepted() {
  if (rideModeSceneBehaviour) rideModeSceneBehaviour->PauseSession();
  FreezeCar(true);
  auto* ad = AdService::NonSkippable();
  if (!ad) {
    // No ad service at all reads as an ad that is not loaded: the ride goes on without the reward.
    CloseStep();
    return;
  }
  // The ad may finish after this component has gone, so each callback holds a reference and tests
  // it before touching a member.
  engine::Ref<IncreaseMultiplierForAd> self = this;
  const auto close = [self] {
    if (self) self->CloseStep();
  };
  ad->Show(
      [self] {
        if (!self) return;
        Analytics::AnalyticsManagement::LogIncreasedMaxDriftPointsMultiplier();
        if (self->driftPointsCollecting) self->driftPointsCollecting->IncreaseMaxComboMultiplier();
        self->CloseStep();
      },
      close, close);
}

void IncreaseMultiplierForAd::CloseStep() {
  CloseOffer();
  FreezeCar(false);
  if (rideModeSceneBehaviour) rideModeSceneBehaviour->ResumeSession();
}

void IncreaseMultiplierForAd::FreezeCar(bool frozen) {
  if (!rideModeSceneBehaviour || rideModeSceneBehaviour->changeTimeScale) return;
  auto* reader = UserProfile::LocalUserRuntimeProfile::DrivenCar();
  if (!reader || !reader->CarPhysics().rigid) return;
  using engine::RigidbodyConstraints;
  // Y stays free, so the car can still move vertically while it can neither slide nor turn.
  const auto held =
      static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(RigidbodyConstraints::FreezePositionX) |
                                        static_cast<std::uint32_t>(RigidbodyConstraints::FreezePositionZ) |
                                        static_cast<std::uint32_t>(RigidbodyConstraints::FreezeRotation));
  // Release clears every constraint, including ones set elsewhere before the freeze.
  reader->CarPhysics().rigid->SetConstraints(frozen ? held : RigidbodyConstraints::None);
}

void IncreaseMultiplierForAd::ShowOffer() {
  if (offerPanel) offerPanel->SetActive(true);
}

void IncreaseMultiplierForAd::CloseOffer() {
  if (offerPanel) offerPanel->SetActive(false);
}

}  // namespace InRideUI
