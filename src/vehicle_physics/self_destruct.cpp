/*
 * Destroys its own object after a countdown fixed at Start(): 3 seconds at pitch 0.5 become 6, and
 * zero skips the wait.
 */
#include "vehicle_physics/self_destruct.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

void SelfDestruct::Start() {
  float delay = seconds;
  if (sound && sound->pitch > 0) delay /= sound->pitch;
  StartRoutine(DestroyLater(delay));
}

engine::Routine SelfDestruct::DestroyLater(float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  engine::Destroy(gameObject());
}
