/*
 * Keeps the last known network state and raises an event when a new look differs from it. Start
 * makes one check at once and then runs a routine that repeats it; Stop ends the routine but keeps
 * the last state, the listeners and the probe.
 */
#include "platform/network/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/globals.h"
#include "engine/scene/tasks.h"

namespace platform {
namespace {

constexpr double kCheckIntervalSeconds = 2;

struct ReachabilityState {
  NetworkReachability status = NetworkReachability::NotReachable;
  engine::Event<NetworkReachability> changed;
  std::function<NetworkReachability()> probe;
  engine::RoutineId watch = 0;
  bool running = false;
};

NetworkReachability ProbeInterfaces() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
  NetworkReachability found = NetworkReachability::NotReachable;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || (i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
    const int family = i->ifa_addr->sa_family;
    // The list can also hold link-layer entries without an IP address, so only the two IP families
    // count.
    if (family == AF_INET || family == AF_INET6) found = NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  freeifaddrs(list);
  return found;
}

void Check() {
  ReachabilityState& state = engine::Globals::Get<ReachabilityState>();
  const NetworkReachability now = state.probe ? state.probe() : ProbeInterfaces();
  // The state begins as NotReachable, so a first check without a network raises nothing.
  if (now == state.status) return;
  // Stored before the event, so a listener that reads status() sees the new state.
  state.status = now;
  state.changed.Raise(now);
}

engine::Routine Watch() {
  for (;;) {
    // Real time, so the checks go on while the game's time scale is 0.
    co_await engine::WaitForSecondsRealtime(kCheckIntervalSeconds);
    Check();
  }
}

}  // namespace

void ReachabilityNotifier::Start() {
  ReachabilityState& state = engine::Globals::Get<ReachabilityState>();
  if (state.running) return;
  // Set before the first check, so a listener that calls Start from the event does not begin a
  // second routine.
  state.running = true;
  Check();
  state.watch = engine::Tasks::Run(Watch());
}

void ReachabilityNotifier::Stop() {
  ReachabilityState& state = engine::Globals::Get<ReachabilityState>();
  if (!state.running) return;
  state.running = false;
  engine::Tasks::Stop(state.watch);
}

bool ReachabilityNotifier::running() { return engine::Globals::Get<ReachabilityState>().running; }

NetworkReachability ReachabilityNotifier::status() { return engine::Globals::Get<ReachabilityState>().status; }

engine::Event<NetworkReachability>& ReachabilityNotifier::changed() {
  return engine::Globals::Get<ReachabilityState>().changed;
}

void ReachabilityNotifier::SetProbe(std::function<NetworkReachability()> probe) {
  engine::Globals::Get<ReachabilityState>().probe = std::move(probe);
}

}  // namespace platform
