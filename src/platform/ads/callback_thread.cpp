/*
 * Keeps a list of timed actions and one worker that sleeps until the earliest is due, or until a
 * new one is posted. Destruction wakes and joins the worker, and actions still waiting are
 * dropped.
 */
#include "platform/ads/callback_thread.h"

#include <algorithm>

#include "engine/core/log.h"

namespace platform {

CallbackThread::CallbackThread() : _thread([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  _thread.join();
}

void CallbackThread::Post(std::function<void()> action, std::chrono::milliseconds delay) {
  {
    std::lock_guard lock(_mutex);
    _items.push_back({std::chrono::steady_clock::now() + delay, _nextOrder++, std::move(action)});
  }
  _wake.notify_all();
}

void CallbackThread::Run() {
  std::unique_lock lock(_mutex);
  while (!_stopping) {
    if (_items.empty()) {
      _wake.wait(lock);
      continue;
    }
    auto next = std::min_element(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
      // Equal due times fall back to posting order.
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next->due > std::chrono::steady_clock::now()) {
      _wake.wait_until(lock, next->due);
      continue;
    }
    std::function<void()> action = std::move(next->action);
    _items.erase(next);
    // The action runs unlocked, so it may call Post itself, which takes this mutex.
    lock.unlock();
    try {
      action();
    } catch (const std::exception& e) {
      engine::Log::Error("service callback failed: {}", e.what());
    }
    lock.lock();
  }
}

}  // namespace platform
