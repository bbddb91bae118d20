// What each place's shiny surfaces mirror: its own sky, which meets its fog at the horizon, warm at the harbour's
// sunset and blue over the pass in the morning.
#include <gtest/gtest.h>

#include "engine/render/environment_map.h"
#include "engine/render/render_settings.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/places.h"
#include "support/test_app.h"

namespace {

namespace Locations = Scenes::Locations;
using engine::Vector3;

engine::RenderSettings SkyOf(const char* scene) {
  engine::RenderSettings rs;
  Locations::ApplySkyAndFog(rs, Locations::Describe(scene).look);
  return rs;
}

TEST(PlaceSky, EachPlaceMirrorsItsOwnSkyThatMeetsItsFogAtTheHorizon) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  for (const char* scene : Locations::kPlaceScenes) {
    SCOPED_TRACE(scene);
    const engine::RenderSettings rs = SkyOf(scene);
    ASSERT_TRUE(rs.environment);
    for (const Vector3& level : {Vector3{1, 0, 0}, Vector3{0, 0, -1}, Vector3{0.6F, -0.2F, 0.77F}}) {
      const engine::Color c = rs.environment->Sample(glm::normalize(level), 0);
      EXPECT_NEAR(c.r, rs.fogColor.r, 0.04F);
      EXPECT_NEAR(c.g, rs.fogColor.g, 0.04F);
      EXPECT_NEAR(c.b, rs.fogColor.b, 0.04F);
    }
  }
  // Low over the horizon, between the haze and the zenith, where a car's flank mirrors the sky.
  const Vector3 low = glm::normalize(Vector3{0.3F, 0.25F, -0.9F});
  const engine::Color sunset = SkyOf(Locations::kHarbourScene).environment->Sample(low, 2);
  const engine::Color morning = SkyOf(Locations::kMountainPassScene).environment->Sample(low, 2);
  EXPECT_GT(sunset.r, sunset.b * 1.2F);
  EXPECT_GT(morning.b, morning.r * 1.2F);
}

}  // namespace
