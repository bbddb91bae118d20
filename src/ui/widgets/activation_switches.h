#pragma once
/// Components that switch lists of objects on and off: on a click (ObjectsProcessingButton) or each time their own
/// object becomes active (ProcessUIOnActivation_UI, InvokesEventOnActivation). Activation always comes first, so
/// an object in both lists ends inactive.
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/pointer_handler.h"

namespace Widgets {

using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

/// Activates every object of `activate`, then deactivates every object of `deactivate`.
void SwitchObjects(const ObjectList& activate, const ObjectList& deactivate);

class ObjectsProcessingButton : public engine::Component, public engine::PointerHandler {
 public:
  ObjectList activatesOnClick;
  ObjectList deactivatesOnClick;
  engine::Event<> onClickEvent;

  void OnPointerClick(const engine::PointerEventData& e) override;
};

class ProcessUIOnActivation_UI : public engine::Component {
 public:
  engine::Event<> activationEvent;
  ObjectList objToActivate;
  ObjectList objToDeactivate;

 protected:
  void OnEnable() override;
};

class InvokesEventOnActivation : public engine::Component {
 public:
  engine::Event<> onActivationEvent;

 protected:
  void OnEnable() override { onActivationEvent.Raise(); }
};

}  // namespace Widgets
