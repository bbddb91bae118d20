#pragma once
/// Templates: named recipes for object hierarchies (a car, a screen, a prop). Instantiating one builds it inactive,
/// lets the recipe add components and wire references, then activates it, so every component sees its references
/// when it wakes.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/game_object.h"

namespace engine {

struct Template {
  std::string name;
  std::function<void(GameObject& root)> build;
  /// Whether the instance is switched on after building.
  bool active = true;
};

class Templates {
 public:
  static void Register(Template t);
  static bool Has(const std::string& name);
  /// Builds an instance; throws std::out_of_range for a name that was never registered.
  static GameObject& Instantiate(const std::string& name, Transform* parent = nullptr);
  static GameObject& Instantiate(const std::string& name, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent = nullptr);
};

}  // namespace engine
