#pragma once
/// A multicast event. Subscribing or unsubscribing while it is being raised is safe: a handler added during a raise
/// first hears the next one, a handler removed during a raise is not called again. A subscription made with an owner
/// ends when the owner is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Adds a handler that lives until removed.
  SubscriptionId Add(Handler handler) { return AddSlot(nullptr, std::move(handler)); }
  /// Adds a handler that ends with its owner.
  SubscriptionId Add(const Object& owner, Handler handler) { return AddSlot(owner.handle(), std::move(handler)); }
  SubscriptionId Add(const Lifetime& owner, Handler handler) { return AddSlot(owner.handle(), std::move(handler)); }

  void Remove(SubscriptionId id) {
    for (auto& slot : _slots) {
      if (slot->id == id) slot->removed = true;
    }
    Compact();
  }
  /// Removes every handler of this owner.
  void RemoveAll(const Object& owner) { RemoveOwner(owner.handle().get()); }
  void RemoveAll(const Lifetime& owner) { RemoveOwner(owner.handle().get()); }
  void Clear() {
    for (auto& slot : _slots) slot->removed = true;
    Compact();
  }

  void Raise(Args... args) {
    if (_slots.empty()) return;
    ++_raising;
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count && i < _slots.size(); ++i) {
      std::shared_ptr<Slot> slot = _slots[i];  // keeps the handler alive if it removes itself
      if (slot->removed) continue;
      if (slot->hasOwner && (!slot->owner || !slot->owner->target)) {
        slot->removed = true;
        continue;
      }
      slot->handler(args...);
    }
    --_raising;
    Compact();
  }

  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& slot : _slots) {
      if (!slot->removed && (!slot->hasOwner || (slot->owner && slot->owner->target))) ++n;
    }
    return n;
  }

 private:
  struct Slot {
    SubscriptionId id;
    bool hasOwner;
    std::shared_ptr<Object::Handle> owner;
    Handler handler;
    bool removed = false;
  };

  SubscriptionId AddSlot(std::shared_ptr<Object::Handle> owner, Handler handler) {
    const SubscriptionId id = ++_nextId;
    const bool hasOwner = owner != nullptr;
    _slots.push_back(std::make_shared<Slot>(Slot{id, hasOwner, std::move(owner), std::move(handler)}));
    return id;
  }

  void RemoveOwner(const Object::Handle* owner) {
    for (auto& slot : _slots) {
      if (slot->owner.get() == owner) slot->removed = true;
    }
    Compact();
  }

  void Compact() {
    if (_raising > 0) return;
    std::erase_if(_slots, [](const std::shared_ptr<Slot>& s) { return s->removed; });
  }

  std::vector<std::shared_ptr<Slot>> _slots;
  SubscriptionId _nextId = 0;
  int _raising = 0;
};

}  // namespace engine
