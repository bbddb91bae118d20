#pragma once
// The whole game started headless on a data folder by a player who has filled in the form already, run into the
// garage, with the headless player's commands (taps, presses, keys) to drive the ride screens the way a finger
// and a keyboard do. Rides are launched through the ride launcher, as the garage's launch screens do.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "play/player.h"
#include "scenes/game/game.h"

class VehiclePhysics;

namespace ride_testing {

class RideGame {
 public:
  explicit RideGame(const std::filesystem::path& dataDir, const std::string& size = "1280x720");
  ~RideGame();

  /// Runs one command of the headless player and returns its answer.
  std::string Do(const std::string& line);
  bool RunUntil(const std::function<bool()>& done, double seconds);
  void Seconds(double seconds);

  /// Launches a ride on a location of the catalogue ("harbour", ...) or the test-drive location; true once its
  /// screen is up and the loading screen has gone.
  bool LaunchDrift(const std::string& location);
  bool LaunchRacing(const std::string& location);
  bool LaunchTestDrive();

  std::string Scene() const;
  static int Credits();
  static VehiclePhysics* Car();
  /// Writes a picture of the screen to $ZARVO_RIDE_SHOTS/name.png when that folder is given.
  void MaybeShoot(const std::string& name);

  std::unique_ptr<Scenes::Game> game;
  std::unique_ptr<play::Player> player;

 private:
  bool WaitForRide();
};

}  // namespace ride_testing
