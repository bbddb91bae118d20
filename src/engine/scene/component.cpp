#include "engine/scene/component.h"

#include "engine/scene/application.h"
#include "engine/scene/game_object.h"

namespace engine {

Transform& Component::transform() const { return _gameObject->transform(); }

bool Component::isActiveAndEnabled() const {
  return _enabled && !_destroyRequested && _gameObject && _gameObject->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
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
  if (!_gameObject->activeInHierarchy() || _destroyRequested) return 0;
  return app.routines().Start(this, std::move(routine), app.routineClock());
}

void Component::StopRoutine(RoutineId id) { Application::Current().routines().Stop(id); }
void Component::StopAllRoutines() { Application::Current().routines().StopAll(this); }

}  // namespace engine
