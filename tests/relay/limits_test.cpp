#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/log.h"
#include "raw_client.h"
#include "relay/log_throttle.h"
#include "relay_fixture.h"

namespace {

using namespace relay_testing;

constexpr const char* kLobby = "lobby";

/// Pumps the swarm and the honest clients until `done` holds.
bool PumpSwarm(Swarm& swarm, const std::vector<TestClient*>& clients, const std::function<bool()>& done,
               double seconds = 10) {
  // PumpUntil updates TestClients alone, so the swarm is serviced inside the condition, just
  // before `done` looks at its slots.
  return PumpUntil(
      clients,
      [&] {
        swarm.Pump();
        return done();
      },
      seconds);
}

/// An honest player on 127.0.0.1 who opens or joins `session` and sees the other's state.
void ExpectTwoPlayersCanPlay(RelayThread& relay, const std::string& session) {
  // Alice's start is finished before bob's begins, so the two requests cannot race to open the
  // session. A failed ASSERT leaves this helper, not the test that called it.
  TestClient a(relay.address(), "alice");
  TestClient b(relay.address(), "bob");
  auto sa = a.Start(kLobby, session);
  ASSERT_TRUE(PumpUntil({&a}, [&] { return sa->IsDone(); }));
  ASSERT_TRUE(sa->Result().ok) << ToString(sa->Result().shutdownReason);
  auto sb = b.Start(kLobby, session);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return sb->IsDone(); }));
  ASSERT_TRUE(sb->Result().ok) << ToString(sb->Result().shutdownReason);
  ASSERT_NE(a.SpawnPlayer(), nullptr);
  const ObjectId id = a.own->Id();
  // Finding the object shows that the spawn arrived; a received tick above 0 shows that state
  // followed it.
  EXPECT_TRUE(PumpUntil({&a, &b}, [&] {
    NetworkObject* o = b.runner.FindObject(id);
    return o && o->LastReceivedTick() > 0;
  }));
}

TEST(RelayLimits, OneSocketGetsItsAddressesShareOfConnectionsAndTheRestHearWhy) {
  RelayThread relay;
  const relay::RelaySettings limits;
  Swarm swarm(relay.server->port(), 64);
  ASSERT_TRUE(PumpSwarm(swarm, {}, [&] {
    return swarm.Count(&Swarm::Slot::connected) == limits.maxClientsPerAddress &&
           swarm.DroppedFor(ShutdownReason::TooManyConnections) > 0;
  }));
  ExpectTwoPlayersCanPlay(relay, "S");
  EXPECT_EQ(swarm.Count(&Swarm::Slot::connected), limits.maxClientsPerAddress) << "no more got in meanwhile";
  EXPECT_GT(relay.server->stats().turnedAway, 0U);

  // The address's share comes back as its connections close.
  swarm.Disconnect(0);
  // With no clients to update this just waits, so that the relay's thread can take in the
  // disconnect before a new connection asks for the place.
  PumpFor({}, 0.1);
  // Sends from the swarm's default address again, so it draws on the same share as the 64 before
  // it.
  Swarm later(relay.server->port(), 1);
  EXPECT_TRUE(PumpSwarm(later, {}, [&] { return later.slots[0].connected; }));
}

TEST(RelayLimits, OneAddressOpensOnlyItsShareOfRoomsAndHearsWhy) {
  RelayThread relay;
  const relay::RelaySettings limits;
  // Three connections more than the rooms allowed, so three requests must be refused. All of them
  // have to connect first, which needs maxClientsPerAddress to be at least this large.
  Swarm swarm(relay.server->port(), limits.maxSessionsPerAddress + 3);
  ASSERT_TRUE(PumpSwarm(swarm, {}, [&] { return swarm.Count(&Swarm::Slot::connected) == swarm.slots.size(); }));
  for (std::size_t i = 0; i < swarm.slots.size(); ++i) {
    swarm.Send(i, StartSession{kLobby, "R" + std::to_string(i), {}, 8});
  }
  // Waits for an answer of either kind in each slot, so that the counts below are final.
  auto answered = [&] {
    return std::all_of(swarm.slots.begin(), swarm.slots.end(), [](auto& s) { return s.joined || s.refused; });
  };
  ASSERT_TRUE(PumpSwarm(swarm, {}, answered));
  EXPECT_EQ(swarm.Count(&Swarm::Slot::joined), limits.maxSessionsPerAddress);
  for (const Swarm::Slot& s : swarm.slots) {
    if (!s.joined) {
      EXPECT_EQ(s.refused, ShutdownReason::TooManyRooms);
    }
  }
  // Joining a room that exists is no new room: the refused may still join one of their own address's.
  const std::size_t refused = swarm.slots.size() - 1;
  ASSERT_FALSE(swarm.slots[refused].joined);
  // Clears the old answer, so that the slot holds just what comes of the new request.
  swarm.slots[refused].refused.reset();
  swarm.Send(refused, StartSession{kLobby, "R0", {}, 8});
  EXPECT_TRUE(PumpSwarm(swarm, {}, [&] { return swarm.slots[refused].joined; }));

  ExpectTwoPlayersCanPlay(relay, "Honest");

  // A room that closes frees its place: R1 had only its maker in it.
  swarm.Disconnect(1);
  Swarm again(relay.server->port(), 1);
  ASSERT_TRUE(PumpSwarm(again, {}, [&] { return again.slots[0].connected; }));
  again.Send(0, StartSession{kLobby, "Again", {}, 8});
  // Accepts a refusal too, so a wrong answer ends the wait at once instead of after ten seconds;
  // the next check tells which it was.
  EXPECT_TRUE(PumpSwarm(again, {}, [&] { return again.slots[0].joined || again.slots[0].refused; }));
  EXPECT_TRUE(again.slots[0].joined);
}

// Takes over the process-wide log sink for as long as it lives and keeps the warnings. The relay
// logs from its own thread while the test reads, hence the mutex around the list.
struct LogCapture {
  LogCapture() { engine::Log::SetSink(&LogCapture::Sink, this); }
  ~LogCapture() { engine::Log::SetSink(nullptr, nullptr); }
  static void Sink(engine::LogLevel level, std::string_view line, void* user) {
    auto* self = static_cast<LogCapture*>(user);
    std::lock_guard lock(self->mutex);
    if (level == engine::LogLevel::Warning) self->warnings.emplace_back(line);
  }
  // Returns a copy made under the lock, so the caller can go through it while more lines come in.
  std::vector<std::string> Warnings() {
    std::lock_guard lock(mutex);
    return warnings;
  }
  std::mutex mutex;
  std::vector<std::string> warnings;
};

TEST(RelayLimits, ClientsThatSendNonsenseCostTheLogOneLinePerAddress) {
  RelayThread relay;
  LogCapture log;
  Swarm swarm(relay.server->port(), 16);
  ASSERT_TRUE(PumpSwarm(swarm, {}, [&] { return swarm.Count(&Swarm::Slot::connected) == swarm.slots.size(); }));
  for (std::size_t i = 0; i < swarm.slots.size(); ++i) swarm.SendBytes(i, {0xDE, 0xAD, 0xBE, 0xEF});
  ASSERT_TRUE(PumpSwarm(swarm, {}, [&] { return swarm.DroppedFor(ShutdownReason::MalformedPacket) == 16; }));
  // The swarm hearing of its drops does not prove that the relay's counter has caught up, so the
  // counter is waited for separately.
  ASSERT_TRUE(PumpUntil({}, [&] { return relay.server->stats().malformedDrops == 16; }));
  const std::vector<std::string> lines = log.Warnings();
  ASSERT_EQ(lines.size(), 1U);
  EXPECT_NE(lines[0].find("127.0.0.2"), std::string::npos) << lines[0];
  // Sixteen drops less the one line written leaves 15.
  EXPECT_EQ(relay.server->stats().logLinesHeldBack, 15U);
}

TEST(RelayLimits, TheLogThrottleCountsWhatItHoldsBackAndTellsItWithTheNextLine) {
  relay::LogThrottle throttle(10, 1, 3);
  struct Step {
    std::uint32_t address;
    double at;
    // Empty when the line is held back; otherwise the number of this address's lines held back
    // since its last one. Address 2 gets 0 at 9.0 although address 1 has two waiting.
    std::optional<std::uint64_t> allowed;
  };
  const Step steps[] = {
      {1, 0.0, 0},             // the first line of an address
      {1, 1.0, std::nullopt},  // inside its window
      {1, 9.0, std::nullopt},
      {2, 9.0, 0},  // another address has its own window
      {1, 10.0, 2},
      {3, 10.0, 0},
      {4, 10.0, 0},
      {5, 10.0, std::nullopt},  // the overall limit: three at once, then one a second
      {5, 11.5, 1},
  };
  for (const Step& s : steps) EXPECT_EQ(throttle.Allow(s.address, s.at), s.allowed) << s.address << " at " << s.at;
}

}  // namespace
