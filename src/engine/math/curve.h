#pragma once
/// A keyed curve: cubic Hermite between keys, flat tangents unless given, clamped outside its keys.
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  /// Inserts a key in time order and returns its index.
  int AddKey(float time, float value);
  int AddKey(const Keyframe& key);
  void MoveKey(int index, const Keyframe& key);
  void RemoveKey(int index);
  void Clear() { _keys.clear(); }
  /// Sets each key's tangents from its neighbours (Catmull-Rom style), ends flat.
  void SmoothTangents();

  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return _keys; }
  int length() const { return static_cast<int>(_keys.size()); }

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
