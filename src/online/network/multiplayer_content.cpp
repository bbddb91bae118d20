/*
 * Turns authored spawn data into poses and looks up content records. A location id leads through
 * GetLocationInfo to a location, GetSpawnStorage turns that location into its one spawn point, and
 * ForPlayer spreads the players out from there.
 */
#include "online/network/multiplayer_content.h"

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/net/protocol.h"

namespace Multiplayer {

engine::Quaternion SpawnData::Rotation() const {
  const float length =
      std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z + rotation.w * rotation.w);
  // The negated comparison also catches a NaN length, which then gives the identity like a zero
  // one.
  if (!(length > 1e-6F) || !std::isfinite(length)) return engine::Quaternion(1, 0, 0, 0);
  return engine::Quaternion(rotation.w / length, rotation.x / length, rotation.y / length, rotation.z / length);
}

SpawnData SpawnData::ForPlayer(int playerId) const {
  constexpr float kAbreast = 3.4F;  // m between the two columns: a car's width and a door's
  constexpr float kRows = 6.0F;     // m between rows: a car's length and a gap
  // In a room of four or more, id 4 gives slot 3, so column 1 and row 1: 3.4 m right and 6 m back.
  // Ids of 0 or less share slot 0 with player 1.
  const int slot = playerId > 0 ? (playerId - 1) % engine::net::kMaxPlayersPerSession : 0;
  const int column = slot % 2;
  const int row = slot / 2;
  const engine::Quaternion facing = Rotation();
  SpawnData place = *this;
  // Only the position moves; the rotation stays as authored, so callers still go through
  // Rotation().
  place.position += facing * (engine::kRight * (kAbreast * static_cast<float>(column)) -
                              engine::kForward * (kRows * static_cast<float>(row)));
  return place;
}

MultiplayerMaps& MultiplayerMaps::Instance() { return engine::Assets::Load<MultiplayerMaps>(kResourcePath); }

const MultiplayerLocation* MultiplayerMaps::GetLocationInfo(const std::string& guid) const {
  for (const auto& [id, location] : locations) {
    if (location.ID == guid) return &location;
  }
  return nullptr;
}

MultiplayerResources& MultiplayerResources::Instance() {
  return engine::Assets::Load<MultiplayerResources>(kResourcePath);
}

MultiplayerSessionLaunchingData& MultiplayerSessionLaunchingData::Instance() {
  return engine::Assets::Load<MultiplayerSessionLaunchingData>(kResourcePath);
}

SpawnData MultiplayerSessionLaunchingData::GetSpawnStorage(const MultiplayerLocation* locationInfo) const {
  if (locationInfo) {
    for (const auto& [locationId, spawn] : data) {
      if (locationId == locationInfo->ID) return spawn;
    }
  }
  // A null location ends here too.
  engine::Log::Warning("No spawn data found");
  return SpawnData{};
}

}  // namespace Multiplayer
