#include "engine/host/frame_limiter.h"

#include <algorithm>
#include <thread>

#include "engine/core/globals.h"

namespace engine {

namespace {
struct FrameRateState {
  int target = 60;
};
}  // namespace

double FrameLimiter::Wait(int targetFrameRate) {
  Clock::time_point now = Clock::now();
  if (targetFrameRate > 0) {
    const auto frame =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    // Aim at a fixed schedule so short sleeps do not add up; start afresh after a long stall.
    _next += frame;
    if (_next < now - frame) _next = now;
    if (_next > now) {
      std::this_thread::sleep_until(_next);
      now = Clock::now();
    }
  } else {
    _next = now;
  }
  const double seconds = std::chrono::duration<double>(now - _last).count();
  _last = now;
  return std::max(seconds, 0.0);
}

int FrameRate::target() { return Globals::Get<FrameRateState>().target; }
void FrameRate::SetTarget(int framesPerSecond) { Globals::Get<FrameRateState>().target = std::max(framesPerSecond, 0); }

}  // namespace engine
