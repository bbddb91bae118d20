#pragma once
/// Makes a car's brake lamps glow with its processed brake input, easing up and down, and stops writing the
/// material once the glow has faded out with the brake released.
#include "engine/core/object.h"
#include "engine/scene/component.h"

class VehiclePhysics;
namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Car::Management {

class CarBrakeLightAnimation : public engine::Component {
 public:
  /// Material property id of "_EmissionColor".
  static int EmissionColorID();

  engine::Ref<VehiclePhysics> carPhysics;
  float maxEmissionIntensity = 10;
  float timeFactor = 25;  // per second
  engine::Ref<engine::MeshRenderer> meshRenderer;
  int materialOrderNumber = 0;

  /// The lamp's glow now.
  float Intensity() const { return _tempEmission; }

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  /// Below this the released lamp counts as dark and is left alone.
  static constexpr float kDark = 0.01F;

  engine::Material* brakeLightsMaterial = nullptr;  // the renderer's own copy, which it keeps
  float _tempEmission = 0;
};

}  // namespace Car::Management
