#pragma once
/// Behaviour attached to a scene object. The scene calls, in this order over a component's life: Awake (when its
/// object is first active), OnEnable, Start (before the first frame or physics step it takes part in), then each
/// frame FixedUpdate per physics step, Update, LateUpdate; OnDisable when it or its object is switched off, and
/// OnDestroy at the end of the frame in which it was destroyed.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy, and not being destroyed.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return _destroyRequested; }

  /// Starts a routine owned by this component; it runs at once up to its first wait. On an inactive object or a
  /// component being destroyed the routine is refused: it never runs, the result is 0 and an error beginning with
  /// kRoutineRefused is logged.
  RoutineId StartRoutine(Routine routine);
  static constexpr const char* kRoutineRefused = "Routine refused:";
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Application;

  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _enabledCalled = false;  // OnEnable ran and OnDisable has not
  bool _destroyRequested = false;
};

}  // namespace engine
