#pragma once
/// The screens of online free drift, built from the widget kit: the session browser docked in the garage with the
/// ad gate on the garage's ONLINE button, the room card and player row templates, and the players list of the
/// free-drift gameplay screen.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace Scenes {
struct GarageDock;
}

namespace Scenes::Online {

/// Registers the networked player, the room card and the player row. Once per run, before any of them is made.
void RegisterOnlineTemplates();

/// The session browser docked in the garage: entering it joins the lobby, back leaves it and shuts the runner down.
/// The garage's ONLINE button that opens it gets the ad gate, with the panel that offers the ad just above it.
void BuildOnlineSessions(Scenes::GarageDock& dock);

/// The in-session players list, switched off until the session lifecycle shows it: a column of rows at the left
/// edge under the pause and camera buttons.
engine::GameObject& BuildPlayersList(engine::Transform& parent);

}  // namespace Scenes::Online
