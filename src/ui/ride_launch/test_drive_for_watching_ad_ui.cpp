/*
 * Offers a drive in a car the player hasn't bought and, after an ad, points the launcher at the
 * test-drive location and mode. Two events lead to the same check of the button, and a click leads
 * to the launch or to hiding the button.
 */
#include "ui/ride_launch/test_drive_for_watching_ad_ui.h"

#include "app_services/ads/ad_service.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/launcher/ride_launcher.h"
#include "ui/ride_launch/ad_choice.h"

namespace UserInterfaceInteraction::RideLaunch {

using Gameplay::RideModes::RideLauncher;

void TestDriveForWatchingAd_UI::OnEnable() {
  OnVisibleCarChangedBehaviour::OnEnable();
  CheckAvailability();
}

// The base class goes first because the check reads the inherited reader, not the argument.
void TestDriveForWatchingAd_UI::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  CheckAvailability();
}

void TestDriveForWatchingAd_UI::CheckAvailability() {
  if (!testDriveButton) return;
  const Car::Management::CarEntityReader* car = carEntityReader.get();
  // With no car on show this is false, so the button is hidden.
  const bool notBought = car && !Car::Management::CarEntityProcessor::GetCarBoughtState(car->CarEntity());
  testDriveButton->SetActive(notBought && IsLoaded(AdvertisingServices::AdService::NonSkippable()));
}

// The button appears for a loaded video, but the click accepts an interstitial too, in case the
// video is gone by then. With neither, the button goes away.
void TestDriveForWatchingAd_UI::DoTestDrive() {
  AdvertisingServices::AdTypeBase* ad = VideoElseInterstitial();
  if (!ad) {
    HideButton();
    return;
  }
  ShowAd(*ad, *this, &TestDriveForWatchingAd_UI::LaunchTestDrive, &TestDriveForWatchingAd_UI::HideButton);
}

// Location and mode replace whatever was chosen earlier, and both must be set before the launch.
void TestDriveForWatchingAd_UI::LaunchTestDrive() {
  RideLauncher::targetLocation() = Gameplay::RideModes::LocationsInfoHolder::Instance().TestDriveLocation();
  RideLauncher::targetRideMode() = &RideLauncher::TestDriveRideMode();
  // The car on show, not owned, is the car of the drive.
  RideLauncher::LaunchRide();
}

void TestDriveForWatchingAd_UI::HideButton() {
  if (testDriveButton) testDriveButton->SetActive(false);
}

}  // namespace UserInterfaceInteraction::RideLaunch
