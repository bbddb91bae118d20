#pragma once
/// Three aiming anchors of the garage scene (the whole body, the front-left wheel, the rear-left wheel) placed on the
/// car on show, so that camera views can aim at a car of any size. The anchors are placed when the car changes and
/// when a view is set; they do not follow the car in between.
#include "cars/configuring/on_visible_car_changed_behaviour.h"
#include "engine/core/object.h"
#include "engine/scene/game_object.h"

namespace UserInterfaceInteraction {

class CarPartsViewPosition : public Car::Management::OnVisibleCarChangedBehaviour {
 public:
  /// The registered instance, else the first one found in the scene (others destroyed), else a new one.
  static CarPartsViewPosition& Instance();

  // Objects of the garage scene that views aim at.
  engine::Ref<engine::GameObject> fullBodyViewCopy;
  engine::Ref<engine::GameObject> frontLeftWheelViewCopy;
  engine::Ref<engine::GameObject> rearLeftWheelViewCopy;
  // The car's own objects: its body, front-left and rear-left wheel.
  engine::Ref<engine::GameObject> fullBodyView;
  engine::Ref<engine::GameObject> frontLeftWheelView;
  engine::Ref<engine::GameObject> rearLeftWheelView;

  engine::GameObject* GetFullBodyView() const { return fullBodyView.get(); }
  engine::GameObject* GetFrontLeftWheelView() const { return frontLeftWheelView.get(); }
  engine::GameObject* GetRearLeftWheelView() const { return rearLeftWheelView.get(); }
  engine::GameObject* GetFullBodyViewCopy() const { return fullBodyViewCopy.get(); }
  engine::GameObject* GetFrontLeftWheelViewCopy() const { return frontLeftWheelViewCopy.get(); }
  engine::GameObject* GetRearLeftWheelViewCopy() const { return rearLeftWheelViewCopy.get(); }

  /// Places the anchors on the current driven car.
  void RefreshTargetCarEntity();
  void OnCarChanged(Car::Management::CarEntityReader* reader) override;

 protected:
  void Awake() override;
};

}  // namespace UserInterfaceInteraction
