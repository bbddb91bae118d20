#pragma once
/// A player of an online session, on its networked object. On its owner's client it publishes the owner's
/// nickname, car id and tuning once, when spawned, and hands the driven car to the car-state synchronisation; on
/// every other client it builds a copy of that car from what was published and hands the copy over instead.
///
/// The published block (car id, name, tuning: 2032 bytes) is written once by the owner when the object is spawned
/// and read once elsewhere when it is spawned there. Its properties work only while the object is spawned.
#include <cstdint>

#include "engine/core/routine.h"
#include "online/network/network_behaviour.h"
#include "online/players/online_game.h"
#include "online/records/networked_records.h"

namespace Multiplayer {

class CarEntityInputControl;

/// The networked state of a Player, as it travels.
struct PlayerNetworkedState {
  FixedString32 CurrentCarEntityID;
  FixedString64 PlayerName;
  Networked_SavableCarTuningDataset CarTuningDataset;
};
static_assert(sizeof(PlayerNetworkedState) == 2032);

class Player : public NetworkBehaviour {
 public:
  /// This player's car on this client: the driven car for the local player, the built copy for a remote one.
  OnlineCar currentCarEntityReader;
  engine::Ref<VehiclePhysics> currentVehicle;

  NetworkedObject* RootNetworkedObject();

  // Networked properties; each throws std::logic_error naming itself when the object is not spawned.
  FixedString32 CurrentCarEntityID() const;
  void SetCurrentCarEntityID(const FixedString32& value);
  FixedString64 PlayerName() const;
  Networked_SavableCarTuningDataset CarTuningDataset() const;
  void SetCarTuningDataset(const Networked_SavableCarTuningDataset& value);

  /// The player id of the object's owner, set when the object is spawned.
  std::int32_t playerID() const { return _playerID; }

  /// Publishes the local car or builds the remote one.
  void ResolveCarEntityInstance();
  /// Removes this player's object from the session: at once when this client holds its authority; as the
  /// master client, after asking for the authority and checking every 100 ms until it is held; else not at all.
  void TriggerDespawn();

 protected:
  void Spawned() override;
  void Despawned() override;

 private:
  void SetPlayerName(const FixedString64& value);
  void RequireSpawned(const char* property) const;
  void Publish();
  void OnRemoteCarReady(const OnlineCar& car);
  engine::Routine DespawnWhenAuthorityHeld();
  /// Whether another live player object of this one's owner carries the owner's car already.
  bool AnotherPlayerOfTheSameOwner() const;

  engine::Ref<NetworkedObject> m_rootNetworkedObject;
  PlayerNetworkedState _state{};
  std::int32_t _playerID = 0;
  bool _despawnedHere = false;  // the object went before the remote copy was ready
  bool _despawnRequested = false;
  bool _hasCar = false;  // a remote player whose car copy was asked for: the one car of its owner here
};

}  // namespace Multiplayer
