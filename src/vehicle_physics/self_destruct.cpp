#include "vehicle_physics/self_destruct.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

void SelfDestruct::Start() { StartRoutine(DestroyLater(seconds)); }

engine::Routine SelfDestruct::DestroyLater(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  engine::Destroy(gameObject());
}
