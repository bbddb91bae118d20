#pragma once
/// Lofts a car's body from its description: the lower body with its wheel arches cut and darkened, the glasshouse,
/// bumpers, grille, lamps, mirrors, exhausts, wing and lip, in one mesh whose sub-meshes take the materials below.
#include <memory>

#include "engine/render/mesh.h"
#include "scenes/cars/car_look_description.h"

namespace CarLook {

/// The body mesh's sub-meshes, in the order of its renderer's materials.
enum BodySlot : int { kPaint = 0, kTrim, kGlass, kChrome, kHeadLamp, kBrakeLamp, kWell, kBodySlotCount };

/// The body in the rig's axes (origin at the centre of mass, so the road is at y = −comHeight). `far` gives the
/// stand-in drawn at a distance: the same outline from fewer, larger faces and without the small parts.
std::shared_ptr<engine::Mesh> BuildBody(const CarLookDescription& look, bool far = false);

/// The wheel arch's radius round the hub, m.
float ArchRadius(const CarLookDescription& look);
/// x of the inner wall of a wheel well, m from the centre line.
float WellInnerX(const CarLookDescription& look);

/// Piecewise-linear reading of (z, value) points at z; outside them the nearest end value.
float Sample(const std::vector<engine::Vector2>& points, float z);
/// The body's nose and tail z.
float NoseZ(const CarLookDescription& look);
float TailZ(const CarLookDescription& look);

}  // namespace CarLook
