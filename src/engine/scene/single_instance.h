#pragma once
/// Scene components that must be unique (a loading screen, a car instancer). Instance<T>() returns the registered
/// one, else the first found in the scene (destroying any others), else a new one made by `make` or on a new object
/// named after the class. Every instance survives scene loads.
#include <functional>
#include <string>

#include "engine/core/globals.h"
#include "engine/scene/scene.h"

namespace engine {

namespace instance_detail {
std::string ShortTypeName(const char* mangled);
}

template <class T>
struct InstanceSlot {
  Ref<T> instance;
};

template <class T>
T& Instance(const std::function<T&()>& make = nullptr) {
  InstanceSlot<T>& slot = Globals::Get<InstanceSlot<T>>();
  if (T* existing = slot.instance.get(); existing && !existing->destroyed()) return *existing;
  std::vector<T*> found = FindObjectsOfType<T>(true);
  T* chosen = nullptr;
  for (T* t : found) {
    if (!chosen) {
      chosen = t;
    } else {
      Destroy(t->gameObject());
    }
  }
  if (!chosen) {
    if (make) {
      chosen = &make();
    } else {
      GameObject& go = CreateGameObject(instance_detail::ShortTypeName(typeid(T).name()));
      chosen = &go.AddComponent<T>();
    }
  }
  Transform& root = chosen->transform().root();
  DontDestroyOnLoad(root.gameObject());
  slot.instance = chosen;
  return *chosen;
}

/// Whether an instance exists now, without making one.
template <class T>
T* FindInstance() {
  if (auto* slot = Globals::Find<InstanceSlot<T>>(); slot && slot->instance && !slot->instance->destroyed())
    return slot->instance.get();
  return FindObjectOfType<T>(true);
}

}  // namespace engine
