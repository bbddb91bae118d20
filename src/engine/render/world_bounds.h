#pragma once
/// Boxes in a mesh's own axes carried into world axes.
#include "engine/math/bounds.h"

namespace engine {

/// The world box around `local` moved by `localToWorld` (rotation and scale grow it to stay axis-aligned).
Bounds WorldBounds(const Bounds& local, const Matrix4& localToWorld);

}  // namespace engine
