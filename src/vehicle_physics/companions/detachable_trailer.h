#pragma once
/// A trailer hitched to a car by a joint at its tow bar; detaching lets it roll free.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class Joint;
class Rigidbody;
}  // namespace engine
class VehiclePhysics;

class DetachableTrailer : public engine::Component {
 public:
  engine::Vector3 hitch{0, 0.4F, 2.5F};  // m, tow-bar point in the trailer's axes

  /// Joins the trailer to `car` at the hitch and tells the car it pulls it.
  void AttachTo(VehiclePhysics& car);
  /// Lets go of the car.
  void DetachTrailer();
  bool attached() const { return static_cast<bool>(_joint); }

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<engine::Joint> _joint;
  engine::Ref<VehiclePhysics> _car;
};
