#pragma once
/// Routines: waits that span frames, written as C++20 coroutines. A routine runs at once up to its first wait and
/// belongs to an owner; it stops when the owner is deactivated or destroyed (the scene calls StopAll).
///
/// Write routines as member functions taking their arguments by value: a capturing lambda that is a coroutine keeps
/// its captures in the lambda object, which is usually gone by the time the routine resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// What a suspended routine is waiting for.
struct RoutineWait {
  enum class Kind { None, NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Condition };
  Kind kind = Kind::None;
  double amount = 0;   // seconds, for the two timed kinds
  double until = 0;    // armed deadline
  bool armed = false;  // deadline or frame noted
  std::uint64_t frame = 0;
  std::function<bool()> condition;  // true when the routine may go on
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept {
      promise_type& p = h.promise();
      if (p.parent) {
        p.parent.promise().child = nullptr;
        return p.parent;
      }
      return std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineWait wait;
    Handle parent;
    Handle child;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      error = std::current_exception();
      // A failing child ends its parents too: hand the error up the chain.
      for (Handle p = parent; p; p = p.promise().parent) p.promise().error = error;
    }
  };

  Routine() = default;
  explicit Routine(Handle h) : _h(h) {}
  Routine(Routine&& o) noexcept : _h(std::exchange(o._h, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Destroy();
      _h = std::exchange(o._h, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  /// Awaiting a routine runs it as a child: the parent goes on when the child ends.
  bool await_ready() const noexcept { return !_h || _h.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    _h.promise().parent = parent;
    parent.promise().child = _h;
    parent.promise().wait = {};
    return _h;
  }
  void await_resume() {
    if (_h && _h.promise().error) std::rethrow_exception(_h.promise().error);
  }

  Handle Release() { return std::exchange(_h, nullptr); }
  bool Valid() const { return static_cast<bool>(_h); }

 private:
  void Destroy() {
    if (_h) _h.destroy();
    _h = nullptr;
  }
  Handle _h;
};

namespace routine_detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace routine_detail

/// Resumes in the next frame's routine phase.
inline routine_detail::WaitAwaiter NextFrame() { return {{RoutineWait::Kind::NextFrame}}; }
/// Resumes after this frame is drawn.
inline routine_detail::WaitAwaiter EndOfFrame() { return {{RoutineWait::Kind::EndOfFrame}}; }
/// Resumes after the next physics step.
inline routine_detail::WaitAwaiter NextFixedStep() { return {{RoutineWait::Kind::FixedStep}}; }
/// Resumes once this many seconds of scaled time have passed.
inline routine_detail::WaitAwaiter WaitForSeconds(double seconds) {
  return {{RoutineWait::Kind::ScaledSeconds, seconds}};
}
/// Resumes once this many seconds of real (unscaled) time have passed.
inline routine_detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
  return {{RoutineWait::Kind::RealSeconds, seconds}};
}
/// Resumes in the first routine phase in which the condition holds (checked once a frame).
///
/// A condition written in place may capture only references, pointers or `this`; one that owns what it captures
/// (a shared_ptr, a string) must be a named local passed in, because GCC 12 destroys an owning temporary of a
/// co_await expression twice. The assertion below turns that mistake into a compile error.
template <class F>
routine_detail::WaitAwaiter WaitUntil(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "name a condition that owns its captures before the co_await (see WaitUntil)");
  RoutineWait w{RoutineWait::Kind::Condition};
  w.condition = std::function<bool()>(std::forward<F>(condition));
  return {std::move(w)};
}
template <class F>
routine_detail::WaitAwaiter WaitWhile(F&& condition) {
  static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                "name a condition that owns its captures before the co_await (see WaitUntil)");
  RoutineWait w{RoutineWait::Kind::Condition};
  w.condition = [c = std::function<bool()>(std::forward<F>(condition))] { return !c(); };
  return {std::move(w)};
}

/// Identifies a started routine so that it can be stopped.
using RoutineId = std::uint64_t;

/// Runs routines for their owners. The application ticks it in each phase of a frame.
class RoutineRunner {
 public:
  struct Clock {
    double scaledTime;
    double realTime;
    std::uint64_t frame;
  };

  RoutineRunner() = default;
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;
  ~RoutineRunner();

  /// Runs the routine at once up to its first wait. `owner` is any address that identifies who stops it.
  RoutineId Start(const void* owner, Routine routine, const Clock& now);
  void Stop(RoutineId id);
  void StopAll(const void* owner);
  bool IsRunning(RoutineId id) const;
  std::size_t Count() const;
  /// Stops every routine of every owner.
  void Clear();

  enum class Phase { Frame, EndOfFrame, FixedStep };
  void Tick(Phase phase, const Clock& now);

 private:
  struct Entry {
    RoutineId id;
    const void* owner;
    Routine::Handle root;
    bool stopped = false;
  };
  static Routine::Handle Leaf(Routine::Handle root);
  static bool Ready(RoutineWait& wait, Phase phase, const Clock& now);
  static void Arm(RoutineWait& wait, const Clock& now);
  /// Resumes the leaf; returns false when the whole routine has ended.
  bool Resume(Entry& entry, const Clock& now);
  void Compact();

  std::vector<Entry> _entries;
  RoutineId _nextId = 0;
  int _ticking = 0;
};

}  // namespace engine
