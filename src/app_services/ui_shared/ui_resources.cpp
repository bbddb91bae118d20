/*
 * Loads the template names on first use and keeps their address in a slot held by engine::Globals,
 * so later calls skip the load.
 */
#include "app_services/ui_shared/ui_resources.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"

namespace UIShared {

namespace {
struct ResourcesSlot {
  const UIResources* _uiResources = nullptr;
};
}  // namespace

const UIResources& UIResources::Instance() {
  ResourcesSlot& slot = engine::Globals::Get<ResourcesSlot>();
  if (!slot._uiResources) slot._uiResources = &engine::Assets::Load<UIResources>(kResourcePath);
  return *slot._uiResources;
}

}  // namespace UIShared
