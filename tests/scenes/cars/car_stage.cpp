/*
 * Sets up the outdoor stage that the drawing tests share and puts one car at a time on it. The
 * constructor starts the application and its renderer, then lays out sky, fog, sun, ground and
 * camera. Tests then call ShowCar, Look and Shot in that order; a Shot without a car draws the
 * bare stage.
 */
#include "car_stage.h"

#include <cstdlib>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/screenshot.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/car_rig.h"

namespace car_stage {

using namespace engine;

CarStage::CarStage(int width, int height)
    : host(HostOptions{"test", width, height}),
      app(std::make_unique<Application>(testing_support::TestOptions(dir.path()))),
      renderer(app->AddModule<Renderer>(width, height)) {
  CarLook::RegisterMeshes();
  RenderSettings& rs = RenderSettings::Active();
  rs.skyTop = Color::FromHex("#3A78D8");
  rs.skyHorizon = Color::FromHex("#D6E6F4");
  rs.skyGround = Color::FromHex("#77736C");
  rs.ambientSky = Color::FromHex("#8496B4");
  rs.ambientGround = Color::FromHex("#5A5550");
  rs.ambientIntensity = 0.7F;
  // Fog in the horizon's colour lets the far ground fade into the sky without a visible edge.
  rs.fogColor = rs.skyHorizon;
  rs.fogStartDistance = 40;
  rs.fogEndDistance = 200;

  GameObject& sun = CreateGameObject("Sun");
  sun.transform().SetRotation(Euler(50, 300, 0));
  sun.AddComponent<Light>().intensity = 1.25F;

  GameObject& ground = CreateGameObject("Ground");
  ground.AddComponent<MeshFilter>().SetSharedMesh(Primitives::Plane({200, 200}));
  auto material = std::make_shared<Material>("Terrain");
  material->SetColor("_BaseColor", Color::FromHex("#8E8C88"));
  auto& r = ground.AddComponent<MeshRenderer>();
  r.SetSharedMaterial(material);
  r.shadowCastingMode = ShadowCastingMode::Off;
  // One metre thick and centred half a metre down, so its top lies at y = 0, level with the drawn
  // plane.
  ground.AddComponent<BoxCollider>(Vector3{0, -0.5F, 0}, Vector3{200, 1, 200});

  GameObject& eye = CreateGameObject("Camera");
  eye.SetTag("MainCamera");
  camera = &eye.AddComponent<Camera>();
}

GameObject& CarStage::ShowCar(const std::string& carId) {
  if (car) {
    engine::Destroy(*car);
    car = nullptr;
  }
  const CarRigOptions rig = CarLook::RigOptions(carId);
  GameObject& root = CreateGameObject(carId);
  // The root stays inactive while rig and look are added and goes active only when both are on.
  root.SetActive(false);
  root.transform().SetPosition({0, rig.comHeight, 0});
  CarRigOptions quiet = rig;
  quiet.withEngineSound = false;
  CarRig::Build(root, quiet);
  parts = CarLook::Apply(root, carId);
  root.SetActive(true);
  // Standing still on its springs: a second of settling.
  testing_support::RunFrames(*app, 60);
  car = &root;
  return root;
}

void CarStage::Look(const Vector3& position, const Vector3& target, float fieldOfView) {
  camera->transform().SetPosition(position);
  // The camera looks along the line between the two points, so they must differ.
  camera->transform().SetRotation(LookRotation(target - position));
  camera->fieldOfView = fieldOfView;
}

PixelImage CarStage::Shot(const std::string& fileName) {
  // A frame runs first, so the picture shows the latest camera and car.
  testing_support::RunFrames(*app, 1);
  PixelImage image = renderer.ReadPixels();
  if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) WritePng(std::filesystem::path(keep) / fileName, image);
  return image;
}

}  // namespace car_stage
