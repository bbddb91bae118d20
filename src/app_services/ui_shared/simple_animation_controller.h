#pragma once
/// A panel's two-state animation ("Forward" in, "Backward" out) with a callback once it has played.
#include <functional>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class UIAnimator;
}

namespace UIShared {

class SimpleAnimationController : public engine::Component {
 public:
  static constexpr const char* ForwardAnimationKey = "Forward";
  static constexpr const char* BackwardAnimationKey = "Backward";

  engine::Ref<engine::UIAnimator> mainAnimator;
  float animationDuration = 0.2F;  // seconds of scaled time before the callback

  virtual void PlayForward(std::function<void()> onCompletion);
  virtual void PlayBackward(std::function<void()> onCompletion);

 private:
  engine::Routine PlayAndWait(std::string state, std::function<void()> onCompletion);
};

}  // namespace UIShared
