/*
 * Ties a networked player object to a car in the scene. On spawn the owner publishes its name, car
 * id and tuning and moves the car it already drives to its place, while other clients read that
 * record and have a copy built, which arrives later through a callback. Both paths then hand the
 * car to CarEntityInputControl and register with PlayerManager. Despawning undoes the registration
 * and removes a copied car.
 */
#include "online/players/player.h"

#include <optional>
#include <stdexcept>

#include "app_services/consent/personal_user_info.h"
#include "cars/model/car_entities_holder.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "online/players/car_entity_input_control.h"
#include "online/players/player_manager.h"
#include "online/records/car_entity_data_convertor.h"

namespace Multiplayer {

namespace {

constexpr int kSettlingLayer = 11;
constexpr int kCarLayer = 10;
constexpr double kAuthorityPollSeconds = 0.1;

/// The place of one player on the location's spawn point, the same on every client.
SpawnData OnlineSpawnPoint(int playerId) {
  // An unknown location gives null here, which GetSpawnStorage answers with a zero spawn point;
  // the players then line up from the world origin.
  const MultiplayerLocation* location =
      MultiplayerMaps::Instance().GetLocationInfo(OnlineGame::Rides().TargetMultiplayerLocationId());
  return MultiplayerSessionLaunchingData::Instance().GetSpawnStorage(location).ForPlayer(playerId);
}

}  // namespace

NetworkedObject* Player::RootNetworkedObject() {
  if (!m_rootNetworkedObject) m_rootNetworkedObject = gameObject().GetComponent<NetworkedObject>();
  return m_rootNetworkedObject.get();
}

// Throws because _state keeps its last values after a despawn, and a late reader would otherwise
// get them unnoticed.
void Player::RequireSpawned(const char* property) const {
  if (!IsSpawned()) throw std::logic_error(std::string("Player.") + property + " used while the object is not spawned");
}

FixedString32 Player::CurrentCarEntityID() const {
  RequireSpawned("CurrentCarEntityID");
  return _state.CurrentCarEntityID;
}

// Like the other setters, this changes the local copy and then publishes the whole record; without
// state authority only the local copy changes.
void Player::SetCurrentCarEntityID(const FixedString32& value) {
  RequireSpawned("CurrentCarEntityID");
  _state.CurrentCarEntityID = value;
  Publish();
}

FixedString64 Player::PlayerName() const {
  RequireSpawned("PlayerName");
  return _state.PlayerName;
}

void Player::SetPlayerName(const FixedString64& value) {
  RequireSpawned("PlayerName");
  _state.PlayerName = value;
  Publish();
}

Networked_SavableCarTuningDataset Player::CarTuningDataset() const {
  RequireSpawned("CarTuningDataset");
  return _state.CarTuningDataset;
}

void Player::SetCarTuningDataset(const Networked_SavableCarTuningDataset& value) {
  RequireSpawned("CarTuningDataset");
  _state.CarTuningDataset = value;
  Publish();
}

void Player::Publish() {
  // Only the owner, and only inside its spawned steps: the block goes out with the spawn.
  if (engine::net::NetworkObject* object = Object(); object && object->HasStateAuthority()) {
    object->WriteSpawnRecord(_state);
  }
}

void Player::Spawned() {
  engine::net::NetworkObject* object = Object();
  // Taken once at the spawn: authority may move to the master client later, as in TriggerDespawn,
  // but the id must go on naming the original owner.
  _playerID = object->StateAuthority().playerId;
  // A block of another size is no block of ours: the player then reads as empty.
  if (!object->HasStateAuthority() && !object->ReadSpawnRecord(_state)) _state = PlayerNetworkedState{};
  // Comes after the read above, because the remote path needs the car id and tuning from the
  // record.
  ResolveCarEntityInstance();
}

void Player::ResolveCarEntityInstance() {
  CarEntityInputControl* inputControl = RootNetworkedObject()->gameObject().GetComponent<CarEntityInputControl>();
  const SpawnData spawn = OnlineSpawnPoint(_playerID);
  IOnlineCars& cars = OnlineGame::Cars();

  if (RootNetworkedObject()->HasStateAuthority()) {
    engine::Log::Info("Resolve local player");
    std::optional<PersonalData::PersonalUserData> personal;
    SetPlayerName(PersonalData::PersonalUserInfo::TryGetPersonalData(personal) && personal
                      ? FixedString64(personal->nickname)
                      : FixedString64("none"));
    const std::optional<OnlineCar> driven = cars.DrivenCar();
    // In this case the name is already published, but the player gets no car id or tuning and is
    // not registered.
    if (!driven || !driven->IsAlive()) {
      engine::Log::Error("Resolve local player: no driven car");
      return;
    }
    SetCurrentCarEntityID(FixedString32(driven->carEntity ? driven->carEntity->ID() : std::string()));
    currentCarEntityReader = *driven;
    currentVehicle = driven->carPhysics;
    // The owner's existing car is reused, not copied, which is why Despawned() must spare it.
    cars.Relocate(*driven, spawn.position, spawn.Rotation());
    cars.DisableShadows(*driven->gameObject);
    SetCarTuningDataset(CarEntityDataConvertor::ConvertToNetworked(cars.GetSavableCarTuningDataset(*driven)));
    if (inputControl) inputControl->Initialize(currentVehicle.get());
    // Registered last, once the name, car and tuning are in place.
    PlayerManager::AddPlayer(this);
    return;
  }

  engine::Log::Info("Resolve remote player");
  if (AnotherPlayerOfTheSameOwner()) {
    // A peer has one car in a session: further player objects of its own build nothing and show no row.
    engine::Log::Warning("Player {} spawned another player object; it gets no car", _playerID);
    return;
  }
  const Car::Management::CarEntity& car =
      Car::Management::CarEntitiesHolder::Instance().GetCarEntity(_state.CurrentCarEntityID.ToString());
  const Car::Management::SavableCarTuningDataset dataset =
      CarEntityDataConvertor::ConvertToLocal(_state.CarTuningDataset, car.replaceableCarPhysicsConfig);
  // Set before the build starts, so that a second object of the same owner spawned in the meantime
  // is already turned away.
  _hasCar = true;
  // The build can outlast this component, so the callback holds a reference it can test for null
  // instead of a bare pointer.
  engine::Ref<Player> self = this;
  cars.CreateInstanceWithLayering(car, dataset, spawn.position, spawn.Rotation(), kSettlingLayer, kCarLayer,
                                  [self](const OnlineCar& copy) {
                                    if (Player* player = self.get(); player && !player->_despawnedHere) {
                                      player->OnRemoteCarReady(copy);
                                    } else if (copy.gameObject) {
                                      // The player left while its copy was being built: nothing stays behind.
                                      engine::Destroy(*copy.gameObject);
                                    }
                                  });
}

bool Player::AnotherPlayerOfTheSameOwner() const {
  for (const Player* other : engine::FindObjectsOfType<Player>(true)) {
    // Only an object that has claimed a car counts. If player 3 spawns two, the first claims and
    // the second is refused; once the first has despawned, a later object can claim again.
    if (other != this && other->_hasCar && !other->_despawnedHere && other->IsSpawned() &&
        other->_playerID == _playerID) {
      return true;
    }
  }
  return false;
}

void Player::OnRemoteCarReady(const OnlineCar& car) {
  // Stored before the liveness check, so that Despawned() can still destroy a root object whose
  // controller is missing.
  currentCarEntityReader = car;
  currentVehicle = car.carPhysics;
  if (!car.IsAlive()) return;
  car.carPhysics->ActivateEngineSound();
  OnlineGame::Cars().DisableShadows(*car.gameObject);
  if (auto* inputControl = gameObject().GetComponent<CarEntityInputControl>()) {
    inputControl->Initialize(currentVehicle.get());
  }
  PlayerManager::AddPlayer(this);
}

void Player::Despawned() {
  // If the copy is still being built, there is no car to destroy yet; this flag makes the callback
  // destroy it on arrival.
  _despawnedHere = true;
  engine::GameObject* car = currentCarEntityReader.gameObject.get();
  if (car) engine::Log::Info("DESPAWNED: {}", car->name());
  PlayerManager::RemovePlayer(this);
  const std::optional<OnlineCar> driven = OnlineGame::Cars().DrivenCar();
  // On the owner this is the car the player goes on driving after the session, so it must survive
  // the despawn.
  const bool isDrivenCar = driven && driven->gameObject.get() == car;
  if (car && !isDrivenCar) engine::Destroy(*car);
}

// The owner despawns at once, the master client has to obtain authority first, and for other
// clients the call does nothing.
void Player::TriggerDespawn() {
  engine::net::NetworkObject* object = Object();
  if (!object) return;
  if (object->HasStateAuthority()) {
    object->Runner().Despawn(*object);
    return;
  }
  if (object->Runner().IsMasterClient() && !_despawnRequested) {
    // Limits this component to one authority request and one polling routine, however often the
    // call is repeated.
    _despawnRequested = true;
    object->RequestStateAuthority();
    // Owned by this component: the polling ends when the object goes, with the session or before.
    StartRoutine(DespawnWhenAuthorityHeld());
  }
}

engine::Routine Player::DespawnWhenAuthorityHeld() {
  while (true) {
    // Looked up again after each wait, since the object may have gone in between.
    engine::net::NetworkObject* object = Object();
    if (!object || object->Runner().IsShutDown()) co_return;
    if (object->HasStateAuthority()) {
      object->Runner().Despawn(*object);
      co_return;
    }
    // Waits in real time, so a paused or slowed game clock does not delay the despawn.
    co_await engine::WaitForSecondsRealtime(kAuthorityPollSeconds);
  }
}

}  // namespace Multiplayer
