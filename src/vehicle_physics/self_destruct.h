#pragma once
/// Removes its object a given time after it starts: one-shot sounds that clear themselves away.
#include "engine/scene/component.h"

class SelfDestruct : public engine::Component {
 public:
  float seconds = 0;  // scaled time

 protected:
  void Start() override;

 private:
  engine::Routine DestroyLater(float delay);
};
