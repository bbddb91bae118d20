#pragma once
/// The garage's car: the components that bring the driven car back onto the turntable or spawn the selected car
/// there when the garage starts, and the input manager the rides need.
#include "engine/math/math.h"

namespace engine {
class CanvasGroup;
}

namespace Scenes {

/// Adds the garage's car placement; `stage` is the turntable's top centre, `blockable` the garage controls that
/// wait while a car settles (may be none).
void PlaceGarageCar(engine::Vector3 stage, engine::CanvasGroup* blockable);

}  // namespace Scenes
