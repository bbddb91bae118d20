/*
 * Keeps the two interfaces that online play calls in one record in engine::Globals; the setters
 * take ownership and the getters lend references.
 */
#include "online/players/online_game.h"

#include <stdexcept>

#include "engine/core/globals.h"

namespace Multiplayer {

namespace {

struct Wiring {
  std::unique_ptr<IOnlineCars> cars;
  std::unique_ptr<IOnlineRides> rides;
};

}  // namespace

// Replacing the instancer destroys the previous one, so a reference obtained from Cars() must not
// be kept across this call.
void OnlineGame::SetCars(std::unique_ptr<IOnlineCars> cars) { engine::Globals::Get<Wiring>().cars = std::move(cars); }

void OnlineGame::SetRides(std::unique_ptr<IOnlineRides> rides) {
  engine::Globals::Get<Wiring>().rides = std::move(rides);
}

IOnlineCars& OnlineGame::Cars() {
  Wiring& wiring = engine::Globals::Get<Wiring>();
  if (!wiring.cars) throw std::logic_error("online play has no car instancer wired");
  return *wiring.cars;
}

IOnlineRides& OnlineGame::Rides() {
  Wiring& wiring = engine::Globals::Get<Wiring>();
  if (!wiring.rides) throw std::logic_error("online play has no ride launcher wired");
  return *wiring.rides;
}

}  // namespace Multiplayer
