#pragma once
/// "Garage": the studio with the turntable, and the top bar with the balance and the settings button.
#include "engine/scene/scene.h"

namespace Scenes {

inline constexpr const char* kGarageScene = "Garage";

void BuildGarage(engine::Scene& scene);

}  // namespace Scenes
