#pragma once
/// The part of `dump` that reads the game's own state: the wallet and the cars on the road.
#include <nlohmann/json.hpp>

namespace play {

/// Adds "credits" and "cars" to the dump.
void AddGameState(nlohmann::json& dump);

}  // namespace play
