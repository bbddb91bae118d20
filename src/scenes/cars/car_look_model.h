#pragma once
/// A car's body as its content script modelled it: "Models/Cars/<car id>.glb", its ambient occlusion baked into
/// the vertex colours. The model's "Body" node becomes one mesh whose sub-meshes follow BodySlot (by material name),
/// with a far model made from it; its four wheel nodes must sit on the rig's hubs. Read once a run.
#include <filesystem>
#include <memory>
#include <string>

#include "scenes/cars/car_look_description.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace CarLook {

/// The body mesh's sub-meshes, in the order of its renderer's materials; the model's material names, in the same
/// order, are "Paint", "Trim", "Glass", "Chrome", "HeadLamp", "BrakeLamp" and "Well".
enum BodySlot : int { kPaint = 0, kTrim, kGlass, kChrome, kHeadLamp, kBrakeLamp, kWell, kBodySlotCount };

struct CarModel {
  /// Shared by every car of this model: a car that dents its body draws a copy of its own.
  std::shared_ptr<engine::Mesh> body;
  std::shared_ptr<engine::Mesh> far;  // about a fifth of the triangles, for drawing at a distance
};

/// The car's model file under the content folder.
std::filesystem::path ModelPath(const std::string& carId);
/// The car's model, read on first use. Throws engine::ContentError naming the file when it is missing, malformed,
/// lacks the body or a wheel, has a wheel off the rig's hub, or uses a material the body has no slot for.
const CarModel& LoadModel(const std::string& carId, const CarLookDescription& look);

}  // namespace CarLook
