#pragma once
/// Keeps a player's car the same on every client. The owner publishes its car's state once per network tick; every
/// other client moves its copy toward the newest published state once per physics step and feeds it the published
/// inputs and gear, so that its wheels, sounds and smoke follow the owner's driving.
///
/// Near the published pose (under 15 m) the copy blends toward it over the interval between records, reaching it
/// when the time since the record arrived equals that interval; farther away it closes min(25 dt, 1) of the gap per
/// step whatever the interval.
#include <optional>

#include "online/network/network_behaviour.h"
#include "online/records/networked_records.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Multiplayer {

class CarEntityInputControl : public NetworkBehaviour {
 public:
  static constexpr float kFarDistance = 15;     // m
  static constexpr float kFarCatchUpRate = 25;  // share of the gap per second

  /// Only the first call has an effect.
  virtual void Initialize(VehiclePhysics* targetVehicle);

  /// The last published state: the owner's own, or the newest received from it.
  Networked_VehicleInputData VehicleInputData() const;

 protected:
  bool IsInitialized() const { return _isInitialized; }
  void FixedUpdateNetwork() override;
  void FixedUpdate() override;
  /// One physics step of following `rec`. A record with a number that is not finite is ignored.
  void Follow(const Networked_VehicleInputData& rec, float dt);

 private:
  Networked_VehicleInputData _published = Networked_VehicleInputData::Defaults();
  mutable std::optional<Networked_VehicleInputData> _lastGoodReceived;  // none until a usable record arrives
  engine::Ref<VehiclePhysics> _vehiclePhysics;
  bool _isInitialized = false;
  float _updateTimeCopy = 0;   // s, updateTime of the newest record seen here
  float _updateDeltaTime = 1;  // s between the last two records
  float _currentTime = 0;      // s since the newest record was first seen
};

}  // namespace Multiplayer
