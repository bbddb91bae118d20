#pragma once
/// Holds the frame rate at a target by sleeping out the rest of each frame's time.
#include <chrono>

namespace engine {

class FrameLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  /// Waits until 1/targetFrameRate s has passed since the previous Wait (none for a rate of 0 or less), then
  /// returns the real seconds since the previous Wait.
  double Wait(int targetFrameRate);

 private:
  Clock::time_point _last = Clock::now();
  Clock::time_point _next = Clock::now();
};

/// The game's frame-rate cap, frames per second (0 = uncapped).
class FrameRate {
 public:
  static int target();
  static void SetTarget(int framesPerSecond);
};

}  // namespace engine
