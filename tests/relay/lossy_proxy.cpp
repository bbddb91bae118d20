/*
 * Passes UDP datagrams between clients and one target port on loopback, late and with losses. Each
 * client address gets its own upstream socket, so the target sees separate senders and a reply is
 * matched to its client by the socket it arrives on. One thread receives, queues and sends; the
 * queue and the maps are locals of Run, and what other threads touch while it runs is the atomic
 * stop flag and counters.
 */
#include "lossy_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <map>
#include <random>
#include <vector>

namespace relay_testing {

namespace {

// Port 0 lets the system pick a free port, which PortOf can then read back.
int BoundSocket(std::uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(port);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  return fd;
}

std::uint16_t PortOf(int fd) {
  sockaddr_in a{};
  socklen_t n = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n);
  return ntohs(a.sin_port);
}

}  // namespace

LossyProxy::LossyProxy(std::uint16_t targetPort, double delaySeconds, double lossRate, std::uint64_t seed)
    : _targetPort(targetPort), _delay(delaySeconds), _loss(lossRate), _seed(seed) {
  _listen = BoundSocket(0);
  _port = PortOf(_listen);
  // Started last, because Run uses the listening socket from its first round.
  _thread = std::thread([this] { Run(); });
}

LossyProxy::~LossyProxy() {
  // The order matters: Run sees the flag within about a millisecond, its poll timeout, and the
  // socket may be closed once the thread has ended.
  _stop = true;
  _thread.join();
  ::close(_listen);
}

void LossyProxy::Run() {
  using Clock = std::chrono::steady_clock;
  struct Datagram {
    Clock::time_point due;
    // The socket to send from, not the one it came in on. Replies leave through the listening
    // socket, so a client hears from the address it wrote to.
    int fromFd;
    sockaddr_in to;
    std::vector<std::uint8_t> bytes;
  };
  std::mt19937_64 rng(_seed);
  std::uniform_real_distribution<double> chance(0, 1);
  std::deque<Datagram> queue;             // a fixed delay keeps it in order of due time
  std::map<std::uint64_t, int> upstream;  // client address -> socket facing the target
  std::map<int, sockaddr_in> clientOf;    // upstream socket -> client address
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  target.sin_port = htons(_targetPort);
  const auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(_delay));
  // Larger than any UDP payload, so no datagram is cut short.
  std::vector<std::uint8_t> buffer(65536);

  auto take = [&](int fd, const sockaddr_in& to) {
    sockaddr_in from{};
    socklen_t n = sizeof from;
    const ssize_t got =
        ::recvfrom(fd, buffer.data(), buffer.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &n);
    if (got < 0) return;
    // One draw for each datagram received: a rate of 0.05 drops about one in twenty, 0 drops none.
    // A first datagram lost here opens no upstream socket.
    if (chance(rng) < _loss) {
      ++_dropped;
      return;
    }
    if (fd == _listen) {
      // The 32-bit address sits above the 16-bit port, so different clients cannot share a key.
      // Both stay in network byte order, as they are just compared.
      const std::uint64_t key = (static_cast<std::uint64_t>(from.sin_addr.s_addr) << 16) | from.sin_port;
      auto it = upstream.find(key);
      if (it == upstream.end()) {
        const int up = BoundSocket(0);
        it = upstream.emplace(key, up).first;
        clientOf[up] = from;
      }
      queue.push_back({Clock::now() + delay, it->second, target, {buffer.begin(), buffer.begin() + got}});
    } else {
      queue.push_back({Clock::now() + delay, _listen, to, {buffer.begin(), buffer.begin() + got}});
    }
  };

  while (!_stop) {
    // Built anew each round, because a new client adds a socket to watch.
    std::vector<pollfd> fds{{_listen, POLLIN, 0}};
    for (const auto& [up, client] : clientOf) fds.push_back({up, POLLIN, 0});
    ::poll(fds.data(), fds.size(), 1);
    // Walks the poll list and not clientOf, since `take` may add to that map.
    for (const pollfd& p : fds) {
      if (!(p.revents & POLLIN)) continue;
      take(p.fd, p.fd == _listen ? target : clientOf[p.fd]);
    }
    const auto now = Clock::now();
    while (!queue.empty() && queue.front().due <= now) {
      const Datagram& d = queue.front();
      ::sendto(d.fromFd, d.bytes.data(), d.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&d.to), sizeof d.to);
      ++_forwarded;
      queue.pop_front();
    }
  }
  // Datagrams still waiting for their time are discarded with the queue.
  for (const auto& [up, client] : clientOf) ::close(up);
}

}  // namespace relay_testing
