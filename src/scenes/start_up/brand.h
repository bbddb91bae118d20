#pragma once
/// The game's name as the start-up screens show it: the word in heavy capitals over a short accent bar.
#include "engine/math/math.h"
#include "engine/scene/transform.h"

namespace Scenes {

/// Adds the name to `parent`, its top centre `offset` reference px (y down) from the parent's top centre.
void BuildBrand(engine::Transform& parent, engine::Vector2 offset);

}  // namespace Scenes
