#pragma once
/// Starts the garage: the kept driven car back onto the stage when it is the selected car, else the selected car
/// spawned anew.
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Car::Management {

class LobbyCarEntityInstancing;

class LobbyStartProcessor : public engine::Component {
 public:
  engine::Ref<LobbyCarEntityInstancing> lobbyCarEntityInstancing;

 protected:
  void Start() override;
};

}  // namespace Car::Management
