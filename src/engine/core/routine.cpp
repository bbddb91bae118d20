/*
 * Runs coroutines cooperatively: Start runs one up to its first wait, and each Tick resumes those
 * whose wait is over in that phase. A routine may be a chain of nested children, of which the
 * innermost is the one resumed. Stopping only marks an entry; Compact destroys the frames once no
 * Start or Tick is under way, so a routine can stop itself while it runs.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"

namespace engine {

RoutineRunner::~RoutineRunner() {
  for (Entry& e : _entries) {
    if (e.root) e.root.destroy();
  }
}

Routine::Handle RoutineRunner::Leaf(Routine::Handle root) {
  Routine::Handle h = root;
  while (h.promise().child) h = h.promise().child;
  return h;
}

void RoutineRunner::Arm(RoutineWait& wait, const Clock& now) {
  // A wait is armed once and later calls leave it alone, so the deadline stays fixed: 2 scaled
  // seconds armed at time 10 end at 12.
  if (wait.armed) return;
  wait.armed = true;
  wait.frame = now.frame;
  if (wait.kind == RoutineWait::Kind::ScaledSeconds) wait.until = now.scaledTime + wait.amount;
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until = now.realTime + wait.amount;
}

bool RoutineRunner::Ready(RoutineWait& wait, Phase phase, const Clock& now) {
  using K = RoutineWait::Kind;
  switch (wait.kind) {
    case K::None:
      return phase == Phase::Frame;
    case K::NextFrame:
      // Armed in frame 5, this is first ready in frame 6, even if frame 5 is still to be ticked.
      return phase == Phase::Frame && now.frame > wait.frame;
    case K::EndOfFrame:
      return phase == Phase::EndOfFrame;
    case K::FixedStep:
      return phase == Phase::FixedStep;
    case K::ScaledSeconds:
      return phase == Phase::Frame && now.scaledTime >= wait.until;
    case K::RealSeconds:
      return phase == Phase::Frame && now.realTime >= wait.until;
    case K::Condition:
      // Polled in the Frame phase; an empty condition is never ready.
      return phase == Phase::Frame && wait.condition && wait.condition();
  }
  return false;
}

bool RoutineRunner::Resume(Entry& entry, const Clock& now) {
  Routine::Handle leaf = Leaf(entry.root);
  // Cleared first, so the old wait does not linger into the next suspension.
  leaf.promise().wait = {};
  leaf.resume();
  if (entry.root.done() || entry.root.promise().error) {
    // Logged rather than passed on, so one failing routine does not keep the others from running.
    if (std::exception_ptr error = entry.root.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error("routine stopped by an exception: {}", e.what());
      } catch (...) {
        Log::Error("routine stopped by an unknown exception");
      }
    }
    return false;
  }
  // Looked up again because the routine may have entered or left a child while it ran.
  Arm(Leaf(entry.root).promise().wait, now);
  return true;
}

RoutineId RoutineRunner::Start(const void* owner, Routine routine, const Clock& now) {
  Routine::Handle root = routine.Release();
  if (!root) return 0;
  const RoutineId id = ++_nextId;
  _entries.push_back({id, owner, root});
  // Resume by id: the routine may start others, which can move the vector.
  ++_ticking;
  const bool alive = Resume(_entries.back(), now);
  --_ticking;
  if (!alive) {
    for (Entry& e : _entries) {
      if (e.id == id) e.stopped = true;
    }
  }
  Compact();
  // Ids count up from 1, so 0 can stand for a routine that was empty or ended in its first run.
  return alive ? id : 0;
}

void RoutineRunner::Stop(RoutineId id) {
  for (Entry& e : _entries) {
    if (e.id == id) e.stopped = true;
  }
  Compact();
}

void RoutineRunner::StopAll(const void* owner) {
  for (Entry& e : _entries) {
    if (e.owner == owner) e.stopped = true;
  }
  Compact();
}

void RoutineRunner::Clear() {
  for (Entry& e : _entries) e.stopped = true;
  Compact();
}

bool RoutineRunner::IsRunning(RoutineId id) const {
  return std::any_of(_entries.begin(), _entries.end(), [id](const Entry& e) { return e.id == id && !e.stopped; });
}

std::size_t RoutineRunner::Count() const {
  return static_cast<std::size_t>(
      std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Tick(Phase phase, const Clock& now) {
  ++_ticking;
  // Routines started during this tick wait for the next one.
  const std::size_t count = _entries.size();
  // Compact does nothing while _ticking is raised, so entries are never erased here and each index
  // keeps its entry.
  for (std::size_t i = 0; i < count; ++i) {
    if (_entries[i].stopped) continue;
    Routine::Handle leaf = Leaf(_entries[i].root);
    RoutineWait& wait = leaf.promise().wait;
    Arm(wait, now);
    if (!Ready(wait, phase, now)) continue;
    const RoutineId id = _entries[i].id;
    // Resume works on a copy because a routine that starts another may reallocate _entries.
    Entry copy = _entries[i];
    const bool alive = Resume(copy, now);
    // The vector may have grown while the routine ran; find the entry again by position (ids only grow).
    if (!alive && _entries[i].id == id) _entries[i].stopped = true;
  }
  --_ticking;
  Compact();
}

void RoutineRunner::Compact() {
  // Nested calls leave the clean-up to the outermost one, when no routine is being resumed from
  // here.
  if (_ticking > 0) return;
  for (Entry& e : _entries) {
    if (e.stopped && e.root) {
      e.root.destroy();
      e.root = nullptr;
    }
  }
  std::erase_if(_entries, [](const Entry& e) { return e.stopped; });
}

}  // namespace engine
