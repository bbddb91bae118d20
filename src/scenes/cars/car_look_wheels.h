#pragma once
/// The wheel models, as their content scripts modelled them. Each design of the wheel catalogue is
/// "Models/Wheels/<wheel id>.glb" with three nodes: "Primary" (spokes and hub, the first paintable part),
/// "Secondary" (lip, dish and barrel, the second) and "Screws" (bolts and centre cap). The tyre, brake disc and
/// calliper that every design sits in are "Models/Wheels/tyre.glb": "Tyre" (rubber and disc, turning with the wheel)
/// and "Calliper" (held still over the disc). A unit wheel: the tyre's radius is 1 and its width 1, the axle along x
/// with the face toward +x; a car scales it to its own wheel radius and width. Each mesh carries a far model.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Mesh;
}  // namespace engine
namespace Car::Management {
struct VisualWheelMeshParts;
}  // namespace Car::Management

namespace CarLook {

inline constexpr const char* kTyreMesh = "Wheels/Tyre";
inline constexpr const char* kCalliperMesh = "Wheels/Calliper";

/// The material names of the wheel models, each mesh's sub-meshes in this order: the tyre's are kRubber and kDisc,
/// every other mesh has one.
enum WheelSlot : int { kRimPrimary = 0, kRimSecondary, kBolts, kRubber, kDisc, kCalliper, kWheelSlotCount };
const char* WheelSlotName(WheelSlot slot);

/// The model file of the wheel model with this id ("tyre" for the shared tyre and brake).
std::filesystem::path WheelModelPath(const std::string& wheelId);

/// One rim design's three meshes, read from its model file.
struct RimMeshes {
  std::shared_ptr<engine::Mesh> primary, secondary, screws;
};
/// Reads a rim design's model file, naming its meshes as `names` does. Throws engine::ContentError naming the file
/// when it is missing, malformed, lacks one of the three parts, or uses a material its part has no slot for.
RimMeshes ReadRimModel(const std::filesystem::path& file, const Car::Management::VisualWheelMeshParts& names);

/// Reads the tyre and every wheel model of the wheel catalogue, once a run, and registers their meshes under the
/// names the catalogue gives them (and kTyreMesh, kCalliperMesh). Throws engine::ContentError naming the file when
/// one is missing, malformed, lacks a part, or uses a material its part has no slot for.
void RegisterWheelMeshes();

/// Keeps a calliper over its disc while the wheel under it turns: each frame it takes the wheel's axle and the car's
/// up and forward, and sits `angle` degrees from the top toward the car's rear, on the left wheels as on the right.
class StillCalliper : public engine::Component {
 public:
  float angle = 40;
  void LateUpdate() override { Place(); }
  void Place();
};

}  // namespace CarLook
