#pragma once
/// Keeps what clients do wrong from flooding the relay's log: at most one line per address in each window, and at
/// most a few lines a second in all. A line that is held back is counted, and the next line of its address says
/// how many there were.
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "relay/rate_limit.h"

namespace relay {

class LogThrottle {
 public:
  explicit LogThrottle(double secondsPerAddress = 10, double linesPerSecond = 2, double burst = 20)
      : _window(secondsPerAddress), _overall(linesPerSecond, burst) {}

  /// Whether a line about `address` may be written at `now` (seconds); when it may, how many lines about that
  /// address were held back since its last one.
  std::optional<std::uint64_t> Allow(std::uint32_t address, double now) {
    if (_addresses.size() >= kMaxAddresses) Prune(now);
    auto [it, fresh] = _addresses.try_emplace(address);
    Entry& e = it->second;
    if ((!fresh && now < e.nextAt) || !_overall.TrySpend(now)) {
      ++e.heldBack;
      return std::nullopt;
    }
    e.nextAt = now + _window;
    const std::uint64_t heldBack = e.heldBack;
    e.heldBack = 0;
    return heldBack;
  }

 private:
  struct Entry {
    double nextAt = 0;
    std::uint64_t heldBack = 0;
  };
  static constexpr std::size_t kMaxAddresses = 4096;

  /// Forgets addresses whose window has passed with nothing held back; when every address is busy, all of them
  /// (they may then write again sooner, within the overall limit).
  void Prune(double now) {
    std::erase_if(_addresses, [now](const auto& kv) { return now >= kv.second.nextAt && kv.second.heldBack == 0; });
    if (_addresses.size() >= kMaxAddresses) _addresses.clear();
  }

  double _window;
  RateLimit _overall;
  std::unordered_map<std::uint32_t, Entry> _addresses;
};

}  // namespace relay
