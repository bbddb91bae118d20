// Time to draw one frame of the test scene at 1280x720 offscreen, at the default quality level.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/host/host.h"
#include "engine/host/host_module.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"
#include "test_scene.h"

// Draws a single fixed scene through one application and prints its median frame time and triangle
// count. The renderer is added before the host module because that module is given its address,
// and the scene is built once both are in place. All 140 frames run unpaced with a fixed 1/60 s
// step.
int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  constexpr int kWidth = 1280, kHeight = 720, kWarmUp = 20, kFrames = 120;
  try {
    engine::Host host(engine::HostOptions{"bench", kWidth, kHeight});
    engine::ApplicationOptions options;
    options.contentDir = ZARVO_CONTENT_DIR;
    options.dataDir = std::filesystem::temp_directory_path() / "zarvo-bench-frame";
    options.simulatedWallClock = true;
    engine::Application app(options);
    auto& renderer = app.AddModule<engine::Renderer>(kWidth, kHeight);
    app.AddModule<engine::HostModule>(host, nullptr, &renderer);
    render_test::BuildTestScene();

    std::vector<double> ms;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      app.RunFrame(1.0 / 60.0);
      // Blocks until the queued GL work is done, so the sample covers drawing and not just issuing
      // commands.
      glFinish();
      const double elapsed =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      // Frames 0 to 19 are run but not recorded, which leaves 120 samples.
      if (i >= kWarmUp) ms.push_back(elapsed);
    }
    std::sort(ms.begin(), ms.end());
    // Index 60 of the 120 sorted samples, the upper of the two middle ones.
    std::printf("frame_ms.test_scene %.2f\n", ms[ms.size() / 2]);
    std::printf("triangles.test_scene %d\n", renderer.stats().triangles);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvo-bench-frame: %s\n", e.what());
    return 1;
  }
  return 0;
}
