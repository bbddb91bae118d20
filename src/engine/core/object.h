#pragma once
/// Base of everything the scene owns (objects, components). Holders outside the owner keep a Ref<T>, which reads as
/// none once its target is destroyed, so nothing ever dangles.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { _handle->target = nullptr; }

  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  /// Shared with every Ref to this object; its target turns null when the object goes.
  struct Handle {
    const void* target;
  };
  const std::shared_ptr<Handle>& handle() const { return _handle; }

 protected:
  /// Refs read as none from here on, though the memory lives until the owner frees it.
  void Invalidate() { _handle->target = nullptr; }

 private:
  std::string _name;
  std::shared_ptr<Handle> _handle = std::make_shared<Handle>(Handle{this});
};

/// A non-owning reference that knows when its target has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  template <class U, class = std::enable_if_t<std::is_base_of_v<Object, U> && std::is_convertible_v<U*, T*>>>
  Ref(U* target)  // NOLINT(google-explicit-constructor)
                  // Through Object, so a target with a member of the same name (a slider's `handle`) still works.
      : _handle(target ? static_cast<const Object*>(target)->handle() : nullptr), _ptr(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other)  // NOLINT(google-explicit-constructor)
      : _handle(other.handle()), _ptr(other.get()) {}
  /// For an interface that the owner implements: lives as long as the owner does.
  Ref(T* target, const Object& owner) : _handle(target ? owner.handle() : nullptr), _ptr(target) {}

  T* get() const { return _handle && _handle->target ? _ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void Reset() {
    _handle.reset();
    _ptr = nullptr;
  }
  const std::shared_ptr<Object::Handle>& handle() const { return _handle; }

 private:
  std::shared_ptr<Object::Handle> _handle;
  T* _ptr = nullptr;
};

/// Something that can own subscriptions and routines without being an Object (a service, a test).
/// It reads as alive until it is destroyed.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { _handle->target = nullptr; }
  const std::shared_ptr<Object::Handle>& handle() const { return _handle; }

 private:
  std::shared_ptr<Object::Handle> _handle = std::make_shared<Object::Handle>(Object::Handle{this});
};

}  // namespace engine
