/*
 * Loads a place's authored description by scene name, and picks a ride's start pose from its list.
 */
#include "scenes/locations/location_description.h"

#include "engine/assets/assets.h"

namespace Scenes::Locations {

SpawnPose LocationDescription::Spawn(const std::string& mode) const {
  for (const SpawnPose& pose : spawns) {
    // Where two poses share a mode, the earlier one wins.
    if (pose.mode == mode) return pose;
  }
  return spawns.empty() ? SpawnPose{} : spawns.front();
}

const LocationDescription& Describe(const std::string& scene) {
  return engine::Assets::Load<LocationDescription>("Locations/" + scene);
}

}  // namespace Scenes::Locations
