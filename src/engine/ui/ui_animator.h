#pragma once
/// A state machine of named states for a UI object. Each state has a length and tracks that run over it: fade (the
/// object's group alpha), slide (its transform's local position, reference px) and scale. Play(state) starts a state
/// from its beginning; a state may name the one that follows it. The current state's name and length are readable.
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

struct UIAnimatorState {
  std::string name;
  float length = 0.2F;  // seconds
  bool fade = false;
  float alphaFrom = 0, alphaTo = 1;
  bool slide = false;
  Vector2 offsetFrom{0}, offsetTo{0};
  bool scale = false;
  float scaleFrom = 1, scaleTo = 1;
  std::string next;  // played when this one ends; empty: hold the last pose
};

class UIAnimator : public Component {
 public:
  std::vector<UIAnimatorState> states;
  std::string defaultState;  // played when the object starts
  bool unscaledTime = true;  // menus keep moving while the game is slowed or paused

  void AddState(UIAnimatorState state) { states.push_back(std::move(state)); }
  /// Starts the state from its beginning; an unknown name is logged and ignored.
  void Play(const std::string& state);
  const std::string& currentStateName() const { return _current; }
  float currentStateLength() const;
  /// 0..1 through the current state.
  float normalizedTime() const;
  bool isPlaying() const { return _playing; }

 protected:
  void Start() override;
  void Update() override;

 private:
  const UIAnimatorState* Find(const std::string& name) const;
  void Apply(const UIAnimatorState& s, float t);
  std::string _current;
  float _time = 0;
  bool _playing = false;
};

/// The eased progress the UI's motions use: quick out, soft landing.
float EaseOutCubic(float t);

}  // namespace engine
