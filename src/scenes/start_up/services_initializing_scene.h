#pragma once
/// "ServicesInitializing": the start-up screen over the studio, with the stage runner and every start-up stage.
#include "engine/scene/scene.h"

namespace Scenes {

inline constexpr const char* kServicesInitializingScene = "ServicesInitializing";

void BuildServicesInitializing(engine::Scene& scene);

}  // namespace Scenes
