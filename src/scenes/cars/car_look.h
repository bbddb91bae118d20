#pragma once
/// Dresses a car rig in its look: the modelled body with its materials (paint, trim, glass, chrome, lamps, wells), a
/// soft contact shadow, and on each wheel a tyre with the three wheel-model parts; sets the engine's cylinder
/// count. The rig stays what drives; the look only draws.
#include <array>
#include <memory>
#include <string>

#include "scenes/cars/car_look_description.h"
#include "scenes/cars/car_look_model.h"

namespace engine {
class GameObject;
class Transform;
class Material;
class MeshFilter;
class MeshRenderer;
}  // namespace engine
namespace Car::Management {
struct CarPaintCard;
class VisualWheelEntity;
}  // namespace Car::Management

namespace CarLook {

/// One visual wheel's holders: the three meshes of its wheel model and the renderers of its two paintable parts.
struct WheelParts {
  engine::MeshFilter* primaryMesh = nullptr;
  engine::MeshFilter* secondaryMesh = nullptr;
  engine::MeshFilter* screwsMesh = nullptr;
  engine::MeshRenderer* primaryRenderer = nullptr;
  engine::MeshRenderer* secondaryRenderer = nullptr;
};

/// What the car's configuring components are wired to.
struct CarLookParts {
  engine::MeshRenderer* bodyRenderer = nullptr;
  int paintMaterial = kPaint;           // the body renderer's paint material
  int brakeLightMaterial = kBrakeLamp;  // the body renderer's brake-lamp material
  std::array<WheelParts, 4> wheels;     // front left, front right, rear left, rear right
};

/// The rig options of the car with this id: its look's geometry.
CarRigOptions RigOptions(const std::string& carId);

/// Dresses `root`, a car built by CarRig::Build, in the look of `carId`: replaces the rig's stand-in body and
/// tyres, and shows the car's authored paint and wheels from the car catalogue.
CarLookParts Apply(engine::GameObject& root, const std::string& carId);

/// The meshes and materials that content names: wheel models and the tyre. Called once a run before any car is
/// built.
void RegisterMeshes();

/// Builds a tyre of `radius` and `width` (m) and the empty holders of a wheel model's three parts under `model`,
/// facing +x, or -x for a left wheel; ShowWheel fills them.
WheelParts BuildWheel(engine::Transform& model, bool left, float radius, float width, int layer);
/// Shows a wheel model on one wheel's holders, with the model's own paints.
void ShowWheel(const WheelParts& wheel, const Car::Management::VisualWheelEntity& model);
/// Puts a paint on a material the way the paint cards describe it: "_BaseColor", "_Power", "_Multiply",
/// "_Smoothness".
void ApplyPaint(engine::Material& material, const Car::Management::CarPaintCard& paint);

}  // namespace CarLook
