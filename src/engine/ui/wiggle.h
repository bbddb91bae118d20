#pragma once
/// A restless shake for a UI object: its transform's local position wanders within `positionAmplitude` (reference
/// px) and its angle within `rotationAmplitude` (degrees), at a frequency picked between the minimum and maximum
/// for each swing (Hz). Raising the maximum frequency makes it livelier.
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class Wiggle : public Component {
 public:
  Vector2 positionAmplitude{6, 6};
  float rotationAmplitude = 0;
  float minPositionFrequency = 0.01F;
  float maxPositionFrequency = 0.1F;
  bool unscaledTime = true;

  void SetMaxPositionFrequency(float hz) { maxPositionFrequency = hz; }
  float currentFrequency() const { return _frequency; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PickTarget();
  Vector3 _rest{0};
  float _restAngle = 0;
  Vector3 _from{0}, _to{0};  // x, y offset and angle of the current swing
  float _phase = 1;          // 0..1 through the current swing
  float _frequency = 0;
};

}  // namespace engine
