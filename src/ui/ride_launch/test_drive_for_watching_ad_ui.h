#pragma once
/// The test-drive button of the car list: for a car not yet owned, a video buys a drive of the car on show on the
/// test-drive location. The button is re-evaluated when it is activated and when the car on show changes, not
/// when an ad finishes loading.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/scene/game_object.h"

namespace UserInterfaceInteraction::RideLaunch {

class TestDriveForWatchingAd_UI : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  engine::Ref<engine::GameObject> testDriveButton;

  void OnCarChanged(Car::Management::CarEntityReader* reader) override;
  /// Bound to the button: the video, else the interstitial, then the drive.
  void DoTestDrive();

 protected:
  void OnEnable() override;

 private:
  /// Shown exactly when the car on show is not bought and a video is loaded.
  void CheckAvailability();
  void LaunchTestDrive();
  void HideButton();
};

}  // namespace UserInterfaceInteraction::RideLaunch
