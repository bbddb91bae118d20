#pragma once
/// Where a model is: the centre of the bounds of every mesh renderer on it and below it.
#include "engine/math/math.h"

namespace engine {
class Transform;
}

namespace RendererBounds {
/// The centre of the model's renderer bounds (world); the model's own position when it draws nothing.
engine::Vector3 GetBoundsCenter(const engine::Transform& model);
/// Half the height of the renderer below `model` whose bounds reach deepest along z (a wheel's radius).
float GetWheelRadius(const engine::Transform& model, const engine::Transform* skip);
}  // namespace RendererBounds
