#pragma once
/// Process-wide state: every static service, cached asset and single instance keeps its state here, so that
/// ending the application (Globals::Clear) gives the next one a fresh start. Find-or-create is written once, here.
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class Globals {
 public:
  /// The one instance of T for this run, default-constructed on first use.
  template <class T>
  static T& Get() {
    if (T* found = Find<T>()) return *found;
    auto owned = std::make_shared<T>();
    T& ref = *owned;
    Store(typeid(T), std::move(owned));
    return ref;
  }

  /// The instance of T if one was made this run, else nullptr.
  template <class T>
  static T* Find() {
    return static_cast<T*>(Lookup(typeid(T)));
  }

  /// Destroys everything, newest first. Called when the application object ends.
  static void Clear();

  /// Runs at the next Clear, before the stored state goes. For state that lives outside Globals (a library's own).
  static void OnClear(std::function<void()> action);

 private:
  static void* Lookup(std::type_index type);
  static void Store(std::type_index type, std::shared_ptr<void> value);
};

}  // namespace engine
