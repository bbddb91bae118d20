#pragma once
/// Online play's rides in the real game: locations come from the location catalogue and load through the ride
/// launcher; the session runs on the single-player drift screen with the players list added to it.
#include "online/players/online_game.h"

namespace Scenes::Online {

class OnlineRides : public Multiplayer::IOnlineRides {
 public:
  std::string TargetMultiplayerLocationId() override;
  void LaunchRide(const std::string& locationId, engine::net::StartGameArgs args) override;
  void StartFreeDriftSession(Multiplayer::OnlineRideStart start) override;
  /// A ride whose session never started: its loading screen is let go, then the garage loads behind its own.
  void ReturnToGarage() override;

  /// What the ride launcher's online loading screen waits for: the local player, or a ride given up.
  static bool RideReady();
};

}  // namespace Scenes::Online
