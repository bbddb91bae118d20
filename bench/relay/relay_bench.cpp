// One relay thread carrying many players over loopback. Each player owns one object and publishes a 72-byte state
// every network tick; every other player of its room should receive each one. Prints:
//   relay.players            players in sessions during the measurement
//   relay.rooms              sessions they were spread over
//   relay.delivered_percent  states received of those that left their owners for the relay, times the others in
//                            the room: a state that its owner's next tick overwrote before it went out (a client
//                            thread running late) never reached the relay and is not the relay's to deliver
//   relay.left_percent       states that left their owners, of those the owners wrote: how well the client threads
//                            kept pace
//   relay.kernel_udp_drops   datagrams the kernel dropped for a full receive buffer meanwhile, on every socket of
//                            the machine
//   relay.p50_ms, p99_ms     median and 99th percentile of the time from a state's write by its owner to the
//                            moment another player's Update sees it
//   relay.rate_limited       messages the relay dropped for going over a client's budget
//   relay.cpu_percent        processor time of the relay thread (user and system) over wall time
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/net/network_runner.h"
#include "relay/relay_server.h"

namespace {

using namespace engine::net;
using Clock = std::chrono::steady_clock;

struct BenchState {  // the size of a car's state
  std::uint32_t seq = 0;
  std::int32_t player = 0;
  std::int64_t sentNs = 0;
  float rest[14] = {};
};
static_assert(sizeof(BenchState) == 72);

/// User and system time of one thread of this process, from /proc.
double ThreadCpuSeconds(pid_t tid) {
  std::FILE* f = std::fopen(("/proc/self/task/" + std::to_string(tid) + "/stat").c_str(), "r");
  if (!f) return 0;
  char line[1024] = {};
  const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  // Fields after the command name (which ends with the last ')'): state is field 3, utime 14, stime 15.
  const char* p = std::strrchr(line, ')');
  if (!p || n == 0) return 0;
  unsigned long utime = 0;
  unsigned long stime = 0;
  std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime);
  return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// Datagrams the kernel dropped for want of room in a receive buffer, all sockets of the machine.
std::uint64_t UdpReceiveBufferErrors() {
  std::FILE* f = std::fopen("/proc/net/snmp", "r");
  if (!f) return 0;
  char names[1024] = {};
  char values[1024] = {};
  std::uint64_t errors = 0;
  while (std::fgets(names, sizeof names, f) && std::fgets(values, sizeof values, f)) {
    if (std::strncmp(names, "Udp:", 4) != 0) continue;
    // The fields are in the same order on both lines: InDatagrams NoPorts InErrors OutDatagrams RcvbufErrors ...
    unsigned long long in = 0, noPorts = 0, inErrors = 0, out = 0, rcvbuf = 0;
    std::sscanf(values, "Udp: %llu %llu %llu %llu %llu", &in, &noPorts, &inErrors, &out, &rcvbuf);
    errors = rcvbuf;
    break;
  }
  std::fclose(f);
  return errors;
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

struct Window {
  std::atomic<std::int64_t> beginNs{0};
  std::atomic<std::int64_t> endNs{0};
  bool Contains(std::int64_t ns) const { return beginNs && ns >= beginNs && ns < endNs; }
};

class BenchPlayer : public INetworkObjectProvider {
 public:
  BenchPlayer(const std::string& address, int room, const Window& window)
      : runner(address), _room(room), _window(window) {
    runner.SetObjectProvider(this);
    runner.networkTick.Add(_life, [this](std::int64_t) { Publish(); });
  }

  void Start() {
    StartGameArgs args;
    args.customLobbyName = "bench";
    args.sessionName = "room-" + std::to_string(_room);
    start = runner.StartGame(args);
  }

  void Update() {
    runner.Update();
    CountWhatLeft();
    if (!spawned && runner.IsRunning()) {
      runner.Spawn("car");
      spawned = true;
    }
    const std::int64_t now = NowNs();
    for (NetworkObject* o : runner.Objects()) {
      if (o->HasStateAuthority()) continue;
      BenchState s;
      if (!o->ReadStateRecord(s)) continue;
      std::uint32_t& last = _lastSeq[o->Id()];
      if (s.seq <= last) continue;
      last = s.seq;
      if (!_window.Contains(s.sentNs)) continue;
      ++received;
      latenciesMs.push_back(static_cast<float>((now - s.sentNs) / 1e6));
    }
  }

  void OnSpawned(NetworkRunner&, NetworkObject& o) override {
    if (o.HasStateAuthority()) o.WriteStateRecord(BenchState{});
  }
  void OnDespawned(NetworkRunner&, NetworkObject& o) override { _lastSeq.erase(o.Id()); }

  engine::Lifetime _life;
  NetworkRunner runner;
  NetworkTaskHandle start;
  bool spawned = false;
  std::uint64_t published = 0;  // in the window, times the others in the room at that moment
  std::uint64_t received = 0;
  std::uint64_t left = 0;  // states in the window that went out to the relay, times the others in the room
  std::vector<float> latenciesMs;

 private:
  /// A state goes out at the end of the Update whose tick wrote it; one written over by a later tick of the same
  /// Update never leaves this player.
  void CountWhatLeft() {
    for (NetworkObject* o : runner.Objects()) {
      BenchState s;
      if (!o->HasStateAuthority() || !o->ReadStateRecord(s) || s.seq == _lastLeft) continue;
      _lastLeft = s.seq;
      if (_window.Contains(s.sentNs)) left += runner.ActivePlayers().size() - 1;
    }
  }

  void Publish() {
    for (NetworkObject* o : runner.Objects()) {
      if (!o->HasStateAuthority()) continue;
      BenchState s;
      s.seq = ++_seq;
      s.player = runner.LocalPlayer().playerId;
      s.sentNs = NowNs();
      o->WriteStateRecord(s);
      if (_window.Contains(s.sentNs)) published += runner.ActivePlayers().size() - 1;
    }
  }

  int _room;
  const Window& _window;
  std::uint32_t _seq = 0;
  std::uint32_t _lastLeft = 0;
  std::map<ObjectId, std::uint32_t> _lastSeq;
};

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"zarvo-bench-relay"};
  int players = 1000;
  int perRoom = 4;
  int threads = 6;
  double seconds = 10;
  app.add_option("--players", players)->capture_default_str();
  app.add_option("--per-room", perRoom)->capture_default_str();
  app.add_option("--threads", threads, "client threads")->capture_default_str();
  app.add_option("--seconds", seconds, "measured time")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);

  // One socket per simulated player.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  relay::RelaySettings settings;
  settings.maxClients = static_cast<std::size_t>(players) + 16;
  settings.maxSessions = static_cast<std::size_t>(players);
  // Every bench player comes from this one computer.
  settings.maxClientsPerAddress = settings.maxClients;
  settings.maxSessionsPerAddress = settings.maxSessions;
  auto server = relay::RelayServer::Listen({"127.0.0.1", 0}, settings);
  if (!server) {
    std::fprintf(stderr, "cannot start the relay\n");
    return 1;
  }
  std::atomic<pid_t> relayTid{0};
  std::thread relayThread([&] {
    relayTid = static_cast<pid_t>(syscall(SYS_gettid));
    server->Run();
  });
  const std::string address = "127.0.0.1:" + std::to_string(server->port());

  Window window;
  std::vector<std::unique_ptr<BenchPlayer>> all;
  for (int i = 0; i < players; ++i) all.push_back(std::make_unique<BenchPlayer>(address, i / perRoom, window));

  std::atomic<bool> stop{false};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      std::vector<BenchPlayer*> mine;
      for (std::size_t i = static_cast<std::size_t>(t); i < all.size(); i += static_cast<std::size_t>(threads)) {
        mine.push_back(all[i].get());
      }
      // Join gradually, as players would, rather than all in one instant.
      for (std::size_t i = 0; i < mine.size(); ++i) {
        mine[i]->Start();
        for (std::size_t j = 0; j <= i; ++j) mine[j]->Update();
      }
      while (!stop) {
        const auto loopStart = Clock::now();
        for (BenchPlayer* p : mine) p->Update();
        // Each player polls every 4 ms or so: what is measured is the relay, not how late a frame picks a state up.
        std::this_thread::sleep_until(loopStart + std::chrono::milliseconds(4));
      }
    });
  }

  // Wait until everyone has joined and spawned, then warm up and measure.
  const auto setupDeadline = Clock::now() + std::chrono::seconds(60);
  auto joined = [&] { return std::count_if(all.begin(), all.end(), [](auto& p) { return p->spawned; }); };
  while (joined() < players && Clock::now() < setupDeadline) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const long inSessions = joined();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const double cpuBefore = ThreadCpuSeconds(relayTid);
  const std::uint64_t rateLimitedBefore = server->stats().rateLimited;
  const std::uint64_t udpDropsBefore = UdpReceiveBufferErrors();
  const auto measuredFrom = Clock::now();
  window.endNs = NowNs() + static_cast<std::int64_t>(seconds * 1e9);
  window.beginNs = NowNs();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds + 0.5));
  const double cpuSeconds = ThreadCpuSeconds(relayTid) - cpuBefore;
  const std::uint64_t rateLimited = server->stats().rateLimited - rateLimitedBefore;
  const std::uint64_t udpDrops = UdpReceiveBufferErrors() - udpDropsBefore;
  const double measuredSeconds = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
  stop = true;
  for (auto& w : workers) w.join();

  std::uint64_t published = 0;
  std::uint64_t received = 0;
  std::uint64_t left = 0;
  std::vector<float> latencies;
  for (auto& p : all) {
    published += p->published;
    received += p->received;
    left += p->left;
    latencies.insert(latencies.end(), p->latenciesMs.begin(), p->latenciesMs.end());
  }
  double p50 = 0;
  double p99 = 0;
  if (!latencies.empty()) {
    auto at = latencies.begin() + static_cast<std::ptrdiff_t>(latencies.size() * 99 / 100);
    std::nth_element(latencies.begin(), at, latencies.end());
    p99 = *at;
    auto median = latencies.begin() + static_cast<std::ptrdiff_t>(latencies.size() / 2);
    std::nth_element(latencies.begin(), median, at);
    p50 = *median;
  }
  std::printf("relay.players %ld\n", inSessions);
  std::printf("relay.rooms %d\n", (players + perRoom - 1) / perRoom);
  std::printf("relay.delivered_percent %.2f\n",
              left ? 100.0 * static_cast<double>(received) / static_cast<double>(left) : 0.0);
  std::printf("relay.left_percent %.2f\n",
              published ? 100.0 * static_cast<double>(left) / static_cast<double>(published) : 0.0);
  std::printf("relay.kernel_udp_drops %llu\n", static_cast<unsigned long long>(udpDrops));
  std::printf("relay.rate_limited %llu\n", static_cast<unsigned long long>(rateLimited));
  std::printf("relay.p50_ms %.2f\n", p50);
  std::printf("relay.p99_ms %.2f\n", p99);
  std::printf("relay.cpu_percent %.1f\n", 100.0 * cpuSeconds / measuredSeconds);

  all.clear();
  server->Stop();
  relayThread.join();
  return 0;
}
