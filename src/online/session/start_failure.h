#pragma once
/// What the player is told when the online server turns a lobby visit or a ride away.
#include <string>

#include "engine/net/protocol.h"

namespace Multiplayer {

/// The alert's text for a failed start, by its reason.
std::string StartFailureText(engine::net::ShutdownReason reason);
/// Whether the lobby visit itself should say why it failed: only when the server refused this player for a limit,
/// which an empty list would hide.
bool IsRefusalForALimit(engine::net::ShutdownReason reason);

}  // namespace Multiplayer
