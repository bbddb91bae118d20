/*
 * Forwards a component's enable switch and its routines to the current Application, which runs the
 * hooks and routines, while the component keeps only flags and a pointer set by the GameObject it
 * is attached to.
 */
#include "engine/scene/component.h"

#include <typeinfo>

#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/single_instance.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyRequested && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // Before the first wake or under an inactive object only the flag changes; GameObject reads it
  // on activation to decide whether to enable the component.
  if (!_gameObject || !_gameObject->activeInHierarchy() || !_awoken) return;
  Application& app = Application::Current();
  if (enabled) {
    app.EnableComponent(*this);
  } else {
    app.DisableComponent(*this);
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  Application& app = Application::Current();
  if (!_gameObject->activeInHierarchy() || _destroyRequested) {
    // The routine would never run: say so, since whatever waited on it (a countdown, a fade) now never happens.
    Log::Error("{} \"{}\" on \"{}\": {}", kRoutineRefused, instance_detail::ShortTypeName(typeid(*this).name()),
               _gameObject->name(), _destroyRequested ? "the component is being destroyed" : "its object is inactive");
    return 0;
  }
  // This component is the owner key, so StopAllRoutines and its object's deactivation can end the
  // routine.
  return app.routines().Start(this, std::move(routine), app.routineClock());
}

void Component::StopRoutine(RoutineId id) { Application::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Application::Current().routines().StopAll(this); }

}  // namespace engine
