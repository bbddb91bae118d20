#pragma once
/// Base of the ride-session controllers, one on every in-ride screen. When the screen is created the controller
/// takes the driven car as the ride's car, makes it the active player car (the one the chase camera follows and
/// whose hits count) and starts its engine sound. The ride mode then hands it the launching data and starts the
/// session; the screen's buttons pause, resume, restart, finish and leave it.
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/remote_config/balance_settings.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "rides/sessions/ride_screen_parts.h"
#include "rides/sessions/session_steps.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Gameplay::Sessions {

template <class T>
class RideModeSceneBehaviourBase : public engine::Component {
 public:
  /// Raised by LoadLobby before the garage is loaded.
  engine::Event<> OnExit;
  /// The on-screen controls of the same screen.
  engine::Ref<ICarControlUI> carControlUI;

  /// Only the first call counts: it keeps the data for every start of this screen's sessions.
  void Initialize(const T& data) {
    if (isInitialized) return;
    rideModeLaunchingData = data;
    isInitialized = true;
  }
  bool IsInitialized() const { return isInitialized; }
  const T& RideModeLaunchingData() const { return rideModeLaunchingData; }

  virtual void StartSession() = 0;
  virtual void SessionSuccessfulFinished() = 0;
  /// Leaves the ride without finishing it: nothing is paid.
  virtual void ForceEndSession() = 0;
  virtual void PauseSession() = 0;
  virtual void ResumeSession() = 0;
  virtual void RestartSession() = 0;

 protected:
  void Awake() override {
    _carChanged = UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
        *this, [this](Car::Management::CarEntityReader* reader) { OnCarChanged(reader); });
    OnCarChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
    if (Car::Management::CarEntityReader* car = TargetCarEntityReader()) {
      VehiclePhysicsSceneManager::RegisterPlayer(&car->CarPhysics());
      car->CarPhysics().ActivateEngineSound();
    }
    gameBalanceSettings = &RemoteConfiguration::TempGameBalanceSettings::Instance();
  }
  void OnDestroy() override { UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Remove(_carChanged); }

  virtual void OnCarChanged(Car::Management::CarEntityReader* reader) { _targetCarEntityReader = reader; }

  /// The ride's car; the driven car when none has been taken yet.
  Car::Management::CarEntityReader* TargetCarEntityReader() {
    if (!_targetCarEntityReader) _targetCarEntityReader = UserProfile::LocalUserRuntimeProfile::DrivenCar();
    return _targetCarEntityReader.get();
  }

  /// Leaves the ride for the garage.
  void LoadLobby() {
    OnExit.Raise();
    if (Car::Management::CarEntityReader* car = TargetCarEntityReader()) car->CarPhysics().DeactivateEngineSound();
    LoadGarage();
  }

  /// The first start step of every session: full speed, the player's volume, every on-screen button released.
  void BeginSession() {
    RunAtFullSpeed();
    ResetCarInput();
  }
  void ResetCarInput() {
    if (carControlUI) carControlUI->ResetCarInputFromUI();
  }
  void RelocateToDefaultPose() {
    RelocateCar(TargetCarEntityReader(), rideModeLaunchingData.DefaultSpawnPosition(),
                rideModeLaunchingData.DefaultSpawnRotation());
  }

  const RemoteConfiguration::TempGameBalanceSettings* gameBalanceSettings = nullptr;
  T rideModeLaunchingData{};
  bool isInitialized = false;

 private:
  engine::Ref<Car::Management::CarEntityReader> _targetCarEntityReader;
  engine::SubscriptionId _carChanged = 0;
};

}  // namespace Gameplay::Sessions
