/*
 * Sets up a host window, an application and a renderer with the UI attached, so a test can draw
 * real frames and get them back as 8-bit RGBA pixels. The constructor builds all of this through
 * Impl. A test may then call BuildBackdrop, adds its own canvases, runs Frames, and after that
 * captures or reads. BuildBackdrop touches no harness member: it reaches the scene through
 * RenderSettings::Active and CreateGameObject. Read and Capture both ask the same renderer, while
 * At and Mean work on the separate copy that Read returns.
 */
#include "render_harness.h"

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "support/test_app.h"

namespace ui_testing {

using namespace engine;

// There is no bounds check: x must lie in 0..width-1 and y in 0..height-1, which Mean ensures by
// clipping first. In an image 100 wide, pixel (3, 2) starts at byte (2 * 100 + 3) * 4 = 812.
Color Pixels::At(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[i] / 255.0F, rgba[i + 1] / 255.0F, rgba[i + 2] / 255.0F, rgba[i + 3] / 255.0F};
}

// x1 and y1 are exclusive, and the box is clipped to the image, so x from -5 to 5 averages columns
// 0 to 4. A box that is empty or wholly outside gives zero in each channel, since n stays 0 and
// the division is skipped.
Color Pixels::Mean(int x0, int y0, int x1, int y1) const {
  Color sum{0, 0, 0, 0};
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      const Color c = At(x, y);
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
      ++n;
    }
  }
  return n ? Color{sum.r / n, sum.g / n, sum.b / n, sum.a / n} : sum;
}

struct RenderHarness::Impl {
  // Being the first member, the host is built before the application and destroyed after it; keep
  // that order if members move.
  Host host;
  std::unique_ptr<Application> app;
  // Both raw pointers are borrowed: Impl never deletes what they point to.
  Renderer* renderer = nullptr;
  UiSystem* ui = nullptr;
  Impl(const std::filesystem::path& dataDir, int w, int h) : host(HostOptions{"ui test", w, h}) {
    app = std::make_unique<Application>(testing_support::TestOptions(dataDir));
    Screen::SetSize(w, h);
    renderer = &app->AddModule<Renderer>(w, h);
    ui = &UiSystem::Get();
    ui->AttachTo(*renderer);
  }
};

RenderHarness::RenderHarness(const std::filesystem::path& dataDir, int width, int height)
    : _impl(std::make_unique<Impl>(dataDir, width, height)) {}

// Defaulted here, where Impl is a complete type; unique_ptr could not delete it from the header,
// which only declares it.
RenderHarness::~RenderHarness() = default;

Application& RenderHarness::app() { return *_impl->app; }

namespace {
// Callers that pass a named material hand over a copy of the pointer, so the strips, for instance,
// share one Material, and a later change to it shows on each of them.
GameObject& Prop(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                 const Vector3& position, const Vector3& euler = Vector3(0)) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetRotation(Euler(euler));
  go.AddComponent<MeshFilter>().SetSharedMesh(std::move(mesh));
  go.AddComponent<MeshRenderer>().SetSharedMaterial(std::move(material));
  return go;
}
std::shared_ptr<Material> Surface(const char* shader, const Color& c, float smoothness) {
  auto m = std::make_shared<Material>(shader);
  m->SetColor("_BaseColor", c);
  m->SetFloat("_Smoothness", smoothness);
  m->SetFloat("_Multiply", 1);
  return m;
}
}  // namespace

void RenderHarness::BuildBackdrop() {
  RenderSettings& rs = RenderSettings::Active();
  rs.skyTop = Color::FromHex("#05060A");
  rs.skyHorizon = Color::FromHex("#1A1D26");
  rs.skyGround = Color::FromHex("#0B0C10");
  rs.ambientSky = Color::FromHex("#3A4050");
  rs.ambientGround = Color::FromHex("#15161A");
  rs.ambientIntensity = 0.7F;
  // Reads skyHorizon back, so it has to come after that assignment; distant floor then fades into
  // the horizon's colour.
  rs.fogColor = rs.skyHorizon;
  rs.fogStartDistance = 12;
  rs.fogEndDistance = 60;

  GameObject& sunObject = CreateGameObject("Key light");
  sunObject.transform().SetRotation(Euler(55, 230, 0));
  Light& key = sunObject.AddComponent<Light>();
  key.color = Color::FromHex("#FFF1E0");
  key.intensity = 1.4F;

  Prop("Floor", Primitives::Plane({80, 80}), Surface("Standard", Color::FromHex("#17181C"), 0.9F), {0, 0, 0});
  auto strip = std::make_shared<Material>("Emissive");
  strip->SetColor("_BaseColor", Color::FromHex("#FFFFFF"));
  strip->SetColor("_EmissionColor", Color{3, 3, 3, 3});
  // The strips stand at z = -6, -3, 0, 3 and 6.
  for (int i = 0; i < 5; ++i) {
    Prop("Light strip", Primitives::Box({9, 0.08F, 0.25F}), strip, {0, 5.5F, -6.0F + 3.0F * i});
  }
  auto accent = std::make_shared<Material>("Emissive");
  accent->SetColor("_BaseColor", Color::FromHex("#FF4A1C"));
  accent->SetColor("_EmissionColor", Color{2.5F, 2.5F, 2.5F, 2.5F});
  Prop("Wall glow", Primitives::Box({14, 0.12F, 0.12F}), accent, {0, 0.2F, -7});

  // A bright car-like body in the middle: hull, cabin, wheels.
  auto paint = Surface("Standard", Color::FromHex("#E8E8EC"), 0.9F);
  paint->SetFloat("_Metallic", 0.4F);
  paint->SetFloat("_Power", 4);
  Prop("Hull", Primitives::Box({1.9F, 0.65F, 4.4F}), paint, {0, 0.7F, 0}, {0, 62, 0});
  auto glass = Surface("Glass", Color{0.03F, 0.04F, 0.06F, 0.9F}, 1);
  Prop("Cabin", Primitives::Box({1.55F, 0.55F, 2.0F}), glass, {0.27F, 1.3F, -0.14F}, {0, 62, 0});
  auto tyre = Surface("Standard", Color::FromHex("#111114"), 0.2F);
  const Quaternion yaw = Euler(0, 62, 0);
  for (const float x : {-0.95F, 0.95F}) {
    for (const float z : {-1.35F, 1.35F}) {
      // Wheel corners are written in the car's own axes and turned by the hull's yaw, which keeps
      // them under the body. The angle 62 is repeated for the hull, the cabin, this quaternion and
      // the wheels' own rotation, so change them together.
      const Vector3 p = yaw * Vector3(x, 0, z);
      Prop("Wheel", Primitives::Cylinder(0.36F, 0.3F, 18), tyre, {p.x, 0.36F, p.z}, {0, 62, 90});
    }
  }

  GameObject& cam = CreateGameObject("Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 2.4F, 8.5F});
  cam.transform().LookAt({0, 0.8F, 0});
  Camera& camera = cam.AddComponent<Camera>();
  camera.fieldOfView = 42;
}

void RenderHarness::Frames(int n) { testing_support::RunFrames(*_impl->app, n); }

Pixels RenderHarness::Read() {
  engine::PixelImage image = _impl->renderer->ReadPixels();
  // The braces fill Pixels in declaration order, and the byte buffer is moved instead of copied.
  return {image.width, image.height, std::move(image.rgba)};
}

bool RenderHarness::Capture(const std::filesystem::path& png) { return _impl->renderer->CaptureScreenshot(png); }

int RenderHarness::lastUiDrawCalls() const { return _impl->ui->lastDrawCalls(); }

}  // namespace ui_testing
