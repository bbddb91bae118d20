#pragma once
/// Marks the object that stands for the chosen control type; it does nothing by itself.
#include "engine/scene/component.h"

namespace Car::Management {

class ControlTypeAutoSetup : public engine::Component {};

}  // namespace Car::Management
