#pragma once
// A UDP proxy on loopback that holds every datagram for a fixed delay and drops a share of them, both ways.
#include <atomic>
#include <cstdint>
#include <thread>

namespace relay_testing {

class LossyProxy {
 public:
  LossyProxy(std::uint16_t targetPort, double delaySeconds, double lossRate, std::uint64_t seed = 1);
  ~LossyProxy();
  LossyProxy(const LossyProxy&) = delete;
  LossyProxy& operator=(const LossyProxy&) = delete;

  std::uint16_t port() const { return _port; }
  std::uint64_t forwarded() const { return _forwarded; }
  std::uint64_t dropped() const { return _dropped; }

 private:
  void Run();

  std::uint16_t _targetPort;
  double _delay;
  double _loss;
  std::uint64_t _seed;
  int _listen = -1;
  std::uint16_t _port = 0;
  std::atomic<bool> _stop{false};
  std::atomic<std::uint64_t> _forwarded{0};
  std::atomic<std::uint64_t> _dropped{0};
  std::thread _thread;
};

}  // namespace relay_testing
