/*
 * Starts the game headless twice on one data folder and checks that a camera preset set in the
 * first run is found in the second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scenes/game/game.h"
#include "support/test_app.h"
#include "vehicle_physics/camera_options.h"

namespace {

std::unique_ptr<Scenes::Game> StartGame(const std::filesystem::path& dataDir) {
  std::vector<std::string> args{"zarvo", "--data-dir", dataDir.string(), "--size", "640x360", "--set", "ads=none"};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until parsing is done.
  for (std::string& a : args) argv.push_back(a.data());
  Launch::ParseResult parsed = Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
  return std::make_unique<Scenes::Game>(*parsed.options, Scenes::Presentation::Headless);
}

TEST(GameWiring, TheChosenCameraPresetIsKeptOnTheDevice) {
  testing_support::TempDir dir;
  const char* key = CameraModesController::LatestSavedCameraOptionPositionKey;
  {
    // This game ends with the block, before the next one starts on the folder.
    auto game = StartGame(dir.path());
    EXPECT_EQ(CameraPreferenceStore::Current().getInt(key), 0);
    CameraPreferenceStore::Current().setInt(key, 2);
  }
  auto again = StartGame(dir.path());
  EXPECT_EQ(CameraPreferenceStore::Current().getInt(key), 2) << "a restart remembers the preset";
}

}  // namespace
