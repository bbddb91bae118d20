/*
 * Searches the lights afresh on each call, so when one is switched off another enabled one takes
 * over.
 */
#include "engine/render/light.h"

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

Light* Light::Sun() {
  for (Light* l : FindObjectsOfType<Light>()) {
    if (l->isActiveAndEnabled()) return l;
  }
  return nullptr;
}

Vector3 Light::direction() const { return glm::normalize(transform().forward()); }

}  // namespace engine
