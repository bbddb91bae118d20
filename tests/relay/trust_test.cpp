/*
 * Checks what the relay refuses, what it drops a sender for, and what a runner turns down before
 * anything is sent. Two ordinary clients share a session in which alice holds authority over one
 * object, and bob's view of that object is the evidence. Hand-driven clients join the same session
 * and send messages a runner would not. Nothing moves unless it is pumped: PumpUntil and PumpFor
 * drive alice and bob, and a hand-driven client has to be pumped inside the predicate.
 */
#include <gtest/gtest.h>

#include "raw_client.h"
#include "relay_fixture.h"

namespace {

using namespace relay_testing;

constexpr const char* kLobby = "lobby";

struct TrustFixture : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(relay.server);
    auto sa = a.Start(kLobby, "S");
    ASSERT_TRUE(PumpUntil({&a}, [&] { return sa->IsDone(); }));
    auto sb = b.Start(kLobby, "S");
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return sb->IsDone(); }));
    ASSERT_NE(a.SpawnPlayer(), nullptr);
    id = a.own->Id();
    // Waiting for a received tick, not just for the object, means bob already holds state when a
    // test begins.
    ASSERT_TRUE(PumpUntil({&a, &b},
                          [&] { return b.runner.FindObject(id) && b.runner.FindObject(id)->LastReceivedTick() > 0; }));
  }

  /// A hand-driven client joined to the same session.
  std::unique_ptr<RawClient> JoinRogue() {
    auto rogue = std::make_unique<RawClient>(relay.server->port());
    // EXPECT is used because gtest's fatal assertions need a function that returns void.
    EXPECT_TRUE(PumpUntil({&a, &b}, [&] {
      rogue->Pump();
      return rogue->connected;
    }));
    rogue->Send(StartSession{kLobby, "S", {}, 8});
    EXPECT_TRUE(PumpUntil({&a, &b}, [&] {
      rogue->Pump();
      return rogue->Last<SessionJoined>() != nullptr;
    }));
    return rogue;
  }

  // The relay is declared before the clients because their initialisers read its address;
  // destruction then runs in reverse, clients first.
  RelayThread relay;
  TestClient a{relay.address(), "alice"};
  TestClient b{relay.address(), "bob"};
  ObjectId id = 0;
};

TEST_F(TrustFixture, OnlyTheAuthorityMayWriteOrDespawnAnObject) {
  auto rogue = JoinRogue();
  const PlayerId roguePlayer = rogue->Last<SessionJoined>()->localPlayer;
  // The counter covers the relay's whole run, so the test waits for a rise of four, one for each
  // message below.
  const std::uint64_t refusedBefore = relay.server->stats().refused;

  // Forged state for alice's object, her despawn, and a spawn under her id space: all refused.
  TestState forged{999, 1 << 30, 0, -1};
  const auto* p = reinterpret_cast<const std::uint8_t*>(&forged);
  // The huge tick keeps the update from being turned down merely as older than alice's own.
  rogue->Send(StateUpdate{1u << 30, {{id, Bytes(p, p + sizeof forged)}}}, Channel::State);
  rogue->Send(DespawnObject{id});
  rogue->Send(SpawnObject{MakeObjectId(a.runner.LocalPlayer().playerId, 200), "basePlayer", {}, {}});
  rogue->Send(RequestAuthority{id});  // alice is still here
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    rogue->Pump();
    return relay.server->stats().refused >= refusedBefore + 4;
  }));
  // The extra time lets anything wrongly forwarded reach bob before the checks that it did not.
  PumpFor({&a, &b}, 0.2);

  NetworkObject* seen = b.runner.FindObject(id);
  ASSERT_NE(seen, nullptr) << "the despawn was refused";
  EXPECT_EQ(seen->StateAuthority(), a.runner.LocalPlayer());
  TestState s;
  ASSERT_TRUE(seen->ReadStateRecord(s));
  EXPECT_EQ(s.player, a.runner.LocalPlayer().playerId) << "the forged state never reached bob";
  EXPECT_EQ(b.runner.FindObject(MakeObjectId(a.runner.LocalPlayer().playerId, 200)), nullptr);
  EXPECT_FALSE(rogue->dropReason.has_value()) << "refusing is not dropping";

  // Its own objects it may write, but not with another size than it spawned them with.
  const ObjectId own = MakeObjectId(roguePlayer, 1);
  rogue->Send(SpawnObject{own, "basePlayer", {}, Bytes(16, 1)});
  rogue->Send(StateUpdate{5, {{own, Bytes(16, 2)}}}, Channel::State);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    rogue->Pump();
    NetworkObject* o = b.runner.FindObject(own);
    return o && o->State().size() == 16 && o->State()[0] == 2;
  }));
  // Tick 6 is newer than 5, so the 20-byte size alone can rule this out; the next update has the
  // right size but an older tick. The fill bytes 3 and 4 would show which one got through.
  rogue->Send(StateUpdate{6, {{own, Bytes(20, 3)}}}, Channel::State);
  rogue->Send(StateUpdate{4, {{own, Bytes(16, 4)}}}, Channel::State);  // older than what it already sent
  PumpFor({&a, &b}, 0.2);
  EXPECT_EQ(b.runner.FindObject(own)->State()[0], 2) << "a resized or older state is dropped";
}

TEST_F(TrustFixture, AMalformedPacketDropsOnlyItsSender) {
  struct Case {
    const char* name;
    Bytes packet;
  };
  Bytes truncated = Encode(SpawnObject{1, "basePlayer", Bytes(100, 1), {}});
  truncated.resize(truncated.size() - 10);
  const Case cases[] = {
      {"noise", {0xDE, 0xAD, 0xBE, 0xEF}},
      {"a relay message sent by a client", Encode(Tick{1, 0, {}})},
      {"truncated spawn", truncated},
      {"old protocol", {kProtocolMagic, kProtocolVersion - 1, JoinLobby::kType, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case costs its sender the connection, so every round needs a fresh client.
    auto rogue = JoinRogue();
    const PlayerId roguePlayer = rogue->Last<SessionJoined>()->localPlayer;
    rogue->SendBytes(c.packet);
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
      rogue->Pump();
      return rogue->dropReason.has_value();
    })) << c.name;
    EXPECT_EQ(rogue->dropReason, ShutdownReason::MalformedPacket) << c.name;
    // Waiting for bob to see this player leave keeps one case's departure from being taken for the
    // next one's.
    ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return !b.left.empty() && b.left.back() == roguePlayer; })) << c.name;
  }
  // The others never noticed beyond the leave: still in the session, state still flowing.
  const std::int64_t before = b.runner.FindObject(id)->LastReceivedTick();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.runner.FindObject(id)->LastReceivedTick() > before + 5; }));
  EXPECT_TRUE(a.runner.IsRunning());
  EXPECT_TRUE(b.runner.IsRunning());
  EXPECT_EQ(a.runner.ActivePlayers().size(), 2U);
}

TEST_F(TrustFixture, ClientsOfAnotherVersionAndFloodersAreTurnedAway) {
  RawClient stranger(relay.server->port(), kProtocolVersion + 1);
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    stranger.Pump();
    return stranger.dropReason.has_value();
  }));
  EXPECT_EQ(stranger.dropReason, ShutdownReason::IncompatibleVersion);

  auto flooder = JoinRogue();
  // The flooder is a full member of the session and repeats a well-formed request, so the volume
  // is what gets it dropped.
  for (int i = 0; i < 2000; ++i) flooder->Send(RequestAuthority{id});
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] {
    flooder->Pump();
    return flooder->dropReason.has_value();
  }));
  EXPECT_EQ(flooder->dropReason, ShutdownReason::RateLimited);
  EXPECT_GT(relay.server->stats().rateLimited, 0U);
  EXPECT_TRUE(a.runner.IsRunning() && b.runner.IsRunning());
}

TEST_F(TrustFixture, ARunnerRefusesWhatTheRelayWould) {
  NetworkObject* theirs = b.runner.FindObject(id);
  const Bytes block(16, 1);
  EXPECT_FALSE(theirs->WriteState(block)) << "not the authority";
  EXPECT_FALSE(b.runner.Despawn(*theirs));
  EXPECT_FALSE(a.own->WriteSpawnBlock(block)) << "the spawn block is fixed once the spawn is sent";
  EXPECT_FALSE(a.own->WriteState(Bytes(17, 0))) << "the state block keeps its size";
  EXPECT_FALSE(a.own->WriteState(Bytes(kMaxStateBlockBytes + 1, 0)));
  // Counting starts at 1 because SetUp already spawned alice's player; the loop ends when a spawn
  // is refused.
  int spawned = 1;
  while (a.runner.Spawn("extra")) ++spawned;
  EXPECT_EQ(spawned, static_cast<int>(kMaxObjectsPerPlayer));
}

}  // namespace
