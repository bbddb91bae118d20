#pragma once
/// The start-up screen's two-state animator: "In" plays when the screen appears, "Out" when it leaves. The screen
/// reads the current state and how far it has played to draw its fade and slide.
#include <string>

#include "engine/scene/component.h"

namespace Initialization {

class StartUpAnimator : public engine::Component {
 public:
  float inLength = 0.5F;   // s of real time
  float outLength = 0.5F;  // s of real time

  /// Switches to the state at once, from its start.
  void Play(const std::string& stateName);
  /// The state playing on layer 0; empty before the first Play.
  const std::string& CurrentStateName() const { return _state; }
  /// Length of the current state, s.
  float CurrentStateLength() const;
  /// 0 at the start of the current state, 1 once it has played.
  float NormalizedTime() const;

 protected:
  void Update() override;

 private:
  std::string _state;
  float _elapsed = 0;
};

}  // namespace Initialization
