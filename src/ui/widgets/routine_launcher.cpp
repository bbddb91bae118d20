#include "ui/widgets/routine_launcher.h"

#include "engine/scene/single_instance.h"

namespace Widgets {

RoutineLauncher& RoutineLauncher::Instance() {
  return engine::Instance<RoutineLauncher>(
      []() -> RoutineLauncher& { return engine::CreateGameObject("RoutineLauncher").AddComponent<RoutineLauncher>(); });
}

void RoutineLauncher::Awake() {
  engine::DontDestroyOnLoad(gameObject());
  // A second host made by hand does not take over: Instance() keeps the first and removes the rest.
  auto& slot = engine::Globals::Get<engine::InstanceSlot<RoutineLauncher>>();
  if (!slot.instance || slot.instance->destroyed()) slot.instance = this;
}

void RoutineLauncher::LaunchRoutine(engine::Routine routine) { StartRoutine(std::move(routine)); }

}  // namespace Widgets
