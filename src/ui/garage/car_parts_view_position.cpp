/*
 * Keeps one registered component that records the driven car's body and two wheel objects and
 * moves matching scene anchors onto them. Awake or Instance fills the shared slot, and later
 * Instance calls return from it. A car change, a refresh or a camera view that asks for it ends in
 * OnCarChanged, which does the placing.
 */
#include "ui/garage/car_parts_view_position.h"

#include "app_services/profile/local_user_runtime_profile.h"
#include "cars/configuring/car_entity_reader.h"
#include "engine/core/globals.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/vehicle_physics.h"

namespace UserInterfaceInteraction {

namespace {

// The slot type under which the global store keeps the current instance.
struct RegisteredCarPartsViewPosition {
  engine::Ref<CarPartsViewPosition> instance;
};

/// Moves the anchor to the car part's world position; its rotation stays as authored.
void PlaceCopy(const engine::Ref<engine::GameObject>& copy, const engine::Ref<engine::GameObject>& carPart) {
  if (copy && carPart) copy->transform().SetPosition(carPart->transform().position());
}

engine::GameObject* ObjectOf(engine::Transform* transform) { return transform ? &transform->gameObject() : nullptr; }

}  // namespace

CarPartsViewPosition& CarPartsViewPosition::Instance() {
  auto& slot = engine::Globals::Get<RegisteredCarPartsViewPosition>();
  // A reference left over from a destroyed component is not reused; the search below then replaces
  // it.
  if (CarPartsViewPosition* registered = slot.instance.get(); registered && !registered->destroyed()) {
    return *registered;
  }
  CarPartsViewPosition* chosen = nullptr;
  for (CarPartsViewPosition* found : engine::FindObjectsOfType<CarPartsViewPosition>(true)) {
    if (!chosen) {
      chosen = found;
    } else {
      // Removes the whole game object of a duplicate, with whatever else is attached to it, and
      // not just the component.
      engine::Destroy(found->gameObject());
    }
  }
  if (!chosen) chosen = &engine::CreateGameObject("CarPartsViewPosition").AddComponent<CarPartsViewPosition>();
  slot.instance = chosen;
  return *chosen;
}

// The last component to wake takes the slot, whatever it held before.
void CarPartsViewPosition::Awake() { engine::Globals::Get<RegisteredCarPartsViewPosition>().instance = this; }

void CarPartsViewPosition::RefreshTargetCarEntity() { OnCarChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar()); }

void CarPartsViewPosition::OnCarChanged(Car::Management::CarEntityReader* reader) {
  OnVisibleCarChangedBehaviour::OnCarChanged(reader);
  // The base class is told of a missing car as well, but the recorded objects and the anchors stay
  // as they were.
  if (!reader) return;
  VehiclePhysics& physics = reader->CarPhysics();
  fullBodyView = &physics.gameObject();
  // A wheel without a transform is recorded as null, and PlaceCopy then leaves its anchor in
  // place.
  frontLeftWheelView = ObjectOf(physics.FrontLeftWheelTransform.get());
  rearLeftWheelView = ObjectOf(physics.RearLeftWheelTransform.get());
  PlaceCopy(fullBodyViewCopy, fullBodyView);
  PlaceCopy(frontLeftWheelViewCopy, frontLeftWheelView);
  PlaceCopy(rearLeftWheelViewCopy, rearLeftWheelView);
}

}  // namespace UserInterfaceInteraction
