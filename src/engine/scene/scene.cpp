/*
 * Owns scene objects and swaps the active scene. A load, immediate or stepped by Tick, ends in
 * Activate, which destroys the old scene's objects, puts an empty scene in place and lets the
 * definition fill it. The persistent scene is not replaced by a load, so moving an object's
 * ownership there is what carries it across. Ownership moves by Release and Adopt, which keep the
 * scene pointer and the object list in agreement and advance the hierarchy generation.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/application.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) { scene_detail::HierarchyChanged(); }

Scene::~Scene() {
  scene_detail::HierarchyChanged();
  // Objects are normally destroyed through the application first; here only memory is released.
  for (auto& o : _objects) o->transform().Detach();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(std::move(name));
  GameObject& go = *owned;
  // Owned by this scene before parenting, since an object without a scene counts as inactive and
  // is not moved to its parent's scene.
  Adopt(std::move(owned));
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->_scene = this;
  _objects.push_back(std::move(object));
  scene_detail::HierarchyChanged();
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  auto it = std::find_if(_objects.begin(), _objects.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == _objects.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  _objects.erase(it);
  owned->_scene = nullptr;
  scene_detail::HierarchyChanged();
  return owned;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& o : _objects) {
    if (!o->transform().parent()) roots.push_back(o.get());
  }
  return roots;
}

SceneManager::SceneManager()
    : _active(std::make_unique<Scene>("")), _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(SceneDefinition definition) {
  // A later definition of the same name replaces the earlier one.
  std::erase_if(_definitions, [&](const SceneDefinition& d) { return d.name == definition.name; });
  _definitions.push_back(std::move(definition));
}

bool SceneManager::IsRegistered(const std::string& name) const {
  return std::any_of(_definitions.begin(), _definitions.end(), [&](const auto& d) { return d.name == name; });
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("scene '{}' is not known", name);
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->_sceneName = name;
  // A newer request takes the place of one still waiting, whose operation then never becomes done.
  _pending = op;
  return op;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("scene '{}' is not known", name);
    return;
  }
  _pending.reset();
  Activate(name);
}

void SceneManager::Tick() {
  if (!_pending) return;
  std::shared_ptr<AsyncOperation> op = _pending;
  // Found again by name on each call, as Register can shift the definitions.
  auto def =
      std::find_if(_definitions.begin(), _definitions.end(), [&](const auto& d) { return d.name == op->_sceneName; });
  if (op->_prepared < 1.0F) {
    // A prepare result of 0.5 shows as progress 0.45; at 1 it shows 0.9 and activation waits for a
    // later Tick. Without prepare the first Tick goes straight to 0.9.
    op->_prepared = def->prepare ? std::clamp(def->prepare(op->_prepared), 0.0F, 1.0F) : 1.0F;
    op->_progress = 0.9F * op->_prepared;
    return;
  }
  if (!op->allowSceneActivation) return;
  // Cleared before Activate, so a load requested from build or an event handler is kept instead of
  // being wiped; `op` keeps this operation alive meanwhile.
  _pending.reset();
  Activate(op->_sceneName);
  op->_progress = 1.0F;
  op->_done = true;
  op->completed.Raise(*op);
}

void SceneManager::Activate(const std::string& name) {
  Application& app = Application::Current();
  sceneUnloading.Raise(_active->name());
  app.DestroyAll(*_active);
  // Replaced before build runs, so the free CreateGameObject puts unparented objects in the new
  // scene.
  _active = std::make_unique<Scene>(name);
  auto def = std::find_if(_definitions.begin(), _definitions.end(), [&](const auto& d) { return d.name == name; });
  if (def->build) def->build(*_active);
  sceneLoaded.Raise(name);
}

GameObject& CreateGameObject(std::string name, Transform* parent) {
  SceneManager& scenes = Application::Current().scenes();
  Scene* scene = parent && parent->gameObject().scene() ? parent->gameObject().scene() : &scenes.activeScene();
  return scene->CreateGameObject(std::move(name), parent);
}

void Destroy(GameObject& object) { Application::Current().RequestDestroy(object); }
void Destroy(Component& component) { Application::Current().RequestDestroy(component); }

void MoveSubtreeToScene(GameObject& object, Scene& scene) {
  // Move each object of the subtree; scene pointers are fixed up afterwards.
  std::vector<GameObject*> subtree;
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    subtree.push_back(g);
    for (Transform* child : g->transform().children()) stack.push_back(&child->gameObject());
  }
  for (GameObject* g : subtree) {
    Scene* from = g->scene();
    if (!from || from == &scene) continue;
    std::unique_ptr<GameObject> owned = from->Release(*g);
    // Only ownership moves: the object keeps its address, and no activation hooks run here.
    if (owned) scene.Adopt(std::move(owned));
  }
}

void DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves from its root, so marking a child also keeps its parents and siblings.
  MoveSubtreeToScene(object.transform().root().gameObject(), Application::Current().scenes().persistentScene());
}

GameObject* FindGameObjectWithTag(const std::string& tag) {
  for (GameObject* go : scene_detail::AllObjects()) {
    if (!go->destroyed() && go->activeInHierarchy() && go->CompareTag(tag)) return go;
  }
  return nullptr;
}

namespace scene_detail {
// The address serves only as an identity that marks which application a cached answer came from.
const void* SearchedWorld() { return &Application::Current(); }

std::vector<GameObject*> AllObjects() {
  SceneManager& scenes = Application::Current().scenes();
  std::vector<GameObject*> all;
  for (Scene* s : {&scenes.persistentScene(), &scenes.activeScene()}) {
    for (const auto& o : s->objects()) all.push_back(o.get());
  }
  return all;
}
}  // namespace scene_detail

}  // namespace engine
