#pragma once
/// A worker thread that runs actions after a delay, in the order they fall due. The desktop services use it to call
/// their listeners from another thread, as a phone's services do; listeners queue their work to the main thread.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class CallbackThread {
 public:
  CallbackThread();
  ~CallbackThread();
  CallbackThread(const CallbackThread&) = delete;
  CallbackThread& operator=(const CallbackThread&) = delete;

  /// Runs `action` on the worker once `delay` has passed. Safe from any thread.
  void Post(std::function<void()> action, std::chrono::milliseconds delay = std::chrono::milliseconds(0));

 private:
  struct Item {
    std::chrono::steady_clock::time_point due;
    std::uint64_t order;
    std::function<void()> action;
  };
  void Run();

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<Item> _items;
  std::uint64_t _nextOrder = 0;
  bool _stopping = false;
  std::thread _thread;
};

}  // namespace platform
