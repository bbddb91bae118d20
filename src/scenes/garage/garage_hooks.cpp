/*
 * Keeps one builder per garage screen in a map held by the engine's globals; registering a screen
 * again replaces its builder.
 */
#include "scenes/garage/garage_hooks.h"

#include <map>

#include "engine/core/globals.h"

namespace Scenes {

namespace {
struct GarageScreenBuilders {
  std::map<GarageScreen, GarageScreenBuilder> builders;
};
}  // namespace

void RegisterGarageScreen(GarageScreen screen, GarageScreenBuilder builder) {
  engine::Globals::Get<GarageScreenBuilders>().builders[screen] = std::move(builder);
}

const GarageScreenBuilder* FindGarageScreen(GarageScreen screen) {
  const auto& builders = engine::Globals::Get<GarageScreenBuilders>().builders;
  const auto found = builders.find(screen);
  // An empty function counts as unregistered, so a returned builder can be called.
  return found != builders.end() && found->second ? &found->second : nullptr;
}

}  // namespace Scenes
