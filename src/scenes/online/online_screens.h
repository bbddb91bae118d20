#pragma once
/// The screens of online free drift, built from the widget kit: the garage's ONLINE button with its ad gate and
/// the session browser behind it, the room card and player row templates, and the players list of the free-drift
/// gameplay screen.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace Scenes::Online {

/// Registers the networked player, the room card and the player row. Once per run, before any of them is made.
void RegisterOnlineTemplates();

/// The ONLINE button ("online") under `parent`, gated by MultiplayerAccessResolver, with the panel that offers the
/// ad beside it and the session browser it opens (on a canvas of its own above the garage). Position the button
/// through its RectTransform; the gate panel sits just above it.
engine::Button& BuildOnlineButton(engine::Transform& parent);

/// The in-session players list, switched off until the session lifecycle shows it: a column of rows at the left
/// edge under the pause and camera buttons.
engine::GameObject& BuildPlayersList(engine::Transform& parent);

}  // namespace Scenes::Online
