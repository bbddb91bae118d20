// Each place at 1280x720 offscreen, seen from behind a car's start pose: the time to build it (frames of the loading
// screen and the build itself) and the median time of an uncapped frame at the default and the lowest quality.
// Usage: zarvo-bench-places [SCENE] (one place only, for profiling).
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/host_module.h"
#include "engine/render/camera.h"
#include "engine/render/quality_settings.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "scenes/locations/location_description.h"
#include "scenes/locations/places.h"

namespace {

using Clock = std::chrono::steady_clock;
double Ms(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

constexpr int kWidth = 1280, kHeight = 720, kWarmUp = 10, kFrames = 60;

/// The longest single frame while the place loads (the loading screen must keep moving) and the whole load.
struct Load {
  double longestFrame = 0;
  double total = 0;
};

Load LoadPlace(engine::Application& app, const char* scene) {
  Load load;
  const auto start = Clock::now();
  auto operation = app.scenes().LoadSceneAsync(scene);
  while (operation && !operation->isDone()) {
    const auto frame = Clock::now();
    app.RunFrame(1.0 / 60.0);
    load.longestFrame = std::max(load.longestFrame, Ms(frame));
  }
  load.total = Ms(start);
  return load;
}

/// A camera of our own behind and above the start pose, the others off, as the chase camera would see it.
void LookFromTheStart(const char* scene) {
  for (engine::Camera* camera : engine::FindObjectsOfType<engine::Camera>()) camera->SetEnabled(false);
  const Scenes::Locations::SpawnPose pose = Scenes::Locations::Describe(scene).Spawn("DriftRideMode");
  const engine::Vector3 forward = pose.rotation() * engine::Vector3{0, 0, 1};
  engine::GameObject& eye = engine::CreateGameObject("Bench camera");
  eye.SetTag("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = 60;
  camera.farClipPlane = 1500;
  const engine::Vector3 at = pose.position - forward * 6.0F + engine::Vector3{0, 2.2F, 0};
  eye.transform().SetPosition(at);
  eye.transform().SetRotation(engine::LookRotation(pose.position + forward * 20.0F - at));
}

double MedianFrame(engine::Application& app) {
  std::vector<double> ms;
  for (int i = 0; i < kWarmUp + kFrames; ++i) {
    const auto start = Clock::now();
    app.RunFrame(1.0 / 60.0);
    glFinish();
    if (i >= kWarmUp) ms.push_back(Ms(start));
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // One place by its scene name, or all of them.
  const std::string only = argc > 1 ? argv[1] : "";
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  try {
    engine::Host host(engine::HostOptions{"bench", kWidth, kHeight});
    engine::ApplicationOptions options;
    options.contentDir = ZARVO_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "zarvo-bench-places";
    options.simulatedWallClock = true;
    engine::Application app(options);
    auto& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
    app.AddModule<engine::HostModule>(host, nullptr, &renderer);
    Scenes::Locations::RegisterPlaces(app.scenes());

    const int defaultLevel = engine::QualitySettings::GetQualityLevel();
    double slowestDefault = 0, slowestLow = 0, longestLoad = 0, longestLoadFrame = 0;
    for (const char* scene : Scenes::Locations::kPlaceScenes) {
      if (!only.empty() && only != scene) continue;
      const Load load = LoadPlace(app, scene);
      LookFromTheStart(scene);
      engine::QualitySettings::SetQualityLevel(defaultLevel);
      const double atDefault = MedianFrame(app);
      const int triangles = renderer.stats().triangles;
      engine::QualitySettings::SetQualityLevel(0);
      const double atLow = MedianFrame(app);
      std::printf(
          "load_ms.%s %.1f\nload_frame_ms.%s %.1f\nframe_ms.default.%s %.2f\nframe_ms.low.%s %.2f\n"
          "triangles.%s %d\n",
          scene, load.total, scene, load.longestFrame, scene, atDefault, scene, atLow, scene, triangles);
      slowestDefault = std::max(slowestDefault, atDefault);
      slowestLow = std::max(slowestLow, atLow);
      longestLoad = std::max(longestLoad, load.total);
      longestLoadFrame = std::max(longestLoadFrame, load.longestFrame);
    }
    engine::QualitySettings::SetQualityLevel(defaultLevel);
    std::printf("frame_ms.default %.2f\nframe_ms.low %.2f\nload_ms.max %.1f\nload_frame_ms.max %.1f\n", slowestDefault,
                slowestLow, longestLoad, longestLoadFrame);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvo-bench-places: %s\n", e.what());
    return 1;
  }
  return 0;
}
