/*
 * Keeps keys sorted by time and evaluates a cubic between the two around a given time. Evaluate
 * finds them by binary search, so whatever changes the keys must preserve the order.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }

int AnimationCurve::AddKey(const Keyframe& key) {
  // Lands after keys of equal time: adding time 1 to keys at 0, 1, 2 returns index 2.
  auto it =
      std::upper_bound(_keys.begin(), _keys.end(), key.time, [](float t, const Keyframe& k) { return t < k.time; });
  it = _keys.insert(it, key);
  return static_cast<int>(it - _keys.begin());
}

// Removes and reinserts because a new time can change the key's index.
void AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return;
  RemoveKey(index);
  AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents() {
  // The first and last keys keep the tangents they had.
  for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
    const Keyframe& a = _keys[i - 1];
    const Keyframe& b = _keys[i + 1];
    const float slope = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0.0F;
    _keys[i].inTangent = _keys[i].outTangent = slope;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0F;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  // The clamps above ensure a key on both sides.
  auto hi = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *hi;
  const Keyframe& k0 = *(hi - 1);
  const float dt = k1.time - k0.time;
  if (dt <= 0.0F) return k1.value;
  const float t = (time - k0.time) / dt;
  const float t2 = t * t;
  const float t3 = t2 * t;
  // Tangents are per unit of time, hence the factor dt below. Flat keys (0, 0) and (2, 10) give 5
  // at time 1.
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

}  // namespace engine
