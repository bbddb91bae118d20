/*
 * Installs the car and ride implementations online play calls, then fills the two hooks through
 * which the ride launcher starts an online ride and learns that its loading may end.
 */
#include "scenes/online/online_game_wiring.h"

#include <any>
#include <memory>

#include "online/session/rode_zuzov_ride_launcher.h"
#include "rides/launcher/ride_launcher.h"
#include "scenes/online/online_cars.h"
#include "scenes/online/online_rides.h"

namespace Scenes::Online {

void WireOnlineGame() {
  Multiplayer::OnlineGame::SetCars(std::make_unique<OnlineCars>());
  Multiplayer::OnlineGame::SetRides(std::make_unique<OnlineRides>());
  Gameplay::RideModes::RideLauncher::OnlineRideStart& start = Gameplay::RideModes::RideLauncher::OnlineStart();
  start.initialize = [](std::any& arguments) {
    // The pointer form of any_cast gives null for another type, so foreign arguments are skipped
    // without an exception.
    if (auto* args = std::any_cast<engine::net::StartGameArgs>(&arguments)) {
      Multiplayer::RodeZuzovRideLauncher::Initialize(*args);
    }
  };
  start.isInitialized = &OnlineRides::RideReady;
}

}  // namespace Scenes::Online
