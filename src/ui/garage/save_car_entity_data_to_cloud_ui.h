#pragma once
/// Stores the tuning of the car on show, when it is the player's selected car; for any other car nothing is stored.
#include "engine/scene/component.h"

namespace UserInterfaceInteraction {

class SaveCarEntityDataToCloud_UI : public engine::Component {
 public:
  void SaveCarEntityDataToCloud();
};

}  // namespace UserInterfaceInteraction
