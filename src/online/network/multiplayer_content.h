#pragma once
/// The authored content of online play: which locations are offered, the templates it instantiates, and the one
/// spawn point of each online location. Each is loaded from its resource path on first use and kept for the run.
#include <string>

#include "engine/assets/authored_dictionary.h"
#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace Multiplayer {

/// A location as online play knows it: its id (what the session property "map" carries) and its shown name.
struct MultiplayerLocation {
  std::string ID;
  std::string locationName;
  ZARVO_JSON_FIELDS(MultiplayerLocation, ID, locationName)
};

/// A spawn position (m, world) and rotation.
struct SpawnData {
  engine::Vector3 position{0, 0, 0};
  engine::Quaternion rotation{0, 0, 0, 0};
  /// The rotation to put a car in: the identity for a rotation of zero length, else the rotation normalised.
  engine::Quaternion Rotation() const;
  /// Where the player with this id starts a session that begins here: the players of a room stand two abreast in
  /// rows behind this point, facing its way, the first player on it. Ids past the room's size wrap round, since
  /// those who left free their places; nobody starts inside another player's car.
  SpawnData ForPlayer(int playerId) const;
  ZARVO_JSON_FIELDS(SpawnData, position, rotation)
};

class MultiplayerMaps {
 public:
  static constexpr const char* kResourcePath = "MultiplayerMaps";
  static MultiplayerMaps& Instance();

  /// Location id (the key) to location, in authored order: the locations offered online.
  engine::AuthoredDictionary<std::string, MultiplayerLocation> locations;

  /// The first location, in stored order, whose own ID is `guid`; the keys are not searched.
  const MultiplayerLocation* GetLocationInfo(const std::string& guid) const;

  ZARVO_JSON_FIELDS(MultiplayerMaps, locations)
};

class MultiplayerResources {
 public:
  static constexpr const char* kResourcePath = "MultiplayerResources";
  static MultiplayerResources& Instance();

  /// The networked-object template of a player: a Player and a CarEntityInputControl on one networked object.
  std::string basePlayer = "BasePlayer";
  /// One card of the session browser.
  std::string gameSessionInfoUI = "GameSessionInfoUI";

  ZARVO_JSON_FIELDS(MultiplayerResources, basePlayer, gameSessionInfoUI)
};

class MultiplayerSessionLaunchingData {
 public:
  static constexpr const char* kResourcePath = "MultiplayerSessionLaunchingData";
  static MultiplayerSessionLaunchingData& Instance();

  /// Location id to the spawn point every player of a session on that location starts at.
  engine::AuthoredDictionary<std::string, SpawnData> data;

  /// The spawn point of the first entry for this location; with none, logs "No spawn data found" and gives all
  /// seven numbers 0.
  SpawnData GetSpawnStorage(const MultiplayerLocation* locationInfo) const;

  ZARVO_JSON_FIELDS(MultiplayerSessionLaunchingData, data)
};

}  // namespace Multiplayer
