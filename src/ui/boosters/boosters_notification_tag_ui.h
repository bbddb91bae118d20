#pragma once
/// The badge on the boosters button: how many of the four boosters can be taken now, counted each time it shows.
#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace UserInterfaceInteraction::BoostersScreen {

class BoostersNotificationTag_UI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> notificationTagGO;  // shown while at least one booster can be taken
  engine::Ref<engine::Text> availableBoosterQuantityText;

  /// The boosters of the four that are not active.
  static int AvailableBoosterQuantity();

 protected:
  void OnEnable() override;
};

}  // namespace UserInterfaceInteraction::BoostersScreen
