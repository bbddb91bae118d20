/*
 * Keeps one type-erased instance per type in a mutex-guarded list, in the order they were stored.
 * Get stores an object after its constructor has run, so whatever that constructor fetched sits
 * earlier in the list and outlives it when Clear works from the back.
 */
#include "engine/core/globals.h"

#include <mutex>

namespace engine {
namespace {

struct Entry {
  std::type_index type;
  std::shared_ptr<void> value;
};

struct Registry {
  std::recursive_mutex mutex;
  std::vector<Entry> entries;
  std::vector<std::function<void()>> onClear;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void* Globals::Lookup(std::type_index type) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  for (const Entry& e : r.entries) {
    if (e.type == type) return e.value.get();
  }
  return nullptr;
}

void Globals::Store(std::type_index type, std::shared_ptr<void> value) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.entries.push_back({type, std::move(value)});
}

void Globals::OnClear(std::function<void()> action) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  r.onClear.push_back(std::move(action));
}

void Globals::Clear() {
  Registry& r = TheRegistry();
  std::vector<std::function<void()>> actions;
  {
    std::lock_guard lock(r.mutex);
    actions.swap(r.onClear);
  }
  // Run without the lock, on a list already swapped out: an action registered from here waits for
  // the next Clear.
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) (*it)();
  // Destroying one entry may look up another, so release them one at a time, newest first.
  for (;;) {
    std::shared_ptr<void> last;
    {
      std::lock_guard lock(r.mutex);
      if (r.entries.empty()) break;
      // Taken off the list before it is destroyed, so its destructor can no longer find it.
      last = std::move(r.entries.back().value);
      r.entries.pop_back();
    }
    last.reset();
  }
}

}  // namespace engine
