#pragma once
/// The handle of one car instance in a scene, which every other part of the game is given: its car asset, its
/// controller, its configuring component, its transform, its paintable body and its four visual wheels.
#include "cars/configuring/configurable_visual_wheel.h"
#include "cars/configuring/paintable_object.h"
#include "cars/model/car_entity.h"
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

class VehiclePhysics;

namespace Car::Management {

class CarEntityConfiguring;

class CarEntityReader : public engine::Component {
 public:
  engine::Ref<PaintableObject> bodyPaint;
  engine::Ref<ConfigurableVisualWheel> flConfigurableVisualWheel;
  engine::Ref<ConfigurableVisualWheel> frConfigurableVisualWheel;
  engine::Ref<ConfigurableVisualWheel> rlConfigurableVisualWheel;
  engine::Ref<ConfigurableVisualWheel> rrConfigurableVisualWheel;

  /// Wiring, done by the car's template.
  void SetCarEntity(const ::Car::Management::CarEntity& car) { carEntity = &car; }
  void SetReferences(VehiclePhysics* physics, ::Car::Management::CarEntityConfiguring* configuring,
                     engine::Transform* root);

  const ::Car::Management::CarEntity& CarEntity() const { return *carEntity; }
  VehiclePhysics& CarPhysics() const { return *carPhysics; }
  ::Car::Management::CarEntityConfiguring& CarEntityConfiguring() const { return *carEntityConfiguring; }

  /// Teleports the car, optionally idles its engine and clears its inputs and gear; the body is held kinematic
  /// for 0.15 s of scaled time so that it lands without a jolt.
  void SetCarPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation, bool resetInputs);

  /// How long a teleported car is held kinematic, s of scaled time.
  static constexpr double kKinematicHold = 0.15;

 protected:
  void Awake() override;

 private:
  engine::Routine RemoveKinematic();

  const ::Car::Management::CarEntity* carEntity = nullptr;
  engine::Ref<VehiclePhysics> carPhysics;
  engine::Ref<::Car::Management::CarEntityConfiguring> carEntityConfiguring;
  engine::Transform* carTransform = nullptr;
  engine::RoutineId _removeKinematic = 0;
};

}  // namespace Car::Management
