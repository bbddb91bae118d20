/*
 * Picks the background name for a loading screen: empty without candidates, the first in fixed
 * mode, otherwise a new draw on each call.
 */
#include "app_services/scene_loading/loading_screen_appearance.h"

#include "engine/scene/application.h"

namespace SceneLoading {

std::string LoadingScreenAppearance::BackgroundSprite() const {
  if (backgroundSprites.empty()) return {};
  if (!useRandom) return backgroundSprites.front();
  const int index = engine::Application::Current().random().Range(0, static_cast<int>(backgroundSprites.size()));
  return backgroundSprites[static_cast<std::size_t>(index)];
}

}  // namespace SceneLoading
