#pragma once
/// The garage's place: a dark studio with a glossy floor, light strips overhead and on the back wall, a slowly
/// turning fan and a turntable under a strong key light, so that whatever stands on the turntable is the brightest
/// thing in the picture. The start-up scenes stand in it too, so the game opens where it will go on.
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace Scenes {

/// Turns its object about its local z axis at a steady rate.
class Spin : public engine::Component {
 public:
  float degreesPerSecond = 30;

 protected:
  void Update() override;

 private:
  float _angle = 0;  // degrees
};

struct StudioCamera {
  engine::Vector3 position{5.6F, 1.9F, -6.9F};  // m
  engine::Vector3 lookAt{0, 1.1F, 0};           // m
  float fieldOfView = 46;                       // degrees, vertical
};

/// Builds the studio into the scene, with its camera; returns the turntable's top centre (m).
engine::Vector3 BuildStudio(engine::Scene& scene, const StudioCamera& camera = {});

}  // namespace Scenes
