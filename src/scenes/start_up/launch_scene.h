#pragma once
/// The launch scene: the studio behind the first-run form, the ad-consent step, the gate that moves on to
/// "ServicesInitializing", and the country check.
#include "engine/scene/scene.h"

namespace Scenes {

void BuildLaunch(engine::Scene& scene);

}  // namespace Scenes
