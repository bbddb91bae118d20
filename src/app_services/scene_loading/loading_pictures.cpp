/*
 * Keeps a table of textures by name in the engine's globals and puts one on an image, falling back
 * to a dark gradient when the name has none.
 */
#include "app_services/scene_loading/loading_pictures.h"

#include <map>

#include "app_services/scene_loading/loading_screen_appearance.h"
#include "engine/core/globals.h"
#include "engine/ui/image.h"

namespace SceneLoading {

namespace {
struct Pictures {
  std::map<std::string, std::uint32_t> textures;
};
}  // namespace

void LoadingPictures::Register(const std::string& name, std::uint32_t texture) {
  // Registering a name again replaces its texture.
  engine::Globals::Get<Pictures>().textures[name] = texture;
}

// Looks up without inserting, so unknown names do not grow the table.
std::uint32_t LoadingPictures::Find(const std::string& name) {
  const auto& textures = engine::Globals::Get<Pictures>().textures;
  auto it = textures.find(name);
  return it == textures.end() ? 0 : it->second;
}

void LoadingPictures::Show(engine::Image& image, const std::string& name, const ColorGradient& gradient) {
  image.texture = Find(name);
  if (image.texture != 0) {
    // Both fields are reset because the image may still carry the wash from an earlier call.
    image.color = {1, 1, 1, 1};
    image.gradient.enabled = false;
    return;
  }
  // No picture: a deep wash of the look's colours, darkest at the bottom where the texts sit.
  auto shade = [](const engine::Color& c, float k) { return engine::Color{c.r * k, c.g * k, c.b * k, 1}; };
  image.color = {1, 1, 1, 1};
  image.gradient = {true, shade(gradient.from, 0.32F), shade(gradient.to, 0.06F), true};
}

}  // namespace SceneLoading
