#include "scenes/game/scene_catalogue.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"

namespace Scenes {
namespace {

engine::GameObject& AddShape(engine::Scene& scene, const char* name, std::shared_ptr<engine::Mesh> mesh,
                             const engine::Color& color, float gloss) {
  engine::GameObject& go = scene.CreateGameObject(name);
  go.AddComponent<engine::MeshFilter>().SetSharedMesh(std::move(mesh));
  auto material = std::make_shared<engine::Material>("Standard");
  material->SetColor(color);
  material->SetFloat("_Glossiness", gloss);
  go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  return go;
}

/// The opening scene: the studio floor under a low sun.
void BuildLaunch(engine::Scene& scene) {
  engine::RenderSettings& look = engine::RenderSettings::Of(scene);
  look.skyTop = engine::Color::FromHex("#0B1020");
  look.skyHorizon = engine::Color::FromHex("#2A3550");
  look.fogColor = look.skyHorizon;
  look.fogStartDistance = 20;
  look.fogEndDistance = 120;

  engine::GameObject& sun = scene.CreateGameObject("Sun");
  sun.transform().SetRotation(engine::Euler(40, 35, 0));
  sun.AddComponent<engine::Light>();

  AddShape(scene, "Floor", engine::Primitives::Plane({80, 80}), engine::Color::FromHex("#1A1D24"), 0.8F);
  AddShape(scene, "Plinth", engine::Primitives::Cylinder(3.2F, 0.1F, 48), engine::Color::FromHex("#2B2F38"), 0.9F)
      .transform()
      .SetPosition({0, 0.05F, 0});

  engine::GameObject& camera = scene.CreateGameObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.AddComponent<engine::Camera>().fieldOfView = 45;
  camera.transform().SetPosition({5.5F, 2.2F, -6.5F});
  camera.transform().LookAt({0, 0.6F, 0});
}

}  // namespace

void RegisterScenes(engine::Application& app) { app.scenes().Register({kFirstScene, nullptr, BuildLaunch}); }

}  // namespace Scenes
