#pragma once
/// Puts the player's selected car back on the garage stage when another car is on show.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Car::Management {
class LobbyCarEntityInstancing;
}

namespace UserInterfaceInteraction {

class ChangeToSelectedCarEntity_UI : public engine::Component {
 public:
  engine::Ref<Car::Management::LobbyCarEntityInstancing> lobbyCarEntityInstancing;

  void ChangeToSelectedCarEntity();
};

}  // namespace UserInterfaceInteraction
