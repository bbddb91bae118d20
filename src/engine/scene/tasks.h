#pragma once
/// Plain asynchronous tasks: routines that no object owns. A task runs at once up to its first wait and then goes on
/// in the frame's routine phase until it ends, is stopped or the application ends; scene loads and switched-off
/// objects do not touch it. For work that must outlive whoever started it: a request retried until it goes through,
/// a call made a little later.
///
/// A task that touches objects holds them by Ref and checks them after every wait: they may be gone by then.
#include <functional>

#include "engine/core/routine.h"

namespace engine {

class Tasks {
 public:
  /// Starts a task; write it as a free or member function taking its arguments by value.
  static RoutineId Run(Routine task);
  /// Calls `action` once, `seconds` of scaled time from now (real time when `realtime`), on the main loop.
  static RoutineId RunAfter(double seconds, std::function<void()> action, bool realtime = false);
  static void Stop(RoutineId id);
  static bool IsRunning(RoutineId id);
};

}  // namespace engine
