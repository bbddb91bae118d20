// Where a ride puts the car: every mode of every location starts on that place's own start pose, so the car lands
// on its road rather than somewhere in the yard.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/scene/application.h"
#include "rides/launcher/locations_info_holder.h"
#include "rides/modes/ride_modes.h"
#include "scenes/locations/location_description.h"
#include "support/test_app.h"

namespace {

using namespace Gameplay::RideModes;

TEST(RideStarts, EveryModeOfEveryLocationStartsOnItsPlacesOwnPose) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  LocationsInfoHolder& holder = LocationsInfoHolder::Instance();
  std::vector<LocationInfo*> locations = holder.GetAllLocationsInfos();
  locations.push_back(holder.TestDriveLocation());
  int checked = 0;
  for (LocationInfo* location : locations) {
    const Scenes::Locations::LocationDescription& place =
        Scenes::Locations::Describe(location->SceneAssetReference().sceneName);
    for (const auto& entry : location->supportedRideModes) {
      const std::string mode = RideModeClassName(*entry.mode);
      SCOPED_TRACE(location->ID() + " " + mode);
      const Scenes::Locations::SpawnPose pose = place.Spawn(mode);
      ASSERT_EQ(pose.mode, mode) << "the place has a start for the mode";
      const engine::Vector3 p = entry.data->DefaultSpawnPosition();
      EXPECT_NEAR(glm::distance(p, pose.position), 0, 0.01F);
      const engine::Quaternion r = entry.data->DefaultSpawnRotation();
      EXPECT_NEAR(std::abs(glm::dot(r, pose.rotation())), 1, 1e-4F) << "facing the same way";
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6);
}

}  // namespace
