#pragma once
/// The part of `dump` that reads the game's own state: the wallet, the cars on the road and the ride launch.
#include <nlohmann/json.hpp>

namespace play {

/// Adds "credits", "cars" and "launch" (the ride launcher's target and the offer's boosters) to the dump.
void AddGameState(nlohmann::json& dump);

}  // namespace play
