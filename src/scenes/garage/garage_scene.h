#pragma once
/// "Garage": the car on the studio's turntable fills the middle. The top bar holds the balance, free credits,
/// boosters, social and settings; the left shows the car's name and figures; the bottom bar opens the car list,
/// upgrades, tuning, wheels, paint and photo; PLAY and ONLINE sit at the bottom right.
#include "engine/scene/scene.h"

namespace Scenes {

inline constexpr const char* kGarageScene = "Garage";

void BuildGarage(engine::Scene& scene);
/// The card templates the garage's lists are filled from (car buttons, wheel cards).
void RegisterGarageTemplates();

}  // namespace Scenes
