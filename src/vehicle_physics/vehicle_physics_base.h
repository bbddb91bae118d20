#pragma once
/// The common base of the car controller and its wheels: applying the selected driving preset to a car, the car
/// sounds' audio-source factory and filters, and the authoring step that builds wheel colliders from wheel models.
#include <string>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class VehiclePhysics;

class VehiclePhysicsBase : public engine::Component {
 public:
  /// Applies the settings' selected preset to the car; nothing happens while no preset is selected.
  void SetBehavior(VehiclePhysics& vehiclePhysics);
  /// range.x below it, range.y above it, else the target.
  float GetClampedValue(float target, engine::Vector2 range) const;
  /// Builds one wheel collider per wheel model of the car, sized from the model's bounds.
  void CreateWheelColliders(VehiclePhysics& carController);

  /// A sound player under `go`'s "All Audio Sources" child (made when missing), routed to `audioMixer` when it is set.
  static engine::AudioSource* NewAudioSource(const std::string& audioMixer, engine::GameObject& go,
                                             const std::string& audioName, float minDistance, float maxDistance,
                                             float volume, const std::string& audioClip, bool loop, bool playNow,
                                             bool destroyAfterFinished);
  static engine::AudioSource* NewAudioSource(engine::GameObject& go, const std::string& audioName, float minDistance,
                                             float maxDistance, float volume, const std::string& audioClip, bool loop,
                                             bool playNow, bool destroyAfterFinished);
  static engine::AudioSource* NewAudioSource(const std::string& audioMixer, engine::GameObject& go,
                                             engine::Vector3 localPosition, const std::string& audioName,
                                             float minDistance, float maxDistance, float volume,
                                             const std::string& audioClip, bool loop, bool playNow,
                                             bool destroyAfterFinished);
  static engine::AudioSource* NewAudioSource(engine::GameObject& go, engine::Vector3 localPosition,
                                             const std::string& audioName, float minDistance, float maxDistance,
                                             float volume, const std::string& audioClip, bool loop, bool playNow,
                                             bool destroyAfterFinished);
  static void NewHighPassFilter(engine::AudioSource* source, float freq, int level);
  static void NewLowPassFilter(engine::AudioSource* source, float freq);
};
