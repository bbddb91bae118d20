#pragma once
/// A token bucket: `ratePerSecond` tokens flow in, at most `burst` are kept, each message spends some.
#include <algorithm>

namespace relay {

class RateLimit {
 public:
  RateLimit() = default;
  RateLimit(double ratePerSecond, double burst) : _rate(ratePerSecond), _burst(burst), _tokens(burst) {}

  /// True and spends `cost` when that many tokens are there at `now` (seconds).
  bool TrySpend(double now, double cost = 1) {
    _tokens = std::min(_burst, _tokens + (now - _last) * _rate);
    _last = now;
    if (_tokens < cost) return false;
    _tokens -= cost;
    return true;
  }

 private:
  double _rate = 0;
  double _burst = 0;
  double _tokens = 0;
  double _last = 0;
};

}  // namespace relay
