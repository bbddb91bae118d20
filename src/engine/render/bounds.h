#pragma once
// Bounds are shared with the physics: one type for meshes, renderers and colliders.
#include "engine/math/bounds.h"
