#pragma once
/// A fresh application on a temporary data folder, for tests. Ending it clears all process-wide state.
#include <filesystem>
#include <memory>

#include "engine/scene/application.h"

namespace testing_support {

/// A data folder that is removed when the test ends.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return _path; }

 private:
  std::filesystem::path _path;
};

engine::ApplicationOptions TestOptions(const std::filesystem::path& dataDir);

/// Runs `frames` frames of 1/60 s each.
void RunFrames(engine::Application& app, int frames, double dt = 1.0 / 60.0);
/// Runs frames until `seconds` of real time have passed.
void RunSeconds(engine::Application& app, double seconds, double dt = 1.0 / 60.0);

}  // namespace testing_support
