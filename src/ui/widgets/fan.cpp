/*
 * Scales each turn by the frame time, keeping the speed independent of frame rate.
 */
#include "ui/widgets/fan.h"

#include "engine/scene/application.h"

namespace Widgets {

void Fan::Update() {
  if (trans) trans->Rotate({0, 0, _speed * engine::Time::deltaTime()});
}

}  // namespace Widgets
