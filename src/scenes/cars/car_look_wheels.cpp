#include "scenes/cars/car_look_wheels.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"
#include "engine/assets/model_file.h"
#include "engine/core/globals.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_library.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "vehicle_physics/vehicle_physics.h"

namespace CarLook {

using engine::Vector3;

namespace {

constexpr float kFarShare = 0.2F;  // of the triangles kept in a far model
// How far a far model's outline may move, as a share of the part's size: enough to halve the rings of the tyre, the
// lip and the disc, little enough that they stay round where a wheel is a few dozen pixels across.
constexpr float kFarError = 0.05F;
constexpr const char* kTyreModel = "tyre";

constexpr std::array<const char*, kWheelSlotCount> kSlotNames = {"Primary", "Secondary", "Chrome",
                                                                 "Rubber",  "Disc",      "Calliper"};

/// The meshes read this run, by the names they are registered under.
struct WheelMeshes {
  std::map<std::string, std::shared_ptr<engine::Mesh>> byName;
};

/// The mesh of one node of a wheel model, its sub-meshes the given slots in order, with its far model; a part too
/// small to see from afar has an empty one.
std::shared_ptr<engine::Mesh> PartMesh(const engine::ModelFile& file, const char* node,
                                       const std::vector<WheelSlot>& slots, const std::string& name,
                                       bool seenFromAfar = true) {
  std::vector<engine::ModelSurface> near = file.Require(node, true).surfaces;
  auto build = [&](std::vector<engine::ModelSurface>& surfaces, const std::string& meshName) {
    auto mesh = std::make_shared<engine::Mesh>(meshName);
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<engine::Color> colors;
    std::vector<std::vector<std::uint32_t>> indices(slots.size());
    for (const engine::ModelSurface& s : surfaces) {
      std::size_t slot = slots.size();
      for (std::size_t i = 0; i < slots.size(); ++i) {
        if (s.material == kSlotNames[static_cast<std::size_t>(slots[i])]) slot = i;
      }
      if (slot == slots.size()) {
        throw engine::ContentError(file.path().string(), std::string("node ") + node + " uses material \"" +
                                                             s.material + "\", which no part of it takes");
      }
      const auto base = static_cast<std::uint32_t>(positions.size());
      positions.insert(positions.end(), s.positions.begin(), s.positions.end());
      normals.insert(normals.end(), s.normals.begin(), s.normals.end());
      for (std::size_t i = 0; i < s.positions.size(); ++i) {
        const engine::Vector4 c = i < s.colors.size() ? s.colors[i] : engine::Vector4{1};
        colors.emplace_back(c.r, c.g, c.b, c.a);
      }
      for (std::uint32_t i : s.indices) indices[slot].push_back(base + i);
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetSubMeshCount(static_cast<int>(slots.size()));
    for (std::size_t i = 0; i < slots.size(); ++i) mesh->SetTriangles(std::move(indices[i]), static_cast<int>(i));
    mesh->RecalculateBounds();
    return mesh;
  };
  std::vector<engine::ModelSurface> far;
  for (engine::ModelSurface& s : near) {
    engine::OptimizeForDrawing(s);
    far.push_back(engine::Simplified(s, kFarShare, kFarError));
    if (!seenFromAfar) far.back().indices.clear();
  }
  auto mesh = build(near, name);
  mesh->far = build(far, name + " far");
  return mesh;
}

void Register(const std::string& name, const std::shared_ptr<engine::Mesh>& mesh) {
  engine::Globals::Get<WheelMeshes>().byName[name] = mesh;
  engine::MeshLibrary::Register(name, [mesh] { return mesh; });
}

}  // namespace

const char* WheelSlotName(WheelSlot slot) { return kSlotNames.at(static_cast<std::size_t>(slot)); }

std::filesystem::path WheelModelPath(const std::string& wheelId) {
  return engine::Assets::ContentRoot() / "Models" / "Wheels" / (wheelId + ".glb");
}

RimMeshes ReadRimModel(const std::filesystem::path& file, const Car::Management::VisualWheelMeshParts& names) {
  const engine::ModelFile model = engine::ModelFile::Read(file);
  return {PartMesh(model, "Primary", {kRimPrimary}, names.primaryMesh),
          PartMesh(model, "Secondary", {kRimSecondary}, names.secondaryMesh),
          PartMesh(model, "Screws", {kBolts}, names.screwsMesh, false)};
}

void RegisterWheelMeshes() {
  WheelMeshes& read = engine::Globals::Get<WheelMeshes>();
  if (!read.byName.empty()) {
    for (const auto& entry : read.byName) {
      engine::MeshLibrary::Register(entry.first, [mesh = entry.second] { return mesh; });
    }
    return;
  }
  const engine::ModelFile tyre = engine::ModelFile::Read(WheelModelPath(kTyreModel));
  Register(kTyreMesh, PartMesh(tyre, "Tyre", {kRubber, kDisc}, kTyreMesh));
  Register(kCalliperMesh, PartMesh(tyre, "Calliper", {kCalliper}, kCalliperMesh));
  for (const Car::Management::VisualWheelEntity* wheel :
       Car::Management::VisualWheelsEntitiesHolder::Instance().GetAllVisualWheelsEntities()) {
    const auto& names = wheel->Parts().meshParts;
    const RimMeshes rim = ReadRimModel(WheelModelPath(wheel->ID()), names);
    Register(names.primaryMesh, rim.primary);
    Register(names.secondaryMesh, rim.secondary);
    Register(names.screwsMesh, rim.screws);
  }
}

void StillCalliper::Place() {
  const engine::Transform* wheel = transform().parent();
  if (!wheel) return;
  const VehiclePhysics* car = GetComponentInParent<VehiclePhysics>();
  const engine::Transform& body = car ? car->transform() : transform().root();
  // The wheel turns about its axle; the calliper keeps to the car's up and rear, seen along that axle.
  const Vector3 axle = wheel->right();
  auto across = [&axle](const Vector3& v) { return v - axle * glm::dot(v, axle); };
  const Vector3 up = across(body.up());
  const Vector3 back = across(-body.forward());
  if (glm::length(up) < 1e-4F || glm::length(back) < 1e-4F) return;
  const float a = angle * engine::kDeg2Rad;
  const Vector3 toward = glm::normalize(glm::normalize(up) * std::cos(a) + glm::normalize(back) * std::sin(a));
  transform().SetRotation(engine::LookRotation(glm::cross(axle, toward), toward));
}

}  // namespace CarLook
