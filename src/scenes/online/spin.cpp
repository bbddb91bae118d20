/*
 * Turns an element about z by unscaled time.
 */
#include "scenes/online/spin.h"

#include "engine/scene/application.h"
#include "engine/scene/transform.h"

namespace Scenes::Online {

void Spin::Update() {
  _angle += degreesPerSecond * engine::Time::unscaledDeltaTime();
  // Keeps the angle small: 362 becomes 2.
  if (_angle >= 360) _angle -= 360;
  transform().SetLocalRotation(engine::Euler(0, 0, _angle));
}

}  // namespace Scenes::Online
