#pragma once
/// Clips everything below it to its rectangle, for drawing and for fingers alike (a scroll view's viewport).
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {};

}  // namespace engine
