/*
 * Makes the simple coloured meshes of the rig. Both public functions pass a primitive mesh to
 * Shape(), which creates the object, parents it and gives it a filter, a renderer and a material.
 * They return the new object so the caller can place it.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/car_rig.h"

namespace CarRig {
namespace {
engine::GameObject& Shape(const char* name, engine::Transform& parent, std::shared_ptr<engine::Mesh> mesh,
                          const engine::Color& color) {
  engine::GameObject& go = engine::CreateGameObject(name);
  go.transform().SetParent(&parent, false);
  go.AddComponent<engine::MeshFilter>().SetMesh(std::move(mesh));
  // Each shape gets its own material, so repainting one leaves the others as they are.
  auto material = std::make_shared<engine::Material>("Standard");
  material->SetColor(color);
  go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  return go;
}
}  // namespace

engine::GameObject& AddBox(const char* name, engine::Transform& parent, engine::Vector3 size, engine::Color color) {
  return Shape(name, parent, engine::Primitives::Box(size), color);
}

engine::GameObject& AddCylinder(const char* name, engine::Transform& parent, float radius, float width,
                                engine::Color color) {
  engine::GameObject& go = Shape(name, parent, engine::Primitives::Cylinder(radius, width, 20), color);
  // A quarter turn about z lays the cylinder's y axis along x, the direction of a wheel's axle.
  go.transform().SetLocalRotation(engine::Euler(0, 0, 90));
  return go;
}
}  // namespace CarRig
