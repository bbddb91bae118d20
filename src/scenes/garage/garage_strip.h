#pragma once
/// A row of cards that a finger drags sideways, for the garage's bottom docks.
#include <string>

#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace Scenes::GarageLayout {

/// A horizontal strip stretched over `parent`, inset by `inset` reference px (left, top, right, bottom); cards go
/// under the returned content element.
engine::Transform& MakeCardStrip(engine::Transform& parent, const std::string& name, engine::Vector4 inset,
                                 float spacing = 16);

}  // namespace Scenes::GarageLayout
