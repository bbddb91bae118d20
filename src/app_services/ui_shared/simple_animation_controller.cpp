/*
 * Plays one of two animator states and calls back after a set time, through one routine shared by
 * both directions.
 */
#include "app_services/ui_shared/simple_animation_controller.h"

#include "engine/ui/ui_animator.h"

namespace UIShared {

void SimpleAnimationController::PlayForward(std::function<void()> onCompletion) {
  StartRoutine(PlayAndWait(ForwardAnimationKey, std::move(onCompletion)));
}

void SimpleAnimationController::PlayBackward(std::function<void()> onCompletion) {
  StartRoutine(PlayAndWait(BackwardAnimationKey, std::move(onCompletion)));
}

// The arguments are taken by value because the routine outlives the call that started it.
engine::Routine SimpleAnimationController::PlayAndWait(std::string state, std::function<void()> onCompletion) {
  if (mainAnimator) mainAnimator->Play(state);
  // The wait is timed, not tied to the animator, so the callback comes even without one.
  co_await engine::WaitForSeconds(animationDuration);
  if (onCompletion) onCompletion();
}

}  // namespace UIShared
