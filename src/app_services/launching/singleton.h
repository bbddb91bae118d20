#pragma once
/// A lazily found or created single instance of a component type: the first access takes the one in the scene
/// (warning when there are several) or makes an object "(singleton) <type>" that survives scene loads. Once that
/// instance has been destroyed the application is taken to be quitting: access then logs a warning and gives none
/// instead of making a new one.
#include <mutex>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/single_instance.h"

namespace Initialization {

template <class T>
class Singleton : public engine::Component {
 public:
  static T* Instance() {
    State& state = engine::Globals::Get<State>();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.applicationIsQuitting) {
      engine::Log::Warning("(singleton) {} is already destroyed; not making another", TypeName());
      return nullptr;
    }
    if (T* existing = state.instance.get()) return existing;
    const std::vector<T*> found = engine::FindObjectsOfType<T>(true);
    if (found.size() > 1)
      engine::Log::Warning("There are {} of (singleton) {}; using the first", found.size(), TypeName());
    T* chosen = found.empty() ? nullptr : found.front();
    if (!chosen) {
      engine::GameObject& object = engine::CreateGameObject("(singleton) " + TypeName());
      chosen = &object.AddComponent<T>();
      engine::DontDestroyOnLoad(object);
    }
    state.instance = chosen;
    state.raw = chosen;
    return chosen;
  }

 protected:
  void OnDestroy() override {
    State& state = engine::Globals::Get<State>();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.raw == static_cast<T*>(this)) state.applicationIsQuitting = true;
  }

 private:
  struct State {
    std::mutex mutex;
    engine::Ref<T> instance;
    const T* raw = nullptr;  // the instance, to know it again while it is being destroyed
    bool applicationIsQuitting = false;
  };
  static std::string TypeName() { return engine::instance_detail::ShortTypeName(typeid(T).name()); }
};

}  // namespace Initialization
