#pragma once
/// The menu button's click sequence: a click sound, the closing animations, then the panels switched over and the
/// opening animations. Content fillers build such buttons at run time through the Add* operations.
#include <vector>

#include "app_services/ui_shared/simple_animation_controller.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace Widgets {

class BaseButtonExtension : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> objToActivate;    // switched on by a click
  std::vector<engine::Ref<engine::GameObject>> objToDeactivate;  // switched off by a click
  bool useButtonClick = false;                                   // play the button-click sound
  bool useAnimations = false;
  std::vector<engine::Ref<UIShared::SimpleAnimationController>> backwardAnimationControllers;  // played first
  std::vector<engine::Ref<UIShared::SimpleAnimationController>> forwardAnimationControllers;   // played last

  /// Runs the sequence; the button's click listener.
  virtual void OnClickAction();

  void AddObjToActivate(engine::GameObject& object) { objToActivate.emplace_back(&object); }
  void AddObjToDeactivate(engine::GameObject& object) { objToDeactivate.emplace_back(&object); }
  void AddToForwardAnimations(UIShared::SimpleAnimationController& controller) {
    forwardAnimationControllers.emplace_back(&controller);
  }
  void AddToBackwardAnimations(UIShared::SimpleAnimationController& controller) {
    backwardAnimationControllers.emplace_back(&controller);
  }

 protected:
  /// Hooks OnClickAction to the button on this object, adding a plain one when there is none.
  void Awake() override;

 private:
  void SwitchObjects();
  void PlayForwardAnimations();
  /// Waits out the closing animations in real time, so a slowed ride does not stretch a menu.
  engine::Routine SwitchAfter(float seconds);
};

}  // namespace Widgets
