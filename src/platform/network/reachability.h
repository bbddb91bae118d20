#pragma once
/// Whether the device can reach a network, as a phone's reachability notifier tells it: once switched on it looks
/// now and then every two seconds of real time, and raises `changed` whenever the answer differs from the last one.
/// On the desktop a network is reachable while any interface other than loopback is up and has an address; nothing
/// is sent anywhere to find out.
#include <functional>

#include "engine/core/event.h"

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaLocalAreaNetwork };

class ReachabilityNotifier {
 public:
  /// Switches the notifier on (again): reads the state at once, then keeps watching for the rest of the run.
  static void Start();
  static void Stop();
  static bool running();
  /// The last state read; NotReachable before the first Start.
  static NetworkReachability status();
  /// Raised on the main thread with the new state, in the check that saw it change.
  static engine::Event<NetworkReachability>& changed();

  /// Replaces the look at the device's interfaces for the rest of the run (tests).
  static void SetProbe(std::function<NetworkReachability()> probe);
};

}  // namespace platform
