/*
 * Hands actions from any thread to the one that drains: the list is swapped out under the lock and
 * run outside it, so an action may Post but must not call Drain, which would swap the list being
 * walked.
 */
#include "engine/core/main_thread_queue.h"

#include "engine/core/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(_mutex);
  _pending.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
  {
    std::lock_guard lock(_mutex);
    _running.swap(_pending);
  }
  for (auto& action : _running) {
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error("posted action failed: {}", e.what());
    }
  }
  _running.clear();
}

bool MainThreadQueue::Empty() const {
  std::lock_guard lock(_mutex);
  return _pending.empty();
}

}  // namespace engine
