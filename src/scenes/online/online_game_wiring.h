#pragma once
/// Connects online play to the game it sits above: the car instancer places and builds its cars, the ride
/// launcher loads its locations and opens the free-drift gameplay screen, and the launcher's online hand-over
/// reaches the online ride's start. Called once when the game starts.

namespace Scenes::Online {

void WireOnlineGame();

}  // namespace Scenes::Online
