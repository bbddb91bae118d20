#pragma once
/// The garage's place: a dark studio where wide softboxes overhead and round the turntable and a band of light
/// along the walls shape whatever stands on the turntable, mirrored in its glossy top, so that the car is the
/// brightest thing in the picture; a big fan turns slowly in the back wall. The start-up scenes stand in it too,
/// so the game opens where it will go on.
#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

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

/// Draws every car a second time, mirrored in a glossy floor's plane, for the floor's tinted lacquer to show as
/// its reflection, fading as it lies deeper (the materials' keyword _REFLECTED). A body's far model stands in for
/// it: under the lacquer the detail would not show.
class FloorReflection : public engine::Component {
 public:
  float height = 0;  // m, the floor's top

 protected:
  void LateUpdate() override;

 private:
  struct Twin {
    engine::Ref<engine::MeshRenderer> source;
    engine::Ref<engine::GameObject> copy;
  };
  void Follow(const Twin& twin) const;
  std::vector<Twin> _twins;
};

struct StudioCamera {
  engine::Vector3 position{5.6F, 1.9F, -6.9F};  // m
  engine::Vector3 lookAt{0, 1.1F, 0};           // m
  float fieldOfView = 46;                       // degrees, vertical
};

/// Builds the studio into the scene, with its camera; returns the turntable's top centre (m).
engine::Vector3 BuildStudio(engine::Scene& scene, const StudioCamera& camera = {});

}  // namespace Scenes
