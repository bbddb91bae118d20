#pragma once
/// A reference to a scene object's transform that reads as none once the object is destroyed.
#include "engine/scene/game_object.h"

class TransformRef {
 public:
  TransformRef() = default;
  TransformRef(engine::Transform* t) : _object(t ? &t->gameObject() : nullptr) {}  // NOLINT
  TransformRef(engine::Transform& t) : _object(&t.gameObject()) {}                 // NOLINT
  engine::Transform* get() const { return _object ? &_object->transform() : nullptr; }
  engine::Transform* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  engine::Ref<engine::GameObject> _object;
};
