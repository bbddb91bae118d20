/*
 * Builds the fixed scene that the drawing tests measure, and converts world points to pixels in
 * their pictures. BuildTestScene sets the active render settings, then adds sun, ground, road,
 * body, posts and camera, and last works out one ground point in shadow and one in sun from the
 * body's place and the light's direction. Tests pass those points to PixelOf to learn which pixels
 * to read.
 */
#include "test_scene.h"

#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"

namespace render_test {

using namespace engine;

namespace {

// The position is relative to the parent, or to the world when the parent is null. The object is
// returned so that callers can still turn it or switch off its shadow.
GameObject& Prop(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Transform* parent,
                 const Vector3& position) {
  GameObject& go = CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
  return go;
}

std::shared_ptr<Material> Paint(const Color& c, float smoothness, float metallic) {
  auto m = std::make_shared<Material>("Standard");
  m->SetColor("_BaseColor", c);
  m->SetFloat("_Smoothness", smoothness);
  m->SetFloat("_Metallic", metallic);
  m->SetFloat("_Power", 4);
  m->SetFloat("_Multiply", 1);
  return m;
}

}  // namespace

// Needs a running application, and overwrites the active render settings, so a test that wants
// other values must set them after this call.
TestScene BuildTestScene() {
  TestScene t;
  RenderSettings& rs = RenderSettings::Active();
  rs.skyTop = Color::FromHex("#2F6FD8");
  rs.skyHorizon = Color::FromHex("#CFE3F5");
  rs.skyGround = Color::FromHex("#8A8378");
  rs.ambientSky = Color::FromHex("#7C90B0");
  rs.ambientGround = Color::FromHex("#5A5248");
  rs.ambientIntensity = 0.6F;
  // Fog in the horizon's colour lets the far ground run into the sky without a visible edge.
  rs.fogColor = rs.skyHorizon;
  rs.fogStartDistance = 25;
  rs.fogEndDistance = 140;

  GameObject& sunObject = CreateGameObject("Sun");
  sunObject.transform().SetRotation(Euler(40, 283, 0));
  t.sun = &sunObject.AddComponent<Light>();
  t.sun->color = Color::FromHex("#FFF1DC");
  t.sun->intensity = 1.2F;
  t.sun->shadowStrength = 0.8F;

  // Flat ground takes the sun's shadow but casts none, and needs no highlight: the plain terrain shader.
  auto ground = std::make_shared<Material>("Terrain");
  ground->SetColor("_BaseColor", Color::FromHex("#A9A49C"));
  Prop("Ground", Primitives::Plane({500, 500}), ground, nullptr, {0, 0, 0})
      .GetComponent<MeshRenderer>()
      ->shadowCastingMode = ShadowCastingMode::Off;

  // A road with white edge lines, running under the body.
  auto asphalt = std::make_shared<Material>("Terrain");
  asphalt->SetColor("_BaseColor", Color::FromHex("#4B4D52"));
  auto line = std::make_shared<Material>("Terrain");
  line->SetColor("_BaseColor", Color::FromHex("#E8E6E0"));
  // Ground, road and lines lie at heights 0, 0.005 and 0.01; at equal heights their surfaces would
  // fight for the same depth and flicker.
  Prop("Road", Primitives::Plane({9, 400}), asphalt, nullptr, {0, 0.005F, 0})
      .GetComponent<MeshRenderer>()
      ->shadowCastingMode = ShadowCastingMode::Off;
  for (const float x : {-4.1F, 4.1F}) {
    Prop("Line", Primitives::Plane({0.25F, 400}), line, nullptr, {x, 0.01F, 0})
        .GetComponent<MeshRenderer>()
        ->shadowCastingMode = ShadowCastingMode::Off;
  }

  // The body: a low hull, a cabin set back, four dark wheels.
  GameObject& body = CreateGameObject("Body");
  body.transform().SetPosition({0, 0, 0});
  // The parts below are children placed in the body's own space, so this turn carries them all
  // along.
  body.transform().SetRotation(Euler(0, 28, 0));
  auto paint = Paint(Color::FromHex("#E0262B"), 0.85F, 0.35F);
  Prop("Hull", Primitives::Box({1.9F, 0.7F, 4.4F}), paint, &body.transform(), {0, 0.75F, 0});
  auto glass = std::make_shared<Material>("Glass");
  glass->SetColor("_BaseColor", Color{0.05F, 0.07F, 0.1F, 0.85F});
  glass->SetFloat("_Smoothness", 1);
  glass->SetFloat("_Multiply", 1);
  Prop("Cabin", Primitives::Box({1.6F, 0.6F, 2.1F}), glass, &body.transform(), {0, 1.4F, -0.3F});
  auto tyre = Paint(Color::FromHex("#1B1B1E"), 0.2F, 0);
  for (const float x : {-0.95F, 0.95F}) {
    for (const float z : {-1.35F, 1.35F}) {
      // The centre height equals the radius, 0.36, so the wheel just touches the ground.
      GameObject& wheel = Prop("Wheel", Primitives::Cylinder(0.36F, 0.3F, 18), tyre, &body.transform(), {x, 0.36F, z});
      // The cylinder stands upright by default; a quarter turn about z lays its axis across the
      // body, so that 0.3 becomes the wheel's width.
      wheel.transform().SetLocalRotation(Euler(0, 0, 90));
    }
  }
  // Lamps: warm white at the front, glowing red at the back.
  auto head = std::make_shared<Material>("Emissive");
  head->SetColor("_BaseColor", Color::FromHex("#FFF4D6"));
  head->SetColor("_EmissionColor", Color{4, 4, 4, 4});
  auto tail = std::make_shared<Material>("Emissive");
  tail->SetColor("_BaseColor", Color::FromHex("#FF2A1A"));
  tail->SetColor("_EmissionColor", Color{6, 6, 6, 6});
  for (const float x : {-0.65F, 0.65F}) {
    // The hull is 4.4 long, so z = ±2.2 is its end face, and half of the lamp's 0.06 depth stands
    // out from it.
    Prop("Head lamp", Primitives::Box({0.42F, 0.14F, 0.06F}), head, &body.transform(), {x, 0.9F, 2.2F});
    Prop("Tail lamp", Primitives::Box({0.42F, 0.14F, 0.06F}), tail, &body.transform(), {x, 0.9F, -2.2F});
  }
  auto trim = Paint(Color::FromHex("#202226"), 0.4F, 0);
  Prop("Front bumper", Primitives::Box({1.94F, 0.22F, 0.2F}), trim, &body.transform(), {0, 0.5F, 2.15F});
  Prop("Rear bumper", Primitives::Box({1.94F, 0.22F, 0.2F}), trim, &body.transform(), {0, 0.5F, -2.15F});

  auto blob = std::make_shared<Material>("ContactShadow");
  blob->SetColor("_BaseColor", Color{0, 0, 0, 0.55F});
  // Shares the height of the road lines but never meets them: its corners reach about 2.9 from the
  // centre, while the lines run at 4.1.
  GameObject& contact = Prop("Contact shadow", Primitives::Plane({2.6F, 5.2F}), blob, &body.transform(), {0, 0.01F, 0});
  contact.GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
  t.body = &body;

  // A few bollards to give depth.
  auto post = Paint(Color::FromHex("#F2F2F2"), 0.6F, 0);
  for (int i = 0; i < 6; ++i) {
    // The row runs from z = -9 to 8.5 in steps of 3.5.
    const float z = -9.0F + static_cast<float>(i) * 3.5F;
    Prop("Post", Primitives::Cylinder(0.18F, 1.1F, 12), post, nullptr, {-5.5F, 0.55F, z});
  }

  GameObject& cam = CreateGameObject("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({4.6F, 2.5F, 8.0F});
  // The position has to be set first, as the view direction is worked out from it.
  cam.transform().LookAt({0, 0.7F, 0});
  t.camera = &cam.AddComponent<Camera>();
  t.camera->fieldOfView = 50;

  // Where the cabin roof's shadow falls: from the roof along the sunlight down to the ground, and the same distance
  // on the sunny side.
  const Vector3 roof = body.transform().TransformPoint({0, 1.7F, -0.3F});
  const Vector3 dir = t.sun->direction();
  // The roof is 1.7 high: cabin centre 1.4 plus half its 0.6 height. Going roof.y / -dir.y along
  // the light drops exactly that far, so y ends at 0. This needs a sun that shines downward; a
  // level one would divide by zero.
  t.shadowPoint = roof + dir * (roof.y / -dir.y);
  // Mirrors the shadow point through the roof, which lands at twice the roof's height, 3.4; the
  // next line drops it to the ground and leaves x and z alone.
  t.litPoint = roof - (t.shadowPoint - roof);
  t.litPoint.y = 0;
  return t;
}

// Sets the global screen size as a side effect, because the projection reads it, and leaves it at
// the given size. Screen y grows upward while picture rows count down, hence the flip: on a
// picture 180 high, a screen y of 170 becomes 10.
Vector2 PixelOf(const Camera& camera, const Vector3& world, int width, int height) {
  Screen::SetSize(width, height);
  const Vector3 s = camera.WorldToScreenPoint(world);
  return {s.x, static_cast<float>(height) - s.y};
}

}  // namespace render_test
