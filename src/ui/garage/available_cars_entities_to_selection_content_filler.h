#pragma once
/// The garage's car list: one button per catalogue car, in catalogue order, built once when the list starts. A tap
/// puts that car on the stage unless it is there already.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Car::Management {
class CarEntity;
class LobbyCarEntityInstancing;
}  // namespace Car::Management

namespace UserInterfaceInteraction {

class AvailableCarsEntitiesToSelectionContentFiller : public engine::Component {
 public:
  engine::Ref<engine::GameObject> contentHolderTransform;
  engine::Ref<Car::Management::LobbyCarEntityInstancing> lobbyCarEntityInstancing;

 protected:
  void Start() override;

 private:
  void OnCarButtonClicked(const Car::Management::CarEntity& car);
};

}  // namespace UserInterfaceInteraction
