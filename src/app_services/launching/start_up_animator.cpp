/*
 * Stores just a state name and the real time spent in it; Update counts unscaled time, so slowing
 * or stopping game time does not hold the animation up.
 */
#include "app_services/launching/start_up_animator.h"

#include "engine/math/math.h"
#include "engine/scene/application.h"

namespace Initialization {

void StartUpAnimator::Play(const std::string& stateName) {
  _state = stateName;
  _elapsed = 0;
}

float StartUpAnimator::CurrentStateLength() const {
  if (_state == "In") return inLength;
  if (_state == "Out") return outLength;
  return 0;
}

float StartUpAnimator::NormalizedTime() const {
  const float length = CurrentStateLength();
  // A state without length, such as an unknown name, counts as played and avoids a division by
  // zero.
  return length > 0 ? engine::Clamp01(_elapsed / length) : 1.0F;
}

void StartUpAnimator::Update() { _elapsed += engine::Time::unscaledDeltaTime(); }

}  // namespace Initialization
