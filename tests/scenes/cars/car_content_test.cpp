#include <gtest/gtest.h>

#include <set>

#include "cars/model/car_entities_holder.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/application.h"
#include "scenes/cars/car_look.h"
#include "scenes/cars/car_look_model.h"
#include "scenes/cars/car_look_wheels.h"
#include "support/test_app.h"
#include "vehicle_physics/camera_options.h"

namespace {

using namespace Car::Management;
using engine::Vector2;

class CarContentTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};

  /// Each authored catalogue entry as raw JSON, so that an id that would quietly fall back to a default shows.
  static std::vector<nlohmann::json> Entries(const char* holder, const char* dictionary) {
    std::vector<nlohmann::json> values;
    const nlohmann::json all = engine::Assets::ReadJson(holder);
    for (const auto& pair : all[dictionary]) values.push_back(pair["value"]);
    return values;
  }
};

constexpr std::size_t kIdLimit = 32;  // what a networked record holds

TEST_F(CarContentTest, EveryAuthoredIdIsShortAndKnownToItsCatalogue) {
  std::vector<std::string> problems;
  auto check = [&](const std::string& where, const std::string& id, bool known) {
    if (id.size() > kIdLimit) problems.push_back(where + ": " + id + " is longer than 32 characters");
    if (!known) problems.push_back(where + ": " + id + " is not in its catalogue");
  };
  const PaintsHolder& paints = PaintsHolder::Instance();
  const VisualWheelsEntitiesHolder& wheels = VisualWheelsEntitiesHolder::Instance();
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  auto paintKnown = [&](const std::string& id) { return paints.GetPaint(id).colorName == id; };
  auto wheelKnown = [&](const std::string& id) { return wheels.GetVisualWheelEntity(id).ID() == id; };

  for (const auto& car : Entries(CarEntitiesHolder::kResourcePath, "carEntities")) {
    const std::string id = car["itemGUID"];
    check("car", id, CarEntitiesHolder::Instance().GetCarEntity(id).ID() == id);
    const auto& look = car["visualConfig"];
    check(id + " paint", look["bodyPaintID"], paintKnown(look["bodyPaintID"]));
    for (const char* axle : {"front", "rear"}) {
      const std::string wheel = look[std::string(axle) + "VisualWheelsEntityID"];
      check(id + " " + axle + " wheels", wheel, wheelKnown(wheel));
      const auto& rim = look[std::string(axle) + "VisualWheelPaintParts"];
      for (const char* paint : {"primaryPaintID", "secondaryPaintID"})
        check(id + " rim paint", rim[paint], paintKnown(rim[paint]));
    }
    const auto& fitted = car["tuningComponents"];
    check(id + " engine", fitted["engineID"],
          parts.GetEngineTuningComponent(fitted["engineID"]).ID() == fitted["engineID"]);
    check(id + " transmission", fitted["transmissionID"],
          parts.GetTransmissionTuningComponent(fitted["transmissionID"]).ID() == fitted["transmissionID"]);
    check(id + " suspension", fitted["suspensionID"],
          parts.GetSuspensionTuningComponent(fitted["suspensionID"]).ID() == fitted["suspensionID"]);
    check(id + " brakes", fitted["brakesID"],
          parts.GetBrakesTuningComponent(fitted["brakesID"]).ID() == fitted["brakesID"]);
    check(id + " body", fitted["bodyID"], parts.GetBodyTuningComponent(fitted["bodyID"]).ID() == fitted["bodyID"]);
    if (car["carTemplate"] != "Cars/" + id) problems.push_back(id + ": template is not Cars/" + id);
    if (!engine::Assets::Exists("Cars/" + id)) problems.push_back(id + ": no look in Cars/" + id);
  }
  for (const auto& paint : Entries(PaintsHolder::kResourcePath, "paintCores")) check("paint", paint["colorName"], true);
  for (const auto& wheel : Entries(VisualWheelsEntitiesHolder::kResourcePath, "_visualWheelsEntities")) {
    check("wheel", wheel["itemGUID"], true);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(CarContentTest, EveryPartKindHasItsFourLevelsAtRisingPrices) {
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  auto levels = [](const auto& list) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto* part : list) out.emplace_back(part->ComponentLevel().LevelID(), part->Price());
    return out;
  };
  const std::vector<std::pair<const char*, std::vector<std::pair<std::string, int>>>> kinds = {
      {"engine", levels(parts.GetAllEngineTuningComponents())},
      {"transmission", levels(parts.GetAllTransmissionTuningComponents())},
      {"suspension", levels(parts.GetAllSuspensionTuningComponents())},
      {"brakes", levels(parts.GetAllBrakesTuningComponents())},
      {"body", levels(parts.GetAllBodyTuningComponents())}};
  const std::vector<std::string> order = {"Stock", "Street", "Pro", "Advanced"};
  for (const auto& [kind, list] : kinds) {
    ASSERT_EQ(list.size(), order.size()) << kind;
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(list[i].first, order[i]) << kind << " level " << i;
      if (i > 0) {
        EXPECT_GT(list[i].second, list[i - 1].second) << kind << " " << order[i];
      }
    }
    EXPECT_EQ(list.front().second, 0) << kind;
  }
}

TEST_F(CarContentTest, ChoiceIsWideEnough) {
  EXPECT_GE(Entries(PaintsHolder::kResourcePath, "paintCores").size(), 24U);
  EXPECT_EQ(VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities().size(), 8U);
  EXPECT_EQ(CarEntitiesHolder::Instance().GetAllCarsEntities().size(), 6U);
  ASSERT_NE(CameraOptionsHolder::Instance(), nullptr);
  EXPECT_GE(CameraOptionsHolder::Instance()->cameraOptions.size(), 3U);
}

TEST_F(CarContentTest, EveryWheelModelHasItsMeshes) {
  CarLook::RegisterMeshes();
  ASSERT_TRUE(engine::MeshLibrary::Find(CarLook::kTyreMesh));
  for (const VisualWheelEntity* wheel : VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    const auto& meshes = wheel->Parts().meshParts;
    for (const std::string& name : {meshes.primaryMesh, meshes.secondaryMesh, meshes.screwsMesh}) {
      auto mesh = engine::MeshLibrary::Find(name);
      ASSERT_TRUE(mesh) << wheel->ID() << " " << name;
      EXPECT_GT(mesh->triangleCount(), 20) << name;
      // Everything of the rim stays inside the tyre.
      const auto& b = mesh->bounds();
      EXPECT_LT(std::max(b.max().y, -b.min().y), CarLook::kReferenceRadius) << name;
    }
  }
}

/// The end ring's outline at a nose or tail, as the body builds it: is (x, y) inside it?
bool InsideFace(const CarLook::CarLookDescription& look, float z, float x, float y) {
  const auto& b = look.body;
  const float half = CarLook::Sample(b.plan, z), bottom = CarLook::Sample(b.bottom, z);
  const float belt = CarLook::Sample(b.belt, z), deck = CarLook::Sample(b.deck, z);
  if (y < bottom) return false;
  // The widest x of the section at height y.
  float widest = 0;
  for (std::size_t k = 0; k + 1 < b.section.size(); ++k) {
    auto height = [&](const Vector2& p) {
      return p.y <= 1 ? bottom + p.y * (belt - bottom) : belt + (p.y - 1) * (deck - belt);
    };
    const float y0 = height(b.section[k]), y1 = height(b.section[k + 1]);
    if ((y - y0) * (y - y1) > 0 || y0 == y1) continue;
    const float t = (y - y0) / (y1 - y0);
    widest = std::max(widest, glm::mix(b.section[k].x, b.section[k + 1].x, t) * half);
  }
  return x <= widest;
}

TEST_F(CarContentTest, EveryCarsPartsFitItsBody) {
  std::vector<std::string> problems;
  for (const CarEntity* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    const CarLook::CarLookDescription& look = CarLook::Describe(car->ID());
    const std::string id = car->ID();
    const auto& rig = look.rig;
    // The tyre stays inside the arch and under the wing of the body.
    for (float axle : {rig.frontAxle, -rig.rearAxle}) {
      const float outer = rig.track / 2 + look.wheelWidth / 2;
      if (outer > CarLook::Sample(look.body.plan, axle)) problems.push_back(id + ": a tyre stands out of the body");
      if (axle + CarLook::ArchRadius(look) > CarLook::NoseZ(look) ||
          axle - CarLook::ArchRadius(look) < CarLook::TailZ(look)) {
        problems.push_back(id + ": an arch runs past the end of the body");
      }
      if (CarLook::Sample(look.body.belt, axle) < rig.wheelRadius + CarLook::ArchRadius(look)) {
        problems.push_back(id + ": an arch cuts through the belt line");
      }
    }
    if (CarLook::WellInnerX(look) >= rig.track / 2 - look.wheelWidth / 2)
      problems.push_back(id + ": a well is narrower than its tyre");
    // Lamps and grille sit on the nose and tail faces, not beside them.
    auto onFace = [&](const CarLook::FaceRect& r, float z, const char* what) {
      for (float x : {r.x.x, r.x.y}) {
        for (float y : {r.y.x, r.y.y}) {
          if (!InsideFace(look, z, x, y)) problems.push_back(id + ": the " + what + " overhangs its face");
        }
      }
    };
    for (const auto& lamp : look.headLamps) onFace(lamp, CarLook::NoseZ(look), "head lamp");
    for (const auto& lamp : look.tailLamps) onFace(lamp, CarLook::TailZ(look), "tail lamp");
    onFace(look.grille, CarLook::NoseZ(look), "grille");
    // The exhaust tips leave the body through its tail face.
    if (!InsideFace(look, CarLook::TailZ(look), look.exhaust.x, look.exhaust.y + look.exhaust.radius)) {
      problems.push_back(id + ": the exhaust hangs below the body");
    }
    if (look.wing.present && look.wing.height < CarLook::Sample(look.body.deck, look.wing.z)) {
      problems.push_back(id + ": the wing is below the deck");
    }
    if (look.cylinders < 3 || look.cylinders > 12) problems.push_back(id + ": odd cylinder count");
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(CarContentTest, AModelWhoseWheelsMissTheRigsHubsIsAnErrorNamingIt) {
  CarLook::CarLookDescription look = CarLook::Describe("pipit");
  look.rig.track += 0.2F;
  try {
    CarLook::LoadModel("pipit", look);
    ADD_FAILURE() << "a model off its rig loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(CarLook::ModelPath("pipit").string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("wheel node"), std::string::npos) << e.what();
  }
  const CarLook::CarModel& model = CarLook::LoadModel("pipit", CarLook::Describe("pipit"));
  for (int slot = 0; slot < CarLook::kBodySlotCount; ++slot) {
    EXPECT_FALSE(model.body->GetTriangles(slot).empty()) << "slot " << slot;
  }
}

TEST_F(CarContentTest, ACarIsCheapToDrawNearAndCheaperFar) {
  CarLook::RegisterMeshes();
  for (const CarEntity* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    const CarLook::CarLookDescription& look = CarLook::Describe(car->ID());
    const bool modelled = CarLook::HasModel(car->ID());
    const auto near = modelled ? CarLook::LoadModel(car->ID(), look).body : CarLook::BuildBody(look);
    const auto far = modelled ? CarLook::LoadModel(car->ID(), look).far : CarLook::BuildBody(look, true);
    const auto& wheel = car->visualConfig.frontVisualWheelsEntity->Parts().meshParts;
    int wheels = engine::MeshLibrary::Find(CarLook::kTyreMesh)->triangleCount();
    for (const std::string& name : {wheel.primaryMesh, wheel.secondaryMesh, wheel.screwsMesh}) {
      wheels += engine::MeshLibrary::Find(name)->triangleCount();
    }
    const int total = near->triangleCount() + 4 * wheels;
    EXPECT_GE(total, 3000) << car->ID();
    // A modelled body is smoother and costs more; the garage's frame time still holds with it (scripts/bench).
    EXPECT_LE(total, modelled ? 12000 : 6600) << car->ID() << " " << near->triangleCount() << " + 4 x " << wheels;
    EXPECT_LT(far->triangleCount() * 2, near->triangleCount()) << car->ID();
    for (int slot = 0; slot < CarLook::kBodySlotCount; ++slot) {
      EXPECT_FALSE(near->GetTriangles(slot).empty()) << car->ID() << " slot " << slot;
    }
  }
}

}  // namespace
