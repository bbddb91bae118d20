/*
 * Fills the launch scene with the shared studio, then adds the country check and the first-scene
 * gate.
 */
#include "scenes/start_up/launch_scene.h"

#include "app_services/launching/country_check.h"
#include "app_services/launching/first_scene_gate.h"
#include "scenes/studio/studio.h"

namespace Scenes {

void BuildLaunch(engine::Scene& scene) {
  BuildStudio(scene);
  scene.CreateGameObject("CountryCheck").AddComponent<Launching::CountryCheck>();
  Launching::BuildFirstSceneGate();
}

}  // namespace Scenes
