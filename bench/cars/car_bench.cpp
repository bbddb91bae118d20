// Time to draw one frame of the garage studio with one car on the turntable at 1280x720 offscreen, at the default
// quality level: the first picture a player sees, for each car.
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
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "scenes/cars/car_look.h"
#include "scenes/studio/studio.h"
#include "vehicle_physics/car_rig.h"

namespace {

// Sets up one offscreen host, then for each car id a new application with a studio and that car in
// it, and prints two figures named after the id. The timing helper runs that application's frames
// back to back with a fixed 1/60 s step, so game time advances equally however long a frame takes.
double MedianFrameMs(engine::Application& app) {
  constexpr int kWarmUp = 20, kFrames = 90;
  std::vector<double> ms;
  for (int i = 0; i < kWarmUp + kFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    app.RunFrame(1.0 / 60.0);
    // Waits until GL has finished the frame's commands; without it the clock could stop while
    // drawing is still queued.
    glFinish();
    const double elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (i >= kWarmUp) ms.push_back(elapsed);
  }
  std::sort(ms.begin(), ms.end());
  // With 90 samples this is index 45, the 46th smallest, so a few slow frames barely move the
  // figure.
  return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // The last argument 0 keeps a value already set in the environment, so another driver can be
  // chosen from outside.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  constexpr int kWidth = 1280, kHeight = 720;
  std::vector<std::string> cars = {"pipit", "bruiser", "vyrex"};
  // Ids given as arguments replace the default list rather than add to it.
  if (argc > 1) cars.assign(argv + 1, argv + argc);
  try {
    engine::Host host(engine::HostOptions{"bench", kWidth, kHeight});
    for (const std::string& id : cars) {
      engine::ApplicationOptions options;
      options.contentDir = ZARVO_CONTENT_DIR;
      options.dataDir = std::filesystem::temp_directory_path() / "zarvo-bench-cars";
      options.simulatedWallClock = true;
      engine::Application app(options);
      auto& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
      app.AddModule<engine::HostModule>(host, nullptr, &renderer);
      CarLook::RegisterMeshes();
      const engine::Vector3 stage = Scenes::BuildStudio(app.scenes().activeScene());

      CarRigOptions rig = CarLook::RigOptions(id);
      rig.withEngineSound = false;
      engine::GameObject& car = engine::CreateGameObject(id);
      // Stays inactive until both the rig and the look are on.
      car.SetActive(false);
      car.transform().SetPosition(stage + engine::Vector3{0, rig.comHeight, 0});
      CarRig::Build(car, rig);
      CarLook::Apply(car, id);
      car.SetActive(true);

      std::printf("frame_ms.garage_%s %.2f\n", id.c_str(), MedianFrameMs(app));
      std::printf("triangles.garage_%s %d\n", id.c_str(), renderer.stats().triangles);
    }
  } catch (const std::exception& e) {
    // An exception ends the whole run, so the cars after the failing one are not measured.
    std::fprintf(stderr, "zarvo-bench-cars: %s\n", e.what());
    return 1;
  }
  return 0;
}
