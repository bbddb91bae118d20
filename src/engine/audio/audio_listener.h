#pragma once
/// The ears of the scene, usually on the camera: positional sources pan and fade around its position and facing.
/// The master listener volume and pause apply to every source, with or without a listener in the scene.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class AudioListener : public Component {
 public:
  /// Master volume of everything heard, 0..1 (values outside are clamped).
  static void SetVolume(float volume);
  static float volume();
  /// Holds every source that does not ignore the listener pause; releasing it lets them go on.
  static void SetPause(bool paused);
  static bool pause();

  /// The active listener (the one enabled most recently), or nullptr.
  static AudioListener* Current();

  /// A world position in the listener's frame as the device sees it: x right, y up, and forward along -z
  /// (the device's axes are right-handed, ours left-handed). Without a listener the world origin faces +z.
  static Vector3 ToDeviceFrame(const Vector3& worldPosition);
  /// The listener's world velocity, metres per second (measured between frames).
  static Vector3 Velocity();
  static Vector3 Position();

  /// Measures the velocity; called by the sound module once a frame.
  void Tick(float unscaledDeltaTime);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 _lastPosition{0};
  Vector3 _velocity{0};
  bool _hasLastPosition = false;
};

}  // namespace engine
