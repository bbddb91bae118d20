/*
 * Turns a car's model file into the two meshes its body is drawn with, and keeps them for the rest
 * of the run. LoadModel looks in a store held by engine::Globals, and on a miss reads the file,
 * checks the wheel nodes against the rig and passes the body's surfaces twice through ToMesh, once
 * in full and once simplified. ToMesh gathers the surfaces into shared vertex arrays and uses
 * SlotOf to pick each one's sub-mesh. A failed step throws before anything is stored, so a later
 * call for that car starts again from the file.
 */
#include "scenes/cars/car_look_model.h"

#include <array>
#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/json_record.h"
#include "engine/assets/model_file.h"
#include "engine/core/globals.h"
#include "engine/render/mesh.h"

namespace CarLook {

namespace {

constexpr float kFarShare = 0.2F;       // of the triangles kept in the far model
constexpr float kHubTolerance = 0.02F;  // m a wheel node may sit off the rig's hub

// LoadModel hands out references into this map; std::map keeps them valid when further cars are
// added.
struct Models {
  std::map<std::string, CarModel> cars;
};

// The position here is the sub-mesh number, so the order must follow BodySlot.
constexpr std::array<const char*, kBodySlotCount> kSlotNames = {"Paint",    "Trim",      "Glass", "Chrome",
                                                                "HeadLamp", "BrakeLamp", "Well"};

int SlotOf(const std::string& material, const engine::ModelFile& file) {
  for (std::size_t i = 0; i < kSlotNames.size(); ++i) {
    if (material == kSlotNames[i]) return static_cast<int>(i);
  }
  throw engine::ContentError(file.path().string(),
                             "node Body uses material \"" + material + "\", which no part of a car's body takes");
}

std::shared_ptr<engine::Mesh> ToMesh(const std::vector<engine::ModelSurface>& surfaces, const std::string& name,
                                     const engine::ModelFile& file) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  std::vector<engine::Vector3> positions;
  std::vector<engine::Vector3> normals;
  std::vector<engine::Color> colors;
  std::array<std::vector<std::uint32_t>, kBodySlotCount> slots;
  for (const engine::ModelSurface& s : surfaces) {
    // Indices count from the surface's own first vertex, so the base is taken before appending:
    // after a surface of 100 vertices, index 5 of the next becomes 105.
    const auto base = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), s.positions.begin(), s.positions.end());
    normals.insert(normals.end(), s.normals.begin(), s.normals.end());
    for (std::size_t i = 0; i < s.positions.size(); ++i) {
      // A vertex without a colour gets white, which keeps the colour array as long as the
      // positions.
      const engine::Vector4 c = i < s.colors.size() ? s.colors[i] : engine::Vector4{1};
      colors.push_back({c.r, c.g, c.b, c.a});
    }
    // Surfaces with the same material share one index list and so one sub-mesh.
    auto& indices = slots[static_cast<std::size_t>(SlotOf(s.material, file))];
    for (std::uint32_t i : s.indices) indices.push_back(base + i);
  }
  mesh->SetVertices(std::move(positions));
  mesh->SetNormals(std::move(normals));
  mesh->SetColors(std::move(colors));
  // Slots that got no triangles are still set, so later sub-meshes keep their material numbers.
  mesh->SetSubMeshCount(kBodySlotCount);
  for (int i = 0; i < kBodySlotCount; ++i) mesh->SetTriangles(std::move(slots[static_cast<std::size_t>(i)]), i);
  mesh->RecalculateBounds();
  return mesh;
}

void CheckWheels(const engine::ModelFile& file, const CarLookDescription& look) {
  const CarRigOptions& rig = look.rig;
  const float hubY = rig.wheelRadius - rig.comHeight;
  const struct {
    const char* name;
    engine::Vector3 hub;
  } wheels[] = {{"WheelFL", {-rig.track / 2, hubY, rig.frontAxle}},
                {"WheelFR", {rig.track / 2, hubY, rig.frontAxle}},
                {"WheelRL", {-rig.track / 2, hubY, -rig.rearAxle}},
                {"WheelRR", {rig.track / 2, hubY, -rig.rearAxle}}};
  for (const auto& w : wheels) {
    const engine::ModelNode& node = file.Require(w.name);
    // Mirrored models are as good: the body is symmetric, so only the distance from the centre line counts.
    const engine::Vector3 at{std::abs(node.position.x), node.position.y, node.position.z};
    const engine::Vector3 want{std::abs(w.hub.x), w.hub.y, w.hub.z};
    // The tolerance bounds the straight-line distance, not each axis: 0.015 off in both y and z
    // makes about 0.021 and is refused.
    if (glm::distance(at, want) > kHubTolerance) {
      throw engine::ContentError(file.path().string(), std::string("wheel node ") + w.name +
                                                           " is off the hub the car's rig puts its wheel on");
    }
  }
}

}  // namespace

std::filesystem::path ModelPath(const std::string& carId) {
  return engine::Assets::ContentRoot() / "Models" / "Cars" / (carId + ".glb");
}

const CarModel& LoadModel(const std::string& carId, const CarLookDescription& look) {
  Models& models = engine::Globals::Get<Models>();
  // On a hit `look` is not consulted, so the hubs are checked only when the model is first read.
  if (auto it = models.cars.find(carId); it != models.cars.end()) return it->second;
  const engine::ModelFile file = engine::ModelFile::Read(ModelPath(carId));
  std::vector<engine::ModelSurface> surfaces = file.Require("Body", true).surfaces;
  CheckWheels(file, look);
  std::vector<engine::ModelSurface> far;
  for (engine::ModelSurface& s : surfaces) {
    // Works on the local copy in place, and the far surface is then made from the reordered one.
    engine::OptimizeForDrawing(s);
    far.push_back(engine::Simplified(s, kFarShare));
  }
  CarModel model;
  model.body = ToMesh(surfaces, carId + " body", file);
  model.far = ToMesh(far, carId + " far body", file);
  return models.cars.emplace(carId, std::move(model)).first->second;
}

}  // namespace CarLook
