#pragma once
/// Removes its object a given time after it starts: one-shot sounds that clear themselves away.
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

class SelfDestruct : public engine::Component {
 public:
  float seconds = 0;  // scaled time
  /// When set (a source on the same object), `seconds` is its clip's length as recorded: the countdown, taken when
  /// it starts, lasts that length divided by the source's pitch, so a slowed-down sound plays to its end.
  const engine::AudioSource* sound = nullptr;

 protected:
  void Start() override;

 private:
  engine::Routine DestroyLater(float delay);
};
