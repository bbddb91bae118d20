/*
 * Keeps a component's life in step with its object's place and switches. Attaching, switching on
 * and reparenting lead to the same pair of calls on the Application, wake then enable; an object
 * found inactive has its components disabled instead. Such changes also advance a global
 * generation number, which FindObjectsOfType compares to know whether its cached answer still
 * holds.
 */
#include "engine/scene/game_object.h"

#include <atomic>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"

namespace engine {

namespace scene_detail {
namespace {
// Starts at 1 because an empty cached answer holds generation 0 and so does not match.
std::atomic<std::uint64_t> hierarchyGeneration{1};
}  // namespace
std::uint64_t HierarchyGeneration() { return hierarchyGeneration.load(std::memory_order_acquire); }
void HierarchyChanged() { hierarchyGeneration.fetch_add(1, std::memory_order_acq_rel); }
}  // namespace scene_detail

GameObject::GameObject(std::string name) { SetName(std::move(name)); }

GameObject::~GameObject() {
  Invalidate();
  for (auto& c : _components) c.reset();
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &_transform; t; t = t->parent()) {
    if (!t->gameObject()._activeSelf) return false;
  }
  // An object in no scene counts as inactive whatever its switches.
  return _scene != nullptr;
}

void GameObject::SetLayerRecursively(int layer) {
  _layer = layer;
  for (Transform* child : _transform.children()) child->gameObject().SetLayerRecursively(layer);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c._gameObject = this;
  c.SetName(name());
  _components.push_back(std::move(component));
  scene_detail::HierarchyChanged();
  if (activeInHierarchy() && !_destroyRequested) {
    Application& app = Application::Current();
    app.WakeComponent(c);
    // Asked again because Awake may have disabled the component or switched its object off.
    if (c._enabled && c.isActiveAndEnabled()) app.EnableComponent(c);
  }
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  scene_detail::HierarchyChanged();
  PropagateActivation();
}

void GameObject::OnParentChanged() {
  if (const Transform* parent = _transform.parent();
      parent && parent->gameObject()._scene && _scene && parent->gameObject()._scene != _scene) {
    MoveSubtreeToScene(*this, *parent->gameObject()._scene);
  }
  PropagateActivation();
}

void GameObject::PropagateActivation() {
  if (!Application::Exists() || _destroyRequested) return;
  Application& app = Application::Current();
  const bool active = activeInHierarchy();
  // Index loops: handlers may add components or children.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    Component& c = *_components[i];
    if (active) {
      app.WakeComponent(c);
      if (c.isActiveAndEnabled()) app.EnableComponent(c);
    } else {
      app.DisableComponent(c);
      app.routines().StopAll(&c);
    }
    // The handler's change has already propagated through this object; going on would apply the
    // old state to the remaining components.
    if (activeInHierarchy() != active) return;  // a handler switched us back
  }
  const std::vector<Transform*> children = _transform.children();
  for (Transform* child : children) {
    GameObject& go = child->gameObject();
    // A child that is itself switched off was inactive before and stays so.
    if (go._activeSelf) go.PropagateActivation();
  }
}

}  // namespace engine
