#pragma once
/// Helpers for tests of the game's services: an application configured from the repository's key file, and frames
/// run until something that another thread delivers has arrived.
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/assets/config.h"
#include "support/test_app.h"

namespace testing_support {

/// TestOptions with the configuration of the key file, then `overrides`.
inline engine::ApplicationOptions ConfiguredOptions(const std::filesystem::path& dataDir,
                                                    const std::map<std::string, std::string>& overrides = {}) {
  engine::ApplicationOptions o = TestOptions(dataDir);
  std::ifstream in(o.contentDir / "config/keys.json");
  o.config = engine::Config::FromSchema(nlohmann::json::parse(in));
  for (const auto& [key, value] : overrides) o.config.Set(key, value);
  return o;
}

/// Runs frames of `dt` until `done` holds or `realSeconds` of wall time have gone; true when it held.
inline bool RunUntil(engine::Application& app, const std::function<bool()>& done, double realSeconds = 5,
                     double dt = 1.0 / 60.0) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (done()) return true;
    app.RunFrame(dt);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

}  // namespace testing_support
