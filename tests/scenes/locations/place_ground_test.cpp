// The ground places are painted with: its textures repeat without a seam, and every layer of the mountain's
// ground drives as some ground material of the table.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "engine/physics/terrain.h"
#include "engine/scene/game_object.h"
#include "place_fixture.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/place_textures.h"
#include "vehicle_physics/vehicle_physics_settings.h"

namespace {

namespace Locations = Scenes::Locations;

/// The mean difference of brightness between neighbouring texels, inside the texture and across its wrap.
struct Neighbours {
  double inside = 0, acrossWrap = 0;
};

double Brightness(const engine::Texture& t, int x, int y) {
  const auto i = (static_cast<std::size_t>(y) * t.width() + x) * 4;
  const auto& p = t.pixels();
  return (p[i] + p[i + 1] + p[i + 2] + p[i + 3]) / 4.0;
}

/// Along x (`alongX`) or y: column (row) n against n + 1, and the last against the first.
Neighbours Compare(const engine::Texture& t, bool alongX) {
  const int n = alongX ? t.width() : t.height(), m = alongX ? t.height() : t.width();
  const auto at = [&](int a, int b) { return alongX ? Brightness(t, a, b) : Brightness(t, b, a); };
  Neighbours result;
  for (int b = 0; b < m; ++b) {
    for (int a = 0; a + 1 < n; ++a) result.inside += std::abs(at(a, b) - at(a + 1, b));
    result.acrossWrap += std::abs(at(n - 1, b) - at(0, b));
  }
  result.inside /= static_cast<double>(m) * (n - 1);
  result.acrossWrap /= m;
  return result;
}

TEST(PlaceGround, TexturesRepeatWithoutASeam) {
  Locations::PlacePalette palette;
  struct Case {
    const char* name;
    std::function<std::shared_ptr<engine::Texture>()> make;
    bool acrossWraps;  // the texture repeats across (u) as well as along (v)
  };
  const Case cases[] = {
      {"road", [&] { return Locations::RoadTexture(palette, 14, true); }, false},
      {"yard", [&] { return Locations::YardTexture(palette); }, true},
      {"ground", [] { return Locations::GroundTexture(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto texture = c.make();
    ASSERT_TRUE(texture);
    for (bool alongX : {false, true}) {
      if (alongX && !c.acrossWraps) continue;
      const Neighbours n = Compare(*texture, alongX);
      // The wrap is a seam when its step is clearly larger than a step between any two neighbours inside.
      EXPECT_LT(n.acrossWrap, n.inside * 1.35 + 0.5) << (alongX ? "across" : "along");
    }
  }
}

TEST(PlaceGround, EveryLayerOfTheMountainDrivesAsAGroundMaterial) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  places_testing::LoadPlace(app, "MountainPass");
  const auto terrains = engine::FindObjectsOfType<engine::Terrain>();
  ASSERT_EQ(terrains.size(), 1U);
  const engine::TerrainData& data = terrains.front()->terrainData();
  const auto& table = *VehiclePhysicsGroundMaterials::Instance();
  const TerrainFrictions* entry = nullptr;
  for (const TerrainFrictions& t : table.terrainFrictions) {
    if (t.groundMaterial == "Terrain") entry = &t;
  }
  ASSERT_TRUE(entry);
  ASSERT_EQ(static_cast<int>(entry->splatmapIndexes.size()), data.alphamapLayers);
  for (const SplatmapIndexes& layer : entry->splatmapIndexes) {
    EXPECT_GE(layer.index, 0);
    EXPECT_LT(layer.index, static_cast<int>(table.frictions.size()));
  }
  // Every cell is wholly covered, and every layer dominates somewhere: none is drawn that cannot be driven on.
  std::vector<int> dominant(static_cast<std::size_t>(data.alphamapLayers), 0);
  for (int z = 0; z < data.alphamapHeight; ++z) {
    for (int x = 0; x < data.alphamapWidth; ++x) {
      float sum = 0, best = -1;
      int top = 0;
      for (int l = 0; l < data.alphamapLayers; ++l) {
        const float w = data.GetAlphamap(x, z, l);
        sum += w;
        if (w > best) best = w, top = l;
      }
      ASSERT_NEAR(sum, 1.0F, 1e-3F) << "cell " << x << ", " << z;
      ++dominant[static_cast<std::size_t>(top)];
    }
  }
  for (int l = 0; l < data.alphamapLayers; ++l) EXPECT_GT(dominant[static_cast<std::size_t>(l)], 0) << "layer " << l;
}

}  // namespace
