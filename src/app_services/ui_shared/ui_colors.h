#pragma once
/// The fixed colour palette of the menus: selected and unselected items, light and dark texts, translucent images.
#include "engine/math/math.h"

namespace UIShared {

struct UIColors {
  static constexpr engine::Color quietWhite{0.93F, 0.93F, 0.93F, 1};
  static constexpr engine::Color quietBlack{0.1F, 0.1F, 0.1F, 1};
  static constexpr engine::Color whiteTransparentImage{1, 1, 1, 0.698F};
  static constexpr engine::Color blackTransparentImage{0, 0, 0, 0.698F};
  static constexpr engine::Color whiteText{0.93F, 0.93F, 0.93F, 1};
  static constexpr engine::Color blackText{0.1F, 0.1F, 0.1F, 1};
};

}  // namespace UIShared
