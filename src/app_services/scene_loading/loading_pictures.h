#pragma once
/// The pictures that loading screens name: textures registered under a name (location previews rendered by the
/// scenes that own them). A name without a picture shows the look's own gradient.
#include <cstdint>
#include <string>

#include "engine/math/math.h"

namespace engine {
class Image;
}  // namespace engine

namespace SceneLoading {

struct ColorGradient;

class LoadingPictures {
 public:
  static void Register(const std::string& name, std::uint32_t texture);
  /// The texture of that name, or 0.
  static std::uint32_t Find(const std::string& name);
  /// Shows the named picture on `image`, or a dark wash of the gradient's colours when there is none.
  static void Show(engine::Image& image, const std::string& name, const ColorGradient& gradient);
};

}  // namespace SceneLoading
