#pragma once
/// Merges static meshes into a few large ones, so a place draws in a few calls instead of thousands.
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {

class StaticBatch {
 public:
  /// Every enabled MeshRenderer marked isStatic under `roots` is merged, by material, into chunks of about
  /// `chunkSize` metres on the ground plane, and switched off. The chunks are new objects at the world origin under
  /// `parent` (the active scene when null; give it unit scale) that keep each source's shadow settings. Returns the
  /// chunk objects.
  static std::vector<GameObject*> Combine(const std::vector<GameObject*>& roots, float chunkSize = 80,
                                          Transform* parent = nullptr);
};

}  // namespace engine
