#pragma once
/// The garage's boosters screen: the four booster cards in a dock along the bottom, so the car stays in view, and
/// the count of boosters that can be taken as a badge on the top bar's boosters button.
#include "scenes/garage/garage_hooks.h"

namespace Scenes {

/// Builds the screen into the dock's area and asks for its opener, to put the badge on it.
void BuildBoostersScreen(GarageDock& dock);

}  // namespace Scenes
