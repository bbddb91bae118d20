/*
 * Checks the authored car catalogues and their models against each other and against limits on
 * size, price and triangle count. The first test compares raw JSON entries with what the holders
 * return for the same ids, while the model tests measure meshes that come from CarLook and
 * MeshLibrary. Tests that look up the shared tyre and calliper meshes call CarLook::RegisterMeshes
 * beforehand. The id and wheel-fit tests gather their problems in a list, so that one run reports
 * them together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "cars/model/car_entities_holder.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/application.h"
#include "scenes/cars/car_look.h"
#include "scenes/cars/car_look_model.h"
#include "scenes/cars/car_look_wheels.h"
#include "support/test_app.h"
#include "vehicle_physics/camera_options.h"

namespace {

using namespace Car::Management;

class CarContentTest : public ::testing::Test {
 protected:
  // The application is built from this directory's path, so dir must be declared first; it is then
  // also destroyed after the application.
  testing_support::TempDir dir;
  engine::Application app{testing_support::TestOptions(dir.path())};

  /// Each authored catalogue entry as raw JSON, so that an id that would quietly fall back to a default shows.
  static std::vector<nlohmann::json> Entries(const char* holder, const char* dictionary) {
    std::vector<nlohmann::json> values;
    const nlohmann::json all = engine::Assets::ReadJson(holder);
    // The dictionary and each pair's "value" must exist in the file, because operator[] on a const
    // nlohmann::json does not add a missing key.
    for (const auto& pair : all[dictionary]) values.push_back(pair["value"]);
    return values;
  }
};

constexpr std::size_t kIdLimit = 32;  // what a networked record holds

TEST_F(CarContentTest, EveryAuthoredIdIsShortAndKnownToItsCatalogue) {
  std::vector<std::string> problems;
  // The two conditions are independent, so one id can add two problems. An id of exactly 32
  // characters passes, one of 33 does not.
  auto check = [&](const std::string& where, const std::string& id, bool known) {
    if (id.size() > kIdLimit) problems.push_back(where + ": " + id + " is longer than 32 characters");
    if (!known) problems.push_back(where + ": " + id + " is not in its catalogue");
  };
  const PaintsHolder& paints = PaintsHolder::Instance();
  const VisualWheelsEntitiesHolder& wheels = VisualWheelsEntitiesHolder::Instance();
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  // A lookup counts as a hit only if the entry that comes back carries the id that was asked for.
  // A holder that answers an unknown id with a default entry returns a different id, and the
  // comparison exposes it. The car, wheel and part checks work the same way.
  auto paintKnown = [&](const std::string& id) { return paints.GetPaint(id).colorName == id; };
  auto wheelKnown = [&](const std::string& id) { return wheels.GetVisualWheelEntity(id).ID() == id; };

  for (const auto& car : Entries(CarEntitiesHolder::kResourcePath, "carEntities")) {
    const std::string id = car["itemGUID"];
    check("car", id, CarEntitiesHolder::Instance().GetCarEntity(id).ID() == id);
    const auto& look = car["visualConfig"];
    check(id + " paint", look["bodyPaintID"], paintKnown(look["bodyPaintID"]));
    for (const char* axle : {"front", "rear"}) {
      // The axle name completes the JSON key: "front" gives "frontVisualWheelsEntityID" here and
      // "frontVisualWheelPaintParts" below.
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
  // These entries are the catalogue itself, so they pass as known and only their length is tested.
  // This also covers paints and wheels that no car uses.
  for (const auto& paint : Entries(PaintsHolder::kResourcePath, "paintCores")) check("paint", paint["colorName"], true);
  for (const auto& wheel : Entries(VisualWheelsEntitiesHolder::kResourcePath, "_visualWheelsEntities")) {
    check("wheel", wheel["itemGUID"], true);
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(CarContentTest, EveryPartKindHasItsFourLevelsAtRisingPrices) {
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  // Generic because each part kind has its own component type. The holder's order is kept, since
  // the test expects the levels to arrive from Stock to Advanced without sorting.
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
    // Stops the test here on a wrong count, because the loop below indexes the list by the
    // positions in order.
    ASSERT_EQ(list.size(), order.size()) << kind;
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(list[i].first, order[i]) << kind << " level " << i;
      if (i > 0) {
        EXPECT_GT(list[i].second, list[i - 1].second) << kind << " " << order[i];
      }
    }
    // With the first price at 0 and each later one strictly higher, only the Stock level is free.
    EXPECT_EQ(list.front().second, 0) << kind;
  }
}

TEST_F(CarContentTest, ChoiceIsWideEnough) {
  EXPECT_GE(Entries(PaintsHolder::kResourcePath, "paintCores").size(), 24U);
  // Wheels and cars are counted exactly, so adding one means updating this test; paints and
  // cameras only have a lower bound.
  EXPECT_EQ(VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities().size(), 8U);
  EXPECT_EQ(CarEntitiesHolder::Instance().GetAllCarsEntities().size(), 6U);
  ASSERT_NE(CameraOptionsHolder::Instance(), nullptr);
  EXPECT_GE(CameraOptionsHolder::Instance()->cameraOptions.size(), 3U);
}

/// Triangles of a mesh and of its far model.
std::pair<int, int> Triangles(const std::string& mesh) {
  const auto found = engine::MeshLibrary::Find(mesh);
  // An unregistered mesh counts as 0 triangles, which the callers' greater-than-zero assertions
  // turn into a failure.
  if (!found) return {0, 0};
  // A mesh without a far model costs its full count at a distance too, so it weighs against the
  // far limit.
  return {found->triangleCount(), found->far ? found->far->triangleCount() : found->triangleCount()};
}

TEST_F(CarContentTest, EveryWheelModelIsAWholeUnitWheelCheapNearAndCheaperFar) {
  CarLook::RegisterMeshes();
  const auto [tyre, tyreFar] = Triangles(CarLook::kTyreMesh);
  const auto [calliper, calliperFar] = Triangles(CarLook::kCalliperMesh);
  ASSERT_GT(tyre, 0);
  ASSERT_GT(calliper, 0);
  EXPECT_EQ(engine::MeshLibrary::Find(CarLook::kTyreMesh)->subMeshCount(), 2) << "rubber and disc";
  for (const VisualWheelEntity* wheel : VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    SCOPED_TRACE(wheel->ID());
    const auto& meshes = wheel->Parts().meshParts;
    // A wheel's cost starts with the shared tyre and calliper; the loop adds the three rim meshes.
    int near = tyre + calliper;
    int far = tyreFar + calliperFar;
    for (const std::string& name : {meshes.primaryMesh, meshes.secondaryMesh, meshes.screwsMesh}) {
      auto mesh = engine::MeshLibrary::Find(name);
      ASSERT_TRUE(mesh) << name;
      EXPECT_GT(mesh->triangleCount(), 20) << name;
      // Everything of the rim stays inside the unit tyre: radius 1, width 1.
      const auto& b = mesh->bounds();
      // The wheel turns about x, so y and z give its radial reach and x its width. The larger of
      // the two sides is taken, which catches a mesh that is off centre: y from -0.85 to 0.7 fails
      // with 0.85.
      EXPECT_LT(std::max({b.max().y, -b.min().y, b.max().z, -b.min().z}), 0.8F) << name;
      EXPECT_LE(std::max(b.max().x, -b.min().x), 0.5F) << name;
      const auto [n, f] = Triangles(name);
      near += n;
      far += f;
    }
    // look.md's costs: four of these a car, eight cars in an online room.
    EXPECT_GE(near, 900);
    EXPECT_LE(near, 1600);
    // Integer form of "far is under 40 % of near": for near = 1000, 399 passes (1995 < 2000) and
    // 400 does not.
    EXPECT_LT(far * 5, near * 2) << far << " far of " << near;
  }
  const auto& tyreBounds = engine::MeshLibrary::Find(CarLook::kTyreMesh)->bounds();
  // The rim limits above assume a tyre of radius 1 and width 1, which these two lines confirm for
  // the mesh.
  EXPECT_NEAR(tyreBounds.max().y, 1, 0.01F);
  EXPECT_NEAR(tyreBounds.max().x - tyreBounds.min().x, 1, 0.02F);
}

TEST_F(CarContentTest, AWheelModelFileMissingOrWithoutAPartIsAnErrorNamingIt) {
  const auto& names = VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities().front()->Parts().meshParts;
  // Gives the message of a ContentError, or "no error" if the read succeeds; that text holds
  // neither a path nor a part name, so the searches below then fail. Any other exception leaves
  // the lambda and fails the test.
  auto error = [&](const std::filesystem::path& file) {
    try {
      CarLook::ReadRimModel(file, names);
    } catch (const engine::ContentError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  const std::filesystem::path missing = dir.path() / "wheel-gone.glb";
  EXPECT_NE(error(missing).find(missing.string()), std::string::npos) << error(missing);
  // The tyre's file is a good model without a rim's parts.
  const std::string partless = error(CarLook::WheelModelPath("tyre"));
  EXPECT_NE(partless.find(CarLook::WheelModelPath("tyre").string()), std::string::npos) << partless;
  EXPECT_NE(partless.find("Primary"), std::string::npos) << partless;
  // The counter-check: the same part names read from a proper rim raise nothing, so the errors
  // above come from the files and not from the names.
  EXPECT_NO_THROW(CarLook::ReadRimModel(CarLook::WheelModelPath("wheel-steel"), names));
}

TEST_F(CarContentTest, EveryCarsWheelsFitItsBody) {
  std::vector<std::string> problems;
  for (const CarEntity* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    const CarLook::CarLookDescription& look = CarLook::Describe(car->ID());
    const std::string id = car->ID();
    const auto& rig = look.rig;
    const engine::Bounds& body = CarLook::LoadModel(id, look).body->bounds();
    // The tyres sit under the body, between its ends, and the body clears the road.
    if (rig.track / 2 + look.wheelWidth / 2 > body.max().x + 0.02F) problems.push_back(id + ": a tyre stands out");
    // rearAxle is a positive distance behind the origin, hence the minus signs: 1.3 with a radius
    // of 0.3 puts the tyre's end at z = -1.6, and the body must reach that far back.
    if (rig.frontAxle + rig.wheelRadius > body.max().z || -rig.rearAxle - rig.wheelRadius < body.min().z) {
      problems.push_back(id + ": a wheel runs past the end of the body");
    }
    // The body's origin is comHeight above the road, so the road lies at y = -comHeight. For 0.5
    // the lowest point of the body may be no deeper than -0.45.
    if (body.min().y < -rig.comHeight + 0.05F) problems.push_back(id + ": the body scrapes the road");
    if (look.cylinders < 3 || look.cylinders > 12) problems.push_back(id + ": odd cylinder count");
  }
  EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
}

TEST_F(CarContentTest, AModelWhoseWheelsMissTheRigsHubsIsAnErrorNamingIt) {
  // A copy, so that the changed track does not reach the description used for the good load below.
  // Widening the track by 0.2 moves each hub 0.1 outwards, away from the model's wheel nodes.
  CarLook::CarLookDescription look = CarLook::Describe("pipit");
  look.rig.track += 0.2F;
  try {
    CarLook::LoadModel("pipit", look);
    ADD_FAILURE() << "a model off its rig loaded";
  } catch (const engine::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find(CarLook::ModelPath("pipit").string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("wheel node"), std::string::npos) << e.what();
  }
  // The same car must still load with its own description after the refused attempt, with
  // triangles in each body slot.
  const CarLook::CarModel& model = CarLook::LoadModel("pipit", CarLook::Describe("pipit"));
  for (int slot = 0; slot < CarLook::kBodySlotCount; ++slot) {
    EXPECT_FALSE(model.body->GetTriangles(slot).empty()) << "slot " << slot;
  }
}

TEST_F(CarContentTest, ACarIsCheapToDrawNearAndCheaperFar) {
  CarLook::RegisterMeshes();
  for (const CarEntity* car : CarEntitiesHolder::Instance().GetAllCarsEntities()) {
    const CarLook::CarLookDescription& look = CarLook::Describe(car->ID());
    const auto& near = CarLook::LoadModel(car->ID(), look).body;
    const auto& far = CarLook::LoadModel(car->ID(), look).far;
    // The front wheel stands for all four; a different rear wheel is not counted here.
    const auto& wheel = car->visualConfig.frontVisualWheelsEntity->Parts().meshParts;
    int wheels = 0;
    for (const std::string& name : {std::string(CarLook::kTyreMesh), std::string(CarLook::kCalliperMesh),
                                    wheel.primaryMesh, wheel.secondaryMesh, wheel.screwsMesh}) {
      wheels += engine::MeshLibrary::Find(name)->triangleCount();
    }
    const int total = near->triangleCount() + 4 * wheels;
    EXPECT_GE(total, 3000) << car->ID();
    // A body of up to 10,000 and four wheels of up to 1,500: the garage's frame time holds at this many
    // (scripts/bench).
    EXPECT_LE(total, 16000) << car->ID() << " " << near->triangleCount() << " + 4 x " << wheels;
    // The far body must have less than half the triangles: a near body of 8000 allows at most
    // 3999.
    EXPECT_LT(far->triangleCount() * 2, near->triangleCount()) << car->ID();
    for (int slot = 0; slot < CarLook::kBodySlotCount; ++slot) {
      EXPECT_FALSE(near->GetTriangles(slot).empty()) << car->ID() << " slot " << slot;
    }
  }
}

}  // namespace
