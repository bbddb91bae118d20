/*
 * Gives tests a data folder of their own, repeatable options (fixed seed, simulated clock) and a
 * loop that steps an application by a chosen dt.
 */
#include "support/test_app.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <string>

namespace testing_support {

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, and the counter keeps the folders within
  // one process apart.
  _path = std::filesystem::temp_directory_path() /
          ("zarvo-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(_path);
  std::filesystem::create_directories(_path);
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal instead of throwing out of a destructor.
  std::filesystem::remove_all(_path, ec);
}

engine::ApplicationOptions TestOptions(const std::filesystem::path& dataDir) {
  engine::ApplicationOptions o;
  o.dataDir = dataDir;
  o.contentDir = ZARVO_CONTENT_DIR;
  o.seed = 12345;
  o.simulatedWallClock = true;
  o.simulatedUtcTicks = engine::WallClock::kUnixEpochTicks + 1'800'000'000LL * engine::WallClock::kTicksPerSecond;
  // The game's own configuration defaults, so that services read their keys as they do in a real run.
  std::ifstream keys(std::filesystem::path(ZARVO_CONTENT_DIR) / "config" / "keys.json");
  if (keys) o.config = engine::Config::FromSchema(nlohmann::json::parse(keys));
  return o;
}

void RunFrames(engine::Application& app, int frames, double dt) {
  for (int i = 0; i < frames; ++i) app.RunFrame(dt);
}

void RunSeconds(engine::Application& app, double seconds, double dt) {
  // Adding a half rounds to the nearest count: 0.05 s at 1/60 s gives 3.5, cut to 3.
  const int frames = static_cast<int>(seconds / dt + 0.5);
  RunFrames(app, frames, dt);
}

}  // namespace testing_support
