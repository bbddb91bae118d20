/*
 * Follows whole sessions through a relay with several clients: listing and joining, spawns and
 * state, late joining, the player limit, the passing on of authority, and the timing of state
 * updates. The tests share a pattern: begin an operation, pump the clients concerned until its
 * task or a recorded callback shows that it is done, then check what each client has seen. A
 * client that is left out of a pump does not move, so the lists handed to PumpUntil matter as much
 * as the conditions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "relay_fixture.h"

namespace {

using namespace relay_testing;

constexpr const char* kLobby = "RodeZuzov_Alpha_0.1.0";

bool Done(const NetworkTaskHandle& t) { return t->IsDone(); }

/// Every remote object carries its owner's name and a state block newer than `tick`.
bool SeesAllWithStateAfter(const TestClient& c, std::size_t count, std::int64_t tick) {
  // The count must match exactly and leaves out the client's own objects. A `tick` of 0 asks
  // merely that some state has been received.
  const auto remote = c.Remote();
  return remote.size() == count &&
         std::all_of(remote.begin(), remote.end(), [&](NetworkObject* o) { return o->LastReceivedTick() > tick; });
}

TEST(RelaySession, ThreeClientsListFilterJoinAndExchangeSpawnsAndState) {
  RelayThread relay;
  ASSERT_TRUE(relay.server);
  TestClient a(relay.address(), "alice");
  TestClient other(relay.address(), "olga");
  TestClient b(relay.address(), "bob");
  TestClient c(relay.address(), "carol");
  std::vector<TestClient*> all{&a, &other, &b, &c};

  // There is no separate call to create a session: starting with a name that does not exist yet
  // opens it, with these properties.
  auto aStart = a.Start(kLobby, "SESSION_A", {{"map", "hills"}, {"roomName", "Room_1"}});
  auto otherStart = other.Start(kLobby, "SESSION_B", {{"map", "docks"}, {"roomName", "Room_2"}});
  ASSERT_TRUE(PumpUntil(all, [&] { return Done(aStart) && Done(otherStart); }));
  ASSERT_TRUE(aStart->Result().ok);
  EXPECT_TRUE(a.connected);
  EXPECT_TRUE(a.runner.IsMasterClient()) << "the only player is the master";

  auto bLobby = b.runner.JoinSessionLobby(kLobby);
  auto cLobby = c.runner.JoinSessionLobby(kLobby);
  // Bob and carol have joined the lobby but no session, and the list they get there must show both
  // sessions.
  ASSERT_TRUE(PumpUntil(all, [&] { return b.sessions.size() == 2 && c.sessions.size() == 2; }));
  EXPECT_TRUE(bLobby->Result().ok && cLobby->Result().ok);
  EXPECT_FALSE(b.connected) << "a lobby is not a session";

  // The browser's location filter: only sessions whose "map" is the chosen one.
  std::vector<SessionInfo> hills;
  // The property is tested before it is read, so a session without a "map" is passed over.
  std::copy_if(b.sessions.begin(), b.sessions.end(), std::back_inserter(hills),
               [](const SessionInfo& s) { return s.Property("map") && *s.Property("map") == "hills"; });
  ASSERT_EQ(hills.size(), 1U);
  EXPECT_EQ(hills[0].name, "SESSION_A");
  EXPECT_EQ(*hills[0].Property("roomName"), "Room_1");
  EXPECT_EQ(hills[0].playerCount, 1);
  EXPECT_EQ(hills[0].maxPlayers, 8);

  // Joining by name alone, as a session card does.
  auto bStart = b.Start(kLobby, hills[0].name);
  ASSERT_TRUE(PumpUntil(all, [&] { return Done(bStart); }));
  ASSERT_TRUE(bStart->Result().ok);
  EXPECT_EQ(b.runner.Session().Property("roomName") ? *b.runner.Session().Property("roomName") : "", "Room_1")
      << "a joiner learns the properties the creator set";
  // Carol is still in the lobby here, so her list must change from one player to two without her
  // asking again.
  ASSERT_TRUE(PumpUntil(all, [&] {
    auto it = std::find_if(c.sessions.begin(), c.sessions.end(), [](auto& s) { return s.name == "SESSION_A"; });
    return it != c.sessions.end() && it->playerCount == 2;
  })) << "the lobby hears the new player count";
  auto cStart = c.Start(kLobby, "SESSION_A");
  ASSERT_TRUE(PumpUntil(all, [&] { return Done(cStart); }));
  ASSERT_TRUE(cStart->Result().ok);

  for (TestClient* t : {&a, &b, &c}) ASSERT_NE(t->SpawnPlayer(), nullptr);
  // Each of the three expects two remote objects: three players less itself.
  ASSERT_TRUE(PumpUntil(all, [&] {
    return SeesAllWithStateAfter(a, 2, 0) && SeesAllWithStateAfter(b, 2, 0) && SeesAllWithStateAfter(c, 2, 0);
  }));
  // Olga was pumped all along, so an empty list means that nothing reached her, not that she was
  // not updated.
  EXPECT_TRUE(other.Remote().empty()) << "another session sees none of it";

  for (TestClient* t : {&a, &b, &c}) {
    std::vector<std::string> names;
    for (NetworkObject* o : t->Remote()) {
      names.push_back(t->NameOf(*o));
      TestState s;
      ASSERT_TRUE(o->ReadStateRecord(s));
      // The number was written by the publishing client and the owner comes from the id, so state
      // delivered to the wrong object would show here.
      EXPECT_EQ(s.player, OwnerOfObjectId(o->Id())) << "each state comes from its own owner";
      EXPECT_FALSE(o->HasStateAuthority());
    }
    // Both lists are sorted, so the order in which objects are listed does not matter.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (TestClient* u : {&a, &b, &c}) {
      if (u != t) expected.push_back(u->name);
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names, expected) << "the spawn block written in the spawned callback went with the spawn";
    EXPECT_EQ(t->runner.ActivePlayers().size(), 3U);
  }

  // One shared clock: every client's simulation time agrees within a few ticks.
  PumpFor(all, 0.3);
  const double ta = a.runner.SimulationTime();
  EXPECT_NEAR(b.runner.SimulationTime(), ta, 0.1);
  EXPECT_NEAR(c.runner.SimulationTime(), ta, 0.1);
  EXPECT_GT(a.ticks, 5);
  // Ticks and seconds must describe the same clock: at 2 s of simulation time the tick should be 2
  // * kTickRate, give or take 3.
  EXPECT_NEAR(static_cast<double>(a.runner.Tick()), ta * kTickRate, 3);
}

TEST(RelaySession, LateJoinerGetsEveryoneWithTheirCurrentStateBeforeConnected) {
  RelayThread relay;
  TestClient a(relay.address(), "alice");
  TestClient b(relay.address(), "bob");
  auto sa = a.Start(kLobby, "S");
  ASSERT_TRUE(PumpUntil({&a}, [&] { return Done(sa); }));
  auto sb = b.Start(kLobby, "S");
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return Done(sb); }));
  a.SpawnPlayer();
  b.SpawnPlayer();
  // Waiting for ticks above 10 makes sure that the relay has had newer state than the records
  // written at spawn, which carry tick 0.
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return SeesAllWithStateAfter(a, 1, 10) && SeesAllWithStateAfter(b, 1, 10); }));

  TestClient late(relay.address(), "late");
  auto sl = late.Start(kLobby, "S");
  ASSERT_TRUE(PumpUntil({&a, &b, &late}, [&] { return Done(sl); }));
  ASSERT_TRUE(sl->Result().ok);
  EXPECT_EQ(late.objectsAtConnect, 2) << "the snapshot arrives before the connected callback";
  for (NetworkObject* o : late.Remote()) {
    TestState s;
    ASSERT_TRUE(o->ReadStateRecord(s)) << "the current state comes with the snapshot";
    // Tick 0 would mean that the late client was given the state from the spawn and not the
    // current one.
    EXPECT_GT(s.tick, 0);
  }
  EXPECT_EQ(late.joined.size(), 3U) << "every player, the late one included";
  // Each list includes the client itself, so three means itself, the other and the late one.
  ASSERT_TRUE(PumpUntil({&a, &b, &late}, [&] { return a.joined.size() == 3 && b.joined.size() == 3; }));
}

TEST(RelaySession, NinthPlayerIsRefusedAndShutsDown) {
  RelayThread relay;
  // Held by pointer, because a client registers its own address with its runner and must not move
  // when the vector grows.
  std::vector<std::unique_ptr<TestClient>> clients;
  std::vector<TestClient*> all;
  for (int i = 0; i < 9; ++i) {
    clients.push_back(std::make_unique<TestClient>(relay.address(), "p" + std::to_string(i)));
    all.push_back(clients.back().get());
  }
  std::vector<NetworkTaskHandle> starts;
  for (int i = 0; i < 8; ++i) {
    starts.push_back(clients[i]->Start(kLobby, "FULL"));
    ASSERT_TRUE(PumpUntil(all, [&] { return Done(starts.back()); }));  // one by one: the order makes the master
    ASSERT_TRUE(starts.back()->Result().ok) << i;
  }
  auto ninth = clients[8]->Start(kLobby, "FULL");
  ASSERT_TRUE(PumpUntil(all, [&] { return Done(ninth); }));
  EXPECT_FALSE(ninth->Result().ok);
  EXPECT_EQ(ninth->Result().shutdownReason, ShutdownReason::GameIsFull);
  // The refusal must reach both the caller, through the task's result, and the shutdown callback.
  EXPECT_EQ(clients[8]->shutdown, ShutdownReason::GameIsFull);
  EXPECT_TRUE(clients[8]->runner.IsShutDown());
  EXPECT_EQ(clients[0]->runner.ActivePlayers().size(), 8U);
  EXPECT_TRUE(clients[0]->runner.IsMasterClient());

  // A larger maximum than the relay allows is refused up front.
  TestClient greedy(relay.address(), "greedy");
  StartGameArgs args;
  args.sessionName = "BIG";
  args.playerCount = 9;
  // The result is read without any pumping, so the answer must be there as soon as StartGame
  // returns.
  EXPECT_EQ(greedy.runner.StartGame(args)->Result().shutdownReason, ShutdownReason::InvalidArguments);
}

TEST(RelaySession, MasterAndAuthorityPassOnOnlyWhenTheHolderHasLeft) {
  RelayThread relay;
  TestClient a(relay.address(), "alice");
  TestClient b(relay.address(), "bob");
  TestClient c(relay.address(), "carol");
  std::vector<TestClient*> all{&a, &b, &c};
  // Each start is finished before the next begins, so the order of joining is alice, bob, carol;
  // the checks on who becomes master rest on it.
  for (TestClient* t : all) {
    auto s = t->Start(kLobby, "S");
    ASSERT_TRUE(PumpUntil(all, [&] { return Done(s); }));
  }
  NetworkObject* mine = a.SpawnPlayer();
  ASSERT_NE(mine, nullptr);
  const ObjectId id = mine->Id();
  ASSERT_TRUE(PumpUntil(all, [&] { return b.runner.FindObject(id) && c.runner.FindObject(id); }));

  // While alice is here, nobody else gets her object.
  b.runner.FindObject(id)->RequestStateAuthority();
  // A request that is not granted gives nothing to wait for, so the test lets 0.3 s pass and
  // checks that nothing has changed.
  PumpFor(all, 0.3);
  EXPECT_EQ(b.runner.FindObject(id)->StateAuthority().playerId, a.runner.LocalPlayer().playerId);
  // Without authority over the object, bob cannot despawn it either.
  EXPECT_FALSE(b.runner.Despawn(*b.runner.FindObject(id)));

  a.runner.Shutdown();
  // This and the next check come before any pumping: shutting down takes effect on the client at
  // once, whatever the relay has heard by then.
  EXPECT_EQ(a.shutdown, ShutdownReason::Ok);
  EXPECT_EQ(a.despawned, std::vector<ObjectId>{id}) << "shutting down despawns everything on this client";
  ASSERT_TRUE(PumpUntil(all, [&] { return b.left.size() == 1 && c.left.size() == 1; }));
  EXPECT_EQ(b.left[0], a.runner.LocalPlayer().playerId);
  EXPECT_TRUE(b.runner.IsMasterClient()) << "the oldest remaining player is the master";
  EXPECT_FALSE(c.runner.IsMasterClient());
  ASSERT_NE(c.runner.FindObject(id), nullptr) << "the leaver's object stays until someone takes it";

  // The master takes the orphan over, as the player-left handling does, and despawns it.
  NetworkObject* orphan = b.runner.FindObject(id);
  orphan->RequestStateAuthority();
  // Authority is granted by way of the relay, so the request has to be pumped through before bob
  // may despawn the object.
  ASSERT_TRUE(PumpUntil(all, [&] { return orphan->HasStateAuthority(); }));
  // Carol must learn of the new holder too, before the object goes away.
  ASSERT_TRUE(PumpUntil(all, [&] { return c.runner.FindObject(id)->StateAuthority() == b.runner.LocalPlayer(); }));
  ASSERT_TRUE(b.runner.Despawn(*orphan));
  ASSERT_TRUE(PumpUntil(all, [&] { return c.runner.FindObject(id) == nullptr; }));
  // Exactly one entry: alice leaving did not despawn the object on carol's side, and bob's despawn
  // was reported once.
  EXPECT_EQ(c.despawned, std::vector<ObjectId>{id});
}

}  // namespace

namespace {

using namespace relay_testing;

TEST(RelaySession, StateOfEveryTickArrivesOnceClientsHaveFoundTheirPhase) {
  // A client that publishes too late for the relay's tick would lose every other state to the next one's newer
  // state; the relay's arrival reports keep it in time.
  RelayThread relay;
  TestClient a(relay.address(), "alice");
  TestClient b(relay.address(), "bob");
  auto sa = a.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return sa->IsDone(); }));
  auto sb = b.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return sb->IsDone(); }));
  a.SpawnPlayer();
  ASSERT_TRUE(PumpUntil({&a, &b}, [&] { return b.Remote().size() == 1; }));
  PumpFor({&a, &b}, 1.0);  // settle

  // Bob's copy is read about once a millisecond, so the same tick turns up many times; the set
  // counts it once.
  std::set<int> seen;
  const int from = static_cast<int>(a.runner.Tick());
  PumpUntil(
      {&a, &b},
      [&] {
        TestState s;
        if (b.Remote()[0]->ReadStateRecord(s)) seen.insert(s.tick);
        return false;
      },
      2.0);
  const int to = static_cast<int>(a.runner.Tick());
  // Both ends are left out, and so are older states that were still on their way when the count
  // began. With ticks 100 to 160 that leaves 59 in between, of which 59 * 9 / 10 = 53 must have
  // been seen.
  const auto inRange = std::count_if(seen.begin(), seen.end(), [&](int t) { return t > from && t < to; });
  EXPECT_GE(inRange, (to - from - 1) * 9 / 10) << "of " << (to - from - 1) << " ticks published";
}

}  // namespace
