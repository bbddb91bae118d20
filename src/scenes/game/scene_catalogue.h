#pragma once
/// Every scene of the game by name, registered with the application's scene manager.
#include "engine/scene/application.h"

namespace Scenes {

/// The scene the game opens with.
inline constexpr const char* kFirstScene = "Launch";

void RegisterScenes(engine::Application& app);

}  // namespace Scenes
