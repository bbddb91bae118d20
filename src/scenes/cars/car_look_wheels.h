#pragma once
/// The wheel models: a shared tyre, and for each design in "Cars/Wheels" its three meshes — the primary paintable
/// part (spokes and hub), the secondary paintable part (rim lip and barrel) and the bolts with the centre cap. Built
/// for a tyre of kReferenceRadius with the axle along x and the face toward +x; a car scales and turns them.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/render/mesh.h"

namespace CarLook {

inline constexpr float kReferenceRadius = 0.33F;  // m, the tyre's outer radius the meshes are built for
inline constexpr float kReferenceWidth = 0.22F;   // m, the tyre's width the meshes are built for
inline constexpr const char* kTyreMesh = "Wheels/Tyre";

/// One rim design. Spoke widths are shares of the spacing between spokes, at the hub and at the rim.
struct WheelDesign {
  std::string id;
  int spokes = 5;
  engine::Vector2 spokeWidth{0.3F, 0.25F};
  float twist = 0;         // degrees a spoke turns from hub to rim (turbine blades)
  bool crossed = false;    // a second set turned the other way (mesh wheels)
  float dish = 0.02F;      // m the spokes' foot sits behind the lip
  float lipWidth = 0.02F;  // m, radial
  int bolts = 5;
  float spokeDepth = 0.03F;  // m, front to back

  ZARVO_JSON_FIELDS(WheelDesign, id, spokes, spokeWidth, twist, crossed, dish, lipWidth, bolts, spokeDepth)
};

struct WheelDesigns {
  std::vector<WheelDesign> designs;
  ZARVO_JSON_FIELDS(WheelDesigns, designs)
};

std::shared_ptr<engine::Mesh> BuildTyre();
std::shared_ptr<engine::Mesh> BuildRimPrimary(const WheelDesign& design);
std::shared_ptr<engine::Mesh> BuildRimSecondary(const WheelDesign& design);
std::shared_ptr<engine::Mesh> BuildRimScrews(const WheelDesign& design);

/// Registers the tyre and, for every wheel model of the wheel catalogue, its three meshes under the names the
/// model gives them. Throws engine::ContentError naming a wheel model that has no design.
void RegisterWheelMeshes();

}  // namespace CarLook
