#pragma once
/// Scenes: the objects of one place. One scene is loaded at a time ("single mode"); objects marked with
/// DontDestroyOnLoad live in the persistent scene and survive loads. Scenes are defined in code by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return _name; }
  /// A new object in this scene, active, under `parent` when given.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

 private:
  friend class Application;
  friend class SceneManager;
  friend void DontDestroyOnLoad(GameObject&);
  friend void MoveSubtreeToScene(GameObject&, Scene&);
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);

  std::string _name;
  std::vector<std::unique_ptr<GameObject>> _objects;
};

/// How a scene is made. `prepare` (optional) is called once a frame while the scene loads, with the progress so far,
/// and returns its new progress in 0..1; `build` creates the scene's objects when the scene is activated.
struct SceneDefinition {
  std::string name;
  std::function<float(float progress)> prepare;
  std::function<void(Scene&)> build;
};

/// A scene load in progress. Progress stops at 0.9 until allowSceneActivation is set.
class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return _sceneName; }
  /// Raised once, after the new scene's objects are created and active.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  std::string _sceneName;
  float _progress = 0;
  float _prepared = 0;
  bool _done = false;
};

class SceneManager {
 public:
  SceneManager();
  ~SceneManager();

  void Register(SceneDefinition definition);
  bool IsRegistered(const std::string& name) const;

  /// Starts loading; the old scene goes and the new one is built in a later frame. An unknown name is an error
  /// logged once and returns nullptr.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  /// Loads at once: the old scene's objects are destroyed and the new scene built before this returns.
  void LoadScene(const std::string& name);

  Scene& activeScene() { return *_active; }
  Scene& persistentScene() { return *_persistent; }
  bool loading() const { return _pending != nullptr; }

  /// Raised after a scene has been built and activated, with its name.
  Event<const std::string&> sceneLoaded;
  /// Raised before a scene's objects are destroyed, with its name.
  Event<const std::string&> sceneUnloading;

  /// Moves pending loads forward; the application calls this once a frame.
  void Tick();

 private:
  void Activate(const std::string& name);
  std::vector<SceneDefinition> _definitions;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::shared_ptr<AsyncOperation> _pending;
};

/// A new object in the active scene (or in the parent's scene).
GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
/// Destroys at the end of this frame: OnDisable and OnDestroy run then, and Refs read as none.
void Destroy(GameObject& object);
void Destroy(Component& component);
void DontDestroyOnLoad(GameObject& object);

/// Every live component of type T in the loaded scenes, in creation order.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  auto all = FindObjectsOfType<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}
GameObject* FindGameObjectWithTag(const std::string& tag);

/// Makes `scene` own `object` and everything below it. An object always lives in the scene of its root, so that a
/// child given to a persistent object survives loads with it and goes when it goes.
void MoveSubtreeToScene(GameObject& object, Scene& scene);

namespace scene_detail {
/// All objects of the persistent scene and then the active scene.
std::vector<GameObject*> AllObjects();
/// The scenes that FindObjectsOfType searches: the current application's.
const void* SearchedWorld();
}  // namespace scene_detail

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  // Systems ask for their components many times a frame while the hierarchy seldom changes, so each thread keeps
  // its last answer for each type until the hierarchy's generation moves on.
  struct Answer {
    std::uint64_t generation = 0;
    const void* world = nullptr;
    std::vector<T*> found;
  };
  thread_local Answer answers[2];
  Answer& answer = answers[includeInactive ? 1 : 0];
  const std::uint64_t generation = scene_detail::HierarchyGeneration();
  const void* world = scene_detail::SearchedWorld();
  if (answer.generation == generation && answer.world == world) return answer.found;
  answer.found.clear();
  for (GameObject* go : scene_detail::AllObjects()) {
    if (go->destroyed() || (!includeInactive && !go->activeInHierarchy())) continue;
    for (const auto& c : go->components()) {
      if (c->destroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) answer.found.push_back(t);
    }
  }
  answer.generation = generation;
  answer.world = world;
  return answer.found;
}

}  // namespace engine
