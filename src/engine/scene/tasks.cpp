/*
 * Starts routines on the current application's runner under one shared owner, so they are tied to
 * no scene object; the id from Run is the handle for Stop and IsRunning.
 */
#include "engine/scene/tasks.h"

#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// The tasks' owner on the routine runner; one per run, like everything process-wide.
struct TaskOwner {
  char tag = 0;
};

// Arguments are taken by value because the coroutine outlives the call to RunAfter, and references
// could dangle after the wait.
Routine DelayedCall(double seconds, bool realtime, std::function<void()> action) {
  if (realtime) {
    co_await WaitForSecondsRealtime(seconds);
  } else {
    co_await WaitForSeconds(seconds);
  }
  action();
}

}  // namespace

RoutineId Tasks::Run(Routine task) {
  Application& app = Application::Current();
  return app.routines().Start(&Globals::Get<TaskOwner>(), std::move(task), app.routineClock());
}

RoutineId Tasks::RunAfter(double seconds, std::function<void()> action, bool realtime) {
  return Run(DelayedCall(seconds, realtime, std::move(action)));
}

void Tasks::Stop(RoutineId id) { Application::Current().routines().Stop(id); }

bool Tasks::IsRunning(RoutineId id) { return Application::Current().routines().IsRunning(id); }

}  // namespace engine
