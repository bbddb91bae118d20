#pragma once
/// Actions posted from other threads (SDK callbacks, HTTP, networking) run here on the main loop, at the start of
/// the next frame. Whoever posts checks its own Refs inside the action: the screen that asked may be gone.
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  void Post(std::function<void()> action);
  /// Runs everything posted so far; actions posted while draining wait for the next call.
  void Drain();
  bool Empty() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _pending;
  std::vector<std::function<void()>> _running;
};

}  // namespace engine
