// The prop models the places are built from: each committed model reads, draws fewer triangles far than near, and
// stays inside what the software renderer can afford; a missing or broken model stops the place with its name.
#include "scenes/locations/props.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/json_record.h"
#include "engine/core/globals.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;
namespace Props = Scenes::Locations::Props;

const fs::path kContent = ZARVO_CONTENT_DIR;

class PropModels : public testing::Test {
 protected:
  void SetUp() override { engine::Assets::SetContentRoot(kContent); }
  void TearDown() override {
    engine::Globals::Clear();
    engine::Assets::SetContentRoot(kContent);
  }
};

TEST_F(PropModels, EveryCommittedPropReadsWithAFarModelWithinItsBudget) {
  int props = 0;
  for (const auto& entry : fs::directory_iterator(kContent / "Models" / "Props")) {
    if (entry.path().extension() != ".glb") continue;
    ++props;
    const std::string id = entry.path().stem().string();
    const Props::PropModel& model = Props::LoadProp(id);
    // A prop is a few hundred triangles; a set piece (crane, building, rock face, horizon) a few thousand.
    EXPECT_GT(model.triangles, 0) << id;
    EXPECT_LE(model.triangles, 4000) << id;
    std::size_t near = 0, far = 0;
    for (const Props::PropPiece& piece : model.pieces) {
      near += piece.near.indices.size();
      far += piece.far.indices.size();
      EXPECT_EQ(piece.near.colors.size(), piece.near.vertices.size()) << id;
      EXPECT_EQ(piece.near.uv.size(), piece.near.vertices.size()) << id;
    }
    EXPECT_LE(far, near) << id;
    // It stands on the ground: nothing floats above it or hangs far below.
    EXPECT_LT(model.lo.y, 0.5F) << id;
    EXPECT_GT(model.lo.y, -6.0F) << id;
    // The same model is read once.
    EXPECT_EQ(&Props::LoadProp(id), &model) << id;
  }
  EXPECT_GE(props, 20);
}

TEST_F(PropModels, AMissingOrBrokenModelIsAnErrorNamingItsFile) {
  testing_support::TempDir dir;
  fs::create_directories(dir.path() / "Models" / "Props");
  std::ofstream(dir.path() / "Models" / "Props" / "broken.glb") << "not a model at all";
  // A model whose only node is not the prop's.
  fs::copy_file(kContent / "Models" / "Cars" / "pipit.glb", dir.path() / "Models" / "Props" / "a-car.glb");
  engine::Assets::SetContentRoot(dir.path());
  for (const char* id : {"missing", "broken", "a-car"}) {
    try {
      Props::LoadProp(id);
      ADD_FAILURE() << id << " loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(Props::PropPath(id).string()), std::string::npos) << e.what();
    }
  }
}

}  // namespace
