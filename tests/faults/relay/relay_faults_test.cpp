// Hostile clients against zarvo-relay on loopback: garbage datagrams, floods of connections and rooms from one
// address, damaged, truncated and oversized packets, and hostile records inside a session, while two honest players
// keep driving in a room of their own. The relay runs in a process of its own: a crash is its exit, a hang is a
// relay that stops passing the honest players' state or answering a new one. Under ctest a short sample runs;
// ZARVO_FAULTS_FULL=1 runs the whole set, two million datagrams among it.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "faults/full_run.h"
#include "relay/raw_client.h"
#include "relay/relay_fixture.h"

extern char** environ;

namespace {

using namespace relay_testing;
using Clock = std::chrono::steady_clock;

using faults::FullRun;

double SecondsSince(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }

/// A free UDP port on loopback, as the system hands one out.
std::uint16_t FreePort() {
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  const bool bound = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                     getsockname(s, reinterpret_cast<sockaddr*>(&a), &length) == 0;
  close(s);
  return bound ? ntohs(a.sin_port) : 0;
}

/// zarvo-relay as its own process, its log in a file.
class RelayProcess {
 public:
  explicit RelayProcess(std::filesystem::path log) : _log(std::move(log)) {}
  ~RelayProcess() { Stop(); }
  RelayProcess(const RelayProcess&) = delete;
  RelayProcess& operator=(const RelayProcess&) = delete;

  void Start() {
    port = FreePort();
    ASSERT_NE(port, 0) << "no free port on loopback";
    const std::string listen = "127.0.0.1:" + std::to_string(port);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, _log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::string binary = ZARVO_RELAY_BINARY;
    std::string flag = "--listen";
    char* argv[] = {binary.data(), flag.data(), const_cast<char*>(listen.c_str()), nullptr};
    const int failed = posix_spawn(&_pid, binary.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    ASSERT_EQ(failed, 0) << "cannot start " << binary;
  }

  /// False once the process has ended; `crashed` tells whether it ended badly.
  bool Alive() {
    if (_pid <= 0) return false;
    int status = 0;
    if (waitpid(_pid, &status, WNOHANG) != _pid) return true;
    _pid = -1;
    crashed = WIFSIGNALED(status) || WEXITSTATUS(status) != 0;
    return false;
  }

  void Stop() {
    if (_pid <= 0) return;
    kill(_pid, SIGTERM);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
  }

  std::string address() const { return "127.0.0.1:" + std::to_string(port); }

  int LogLines() const {
    std::ifstream in(_log);
    int lines = 0;
    for (std::string line; std::getline(in, line);) ++lines;
    return lines;
  }

  std::uint16_t port = 0;
  bool crashed = false;

 private:
  std::filesystem::path _log;
  pid_t _pid = -1;
};

/// Two honest players in a room, one driving; its state reaching the other is the relay's pulse.
class HonestPair {
 public:
  explicit HonestPair(const std::string& address) : a(address, "alice"), b(address, "bob") {}

  bool Join() {
    auto sa = a.Start("lobby", "Honest");
    if (!PumpUntil({&a}, [&] { return sa->IsDone(); }) || !sa->Result().ok) return false;
    auto sb = b.Start("lobby", "Honest");
    if (!PumpUntil({&a, &b}, [&] { return sb->IsDone(); }) || !sb->Result().ok) return false;
    if (!a.SpawnPlayer()) return false;
    _id = a.own->Id();
    return PumpUntil({&a, &b}, [&] { return Progressed(); });
  }

  void Pump() {
    a.runner.Update();
    b.runner.Update();
    if (Progressed()) {
      const double gap = SecondsSince(_lastProgress);
      if (gap > longestGap) longestGap = gap;
      _lastProgress = Clock::now();
    }
  }

  /// Whether the state still flows: waits up to `seconds` for the next tick of it.
  bool Flowing(double seconds) {
    const std::int64_t before = _seenTick;
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
      Pump();
      if (_seenTick > before) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }

  bool Running() const { return a.runner.IsRunning() && b.runner.IsRunning(); }
  ObjectId Id() const { return _id; }

  TestClient a;
  TestClient b;
  double longestGap = 0;

 private:
  bool Progressed() {
    NetworkObject* o = b.runner.FindObject(_id);
    if (!o || o->LastReceivedTick() <= _seenTick) return false;
    _seenTick = o->LastReceivedTick();
    return true;
  }

  ObjectId _id = 0;
  std::int64_t _seenTick = 0;
  Clock::time_point _lastProgress = Clock::now();
};

struct Figures {
  std::uint64_t datagrams = 0;
  std::uint64_t connections = 0;
  std::uint64_t rooms = 0;
  std::uint64_t packets = 0;
  std::uint64_t records = 0;
  int crashes = 0;
  int hangs = 0;
  int honestDropped = 0;
  std::uint64_t variants() const { return datagrams + connections + rooms + packets + records; }
};

class RelayFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    _relay.Start();
    ASSERT_TRUE(Restart(false));
  }

  /// A fresh relay (after a crash) and honest players in it.
  bool Restart(bool newRelay) {
    if (newRelay) _relay.Start();
    _pair.reset();
    for (int attempt = 0; attempt < 50 && !_pair; ++attempt) {
      auto pair = std::make_unique<HonestPair>(_relay.address());
      if (pair->Join()) {
        _pair = std::move(pair);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    }
    return _pair != nullptr;
  }

  void PumpHonest() {
    if (_pair) _pair->Pump();
  }

  /// After each kind of attack: the relay is up, the honest room still plays, and a newcomer is answered.
  void Check(const char* what) {
    if (!_relay.Alive()) {
      ++figures.crashes;
      ADD_FAILURE() << "the relay ended during " << what << (_relay.crashed ? " (crashed)" : "");
      ASSERT_TRUE(Restart(true));
      return;
    }
    if (!_pair->Running()) {
      ++figures.honestDropped;
      ADD_FAILURE() << "an honest player lost the room during " << what;
      ASSERT_TRUE(Restart(false));
      return;
    }
    if (!_pair->Flowing(3)) {
      ++figures.hangs;
      ADD_FAILURE() << "the honest player's state stopped after " << what;
    }
    TestClient newcomer(_relay.address(), "newcomer");
    auto joined = newcomer.runner.JoinSessionLobby("lobby");
    const bool answered = PumpUntil({&newcomer}, [&] {
      PumpHonest();
      return joined->IsDone();
    });
    if (!answered || !joined->Result().ok) {
      ++figures.hangs;
      ADD_FAILURE() << "a newcomer was not answered after " << what;
    }
  }

  std::uint32_t Random(std::uint32_t below) { return std::uniform_int_distribution<std::uint32_t>(0, below - 1)(_rng); }
  Bytes RandomBytes(std::size_t n) {
    Bytes out(n);
    for (auto& b : out) b = static_cast<std::uint8_t>(Random(256));
    return out;
  }

  // ---- attacks --------------------------------------------------------------------------------------------------

  /// Datagrams that are no connection at all: noise, and noise behind a header the transport would read.
  void GarbageDatagrams(std::uint64_t count) {
    const int s = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.9", &from.sin_addr);
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&from), sizeof from), 0) << "cannot send from 127.0.0.9";
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(_relay.port);
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    Bytes d;
    for (std::uint64_t i = 0; i < count; ++i) {
      const std::uint32_t kind = Random(100);
      const std::size_t size = kind < 60 ? Random(48) : kind < 95 ? Random(1400) : Random(65507);
      d = RandomBytes(size);
      if (kind % 2 == 0 && size >= 8) {
        // A connection-less header, or one naming a slot, then commands of every type.
        const std::uint16_t peerId = kind % 4 == 0 ? 0x0FFF : static_cast<std::uint16_t>(Random(0x1000));
        const std::uint16_t flags = static_cast<std::uint16_t>(Random(4) << 14);
        d[0] = static_cast<std::uint8_t>((peerId | flags) >> 8);
        d[1] = static_cast<std::uint8_t>(peerId);
        d[4] = static_cast<std::uint8_t>(Random(13) | (Random(4) << 6));
      }
      while (sendto(s, d.data(), d.size(), MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&to), sizeof to) < 0 &&
             (errno == EAGAIN || errno == EWOULDBLOCK)) {
        PumpHonest();
      }
      if (i % 2000 == 0) PumpHonest();
    }
    close(s);
    figures.datagrams += count;
  }

  /// One socket opening `count` connections, as many as it can get, then closing them.
  void ConnectionFlood(std::size_t count, const char* from) {
    Swarm swarm(_relay.port, count, from);
    const auto began = Clock::now();
    while (SecondsSince(began) < 1.5) {
      swarm.Pump();
      PumpHonest();
      if (swarm.Count(&Swarm::Slot::connected) + swarm.DroppedFor(ShutdownReason::TooManyConnections) == count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The one past the limit is connected until the relay's reason reaches it.
    for (int k = 0; k < 50; ++k) {
      swarm.Pump();
      PumpHonest();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_LE(swarm.Count(&Swarm::Slot::connected), relay::RelaySettings{}.maxClientsPerAddress);
    figures.connections += count;
  }

  /// Every connection of one address opening a room of its own.
  void RoomFlood(std::size_t count, const char* from) {
    Swarm swarm(_relay.port, count, from);
    PumpUntil({}, [&] {
      swarm.Pump();
      PumpHonest();
      return swarm.Count(&Swarm::Slot::connected) == std::min(count, relay::RelaySettings{}.maxClientsPerAddress);
    });
    for (std::size_t i = 0; i < count; ++i) {
      if (swarm.slots[i].connected) swarm.Send(i, StartSession{"lobby", "Flood " + std::to_string(_rng()), {}, 8});
    }
    PumpUntil(
        {},
        [&] {
          swarm.Pump();
          PumpHonest();
          return false;
        },
        0.2);
    EXPECT_LE(swarm.Count(&Swarm::Slot::joined), relay::RelaySettings{}.maxSessionsPerAddress);
    figures.rooms += count;
  }

  /// A client message of any kind with fields a client may or may not send.
  Bytes SomeMessage(PlayerId player) {
    const ObjectId object = MakeObjectId(Random(3) == 0 ? static_cast<PlayerId>(Random(70000)) : player,
                                         static_cast<std::uint16_t>(Random(20)));
    switch (Random(6)) {
      case 0:
        return Encode(JoinLobby{Random(2) ? "lobby" : std::string(Random(65), 'L')});
      case 1:
        return Encode(StartSession{"hostile",
                                   "H" + std::to_string(Random(40)),
                                   {{std::string(Random(33), 'k'), std::string(Random(65), 'v')}},
                                   static_cast<std::uint8_t>(Random(256))});
      case 2:
        return Encode(SpawnObject{object, Random(8) ? "BasePlayer" : "", RandomBytes(Random(kMaxSpawnBlockBytes + 1)),
                                  RandomBytes(Random(kMaxStateBlockBytes + 1))});
      case 3:
        return Encode(DespawnObject{object});
      case 4:
        return Encode(RequestAuthority{object});
      default: {
        StateUpdate update{static_cast<std::uint32_t>(Random(3) ? Random(1000) : 0xFFFFFFFFu), {}};
        for (std::uint32_t i = Random(kMaxObjectsPerPlayer + 1); i > 0; --i) {
          update.objects.push_back({object, RandomBytes(Random(2) ? 72 : Random(kMaxStateBlockBytes + 1))});
        }
        return Encode(update);
      }
    }
  }

  /// The same message damaged: cut short, bits flipped, bytes added, another type, noise, a packet of the largest
  /// size.
  Bytes Damage(Bytes m) {
    switch (Random(7)) {
      case 0:
        break;
      case 1:
        m.resize(Random(static_cast<std::uint32_t>(m.size())));
        break;
      case 2:
        for (std::uint32_t i = 1 + Random(8); i > 0; --i)
          m[Random(static_cast<std::uint32_t>(m.size()))] ^= 1 << Random(8);
        break;
      case 3: {
        const Bytes tail = RandomBytes(1 + Random(16));
        m.insert(m.end(), tail.begin(), tail.end());
        break;
      }
      case 4:
        m[2] = static_cast<std::uint8_t>(Random(256));
        break;
      case 5:
        m = RandomBytes(Random(2000));
        break;
      default:
        m.resize(kMaxPacketBytes);
        break;
    }
    return m;
  }

  /// Connections that each send a few damaged packets, from addresses that change batch by batch.
  void DamagedPackets(int batches) {
    for (int batch = 0; batch < batches; ++batch) {
      const std::string from = "127.0." + std::to_string(10 + batch % 200) + "." + std::to_string(1 + batch % 250);
      Swarm swarm(_relay.port, 8, from.c_str());
      PumpUntil({}, [&] {
        swarm.Pump();
        PumpHonest();
        return swarm.Count(&Swarm::Slot::connected) == swarm.slots.size();
      });
      for (std::size_t i = 0; i < swarm.slots.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
          swarm.SendBytes(i, Damage(SomeMessage(static_cast<PlayerId>(1 + Random(3)))),
                          Random(2) ? Channel::Reliable : Channel::State);
          ++figures.packets;
        }
      }
      for (int k = 0; k < 20; ++k) {
        swarm.Pump();
        PumpHonest();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
  }

  /// A player in the honest room whose records are noise: objects with random blocks, states of every size for its
  /// own objects and for the honest player's, requests for its authority, despawns of it.
  void HostileRecords(int messages) {
    RawClient rogue(_relay.port);
    PumpUntil({}, [&] {
      rogue.Pump();
      PumpHonest();
      return rogue.connected;
    });
    rogue.Send(StartSession{"lobby", "Honest", {}, 8});
    PumpUntil({}, [&] {
      rogue.Pump();
      PumpHonest();
      return rogue.Last<SessionJoined>() != nullptr || rogue.dropReason;
    });
    const SessionJoined* joined = rogue.Last<SessionJoined>();
    ASSERT_NE(joined, nullptr);
    const PlayerId me = joined->localPlayer;
    const ObjectId honest = _pair->Id();
    for (std::uint16_t serial = 1; serial <= 4; ++serial) {
      // A player block of the right size and of any other, a car state of the right size.
      rogue.Send(SpawnObject{MakeObjectId(me, serial), "BasePlayer", RandomBytes(serial == 1 ? 2032 : Random(4097)),
                             RandomBytes(72)});
    }
    for (int i = 0; i < messages; ++i) {
      const ObjectId target = Random(4) == 0 ? honest : MakeObjectId(me, static_cast<std::uint16_t>(1 + Random(4)));
      switch (Random(8)) {
        case 0:
          rogue.Send(RequestAuthority{target});
          break;
        case 1:
          rogue.Send(DespawnObject{honest});
          break;
        default:
          rogue.Send(StateUpdate{static_cast<std::uint32_t>(i), {{target, RandomBytes(Random(3) ? 72 : Random(257))}}},
                     Channel::State);
          break;
      }
      ++figures.records;
      if (i % 16 == 0) {
        rogue.Pump();
        PumpHonest();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    }
    NetworkObject* seen = _pair->b.runner.FindObject(honest);
    ASSERT_NE(seen, nullptr) << "the honest player's car is still there";
    EXPECT_EQ(seen->StateAuthority(), _pair->a.runner.LocalPlayer()) << "and still the honest player's";
  }

  Figures figures;
  std::mt19937 _rng{20270102};
  const std::filesystem::path _logPath =
      std::filesystem::temp_directory_path() / ("zarvo-relay-faults-" + std::to_string(getpid()) + ".log");
  RelayProcess _relay{_logPath};
  std::unique_ptr<HonestPair> _pair;
};

TEST_F(RelayFaults, HostileClientsNeitherFellTheRelayNorStopTheHonestRoom) {
  const bool full = FullRun();
  const auto began = Clock::now();
  const int rounds = full ? 10 : 1;
  for (int round = 0; round < rounds; ++round) {
    GarbageDatagrams(full ? 200000 : 20000);
    Check("garbage datagrams");
    ConnectionFlood(full ? 256 : 64, "127.0.0.2");
    Check("a connection flood");
    RoomFlood(relay::RelaySettings{}.maxClientsPerAddress, "127.0.0.3");
    Check("a room flood");
    DamagedPackets(full ? 200 : 12);
    Check("damaged packets");
    HostileRecords(full ? 5000 : 400);
    Check("hostile records");
  }
  const double seconds = SecondsSince(began);
  _relay.Stop();
  const int logLines = _relay.LogLines();
  std::filesystem::remove(_logPath);

  std::printf("figure faults.relay.variants %llu\n", static_cast<unsigned long long>(figures.variants()));
  std::printf("figure faults.relay.crashes %d\n", figures.crashes);
  std::printf("figure faults.relay.hangs %d\n", figures.hangs);
  std::printf("figure faults.relay.honest_dropped %d\n", figures.honestDropped);
  std::printf("figure faults.relay.datagrams %llu\n", static_cast<unsigned long long>(figures.datagrams));
  std::printf("figure faults.relay.connections %llu\n", static_cast<unsigned long long>(figures.connections));
  std::printf("figure faults.relay.rooms %llu\n", static_cast<unsigned long long>(figures.rooms));
  std::printf("figure faults.relay.packets %llu\n", static_cast<unsigned long long>(figures.packets));
  std::printf("figure faults.relay.records %llu\n", static_cast<unsigned long long>(figures.records));
  std::printf("figure faults.relay.log_lines %d\n", logLines);
  std::printf("figure faults.relay.seconds %d\n", static_cast<int>(seconds));
  std::printf("figure faults.relay.longest_state_gap_ms %d\n", static_cast<int>(_pair->longestGap * 1000));
  // The relay's own lines (start, stop) and what its throttle lets through: a few a second at most.
  EXPECT_LE(logLines, 30 + static_cast<int>(3 * seconds));
}

}  // namespace
