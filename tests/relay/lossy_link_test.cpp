/*
 * Runs a two-player session through two proxies that delay and drop datagrams, then judges how
 * steadily one client's state reaches the other. Each client has its own proxy, so a state from
 * alice to bob crosses both links. The measuring is done inside a pump condition that never holds,
 * which samples bob's side about once a millisecond for four seconds; the checks follow
 * afterwards.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "lossy_proxy.h"
#include "relay_fixture.h"

namespace {

using namespace relay_testing;

TEST(RelayLossyLink, DelayAndLossKeepEveryoneConnectedAndStateSmooth) {
  RelayThread relay;
  ASSERT_TRUE(relay.server);
  // Each proxy holds a datagram for 0.1 s, so a state needs at least 0.2 s from client to client.
  // Different seeds keep the two links from drawing the same losses.
  LossyProxy proxyA(relay.server->port(), 0.100, 0.05, 11);
  LossyProxy proxyB(relay.server->port(), 0.100, 0.05, 12);
  TestClient a("127.0.0.1:" + std::to_string(proxyA.port()), "alice");
  TestClient b("127.0.0.1:" + std::to_string(proxyB.port()), "bob");
  std::vector<TestClient*> both{&a, &b};

  auto sa = a.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil(
      both, [&] { return sa->IsDone(); }, 10));
  ASSERT_TRUE(sa->Result().ok);
  auto sb = b.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil(
      both, [&] { return sb->IsDone(); }, 10));
  ASSERT_TRUE(sb->Result().ok);
  a.SpawnPlayer();
  b.SpawnPlayer();
  ASSERT_TRUE(PumpUntil(
      both, [&] { return a.Remote().size() == 1 && b.Remote().size() == 1; }, 10))
      << "spawns are reliable through loss";
  EXPECT_EQ(b.NameOf(*b.Remote()[0]), "alice");

  // Watch bob's copy of alice's state for four seconds, frame by frame.
  using Clock = std::chrono::steady_clock;
  const ObjectId alice = a.own->Id();
  int updates = 0;
  // -1 means that no state has been seen yet, so the first one sets the starting point and is not
  // measured as a gap.
  int lastTick = -1;
  bool wentBack = false;
  double longestGap = 0;
  double lastSimulation = 0;
  bool clockWentBack = false;
  double worstClockSkew = 0;
  Clock::time_point lastUpdateAt = Clock::now();
  const int firstTick = static_cast<int>(a.runner.Tick());
  PumpUntil(
      both,
      [&] {
        NetworkObject* copy = b.runner.FindObject(alice);
        TestState s;
        // The same record is read many times between updates; a changed tick is what counts as an
        // update.
        if (copy && copy->ReadStateRecord(s) && s.tick != lastTick) {
          if (s.tick < lastTick) wentBack = true;
          if (lastTick >= 0) {
            longestGap = std::max(longestGap, std::chrono::duration<double>(Clock::now() - lastUpdateAt).count());
          }
          lastTick = s.tick;
          lastUpdateAt = Clock::now();
          ++updates;
        }
        const double now = b.runner.SimulationTime();
        if (now < lastSimulation) clockWentBack = true;
        lastSimulation = now;
        worstClockSkew = std::max(worstClockSkew, std::abs(now - a.runner.SimulationTime()));
        // Keeps the pump going for the full four seconds; its result is not used.
        return false;
      },
      4.0);
  const int published = static_cast<int>(a.runner.Tick()) - firstTick;

  EXPECT_TRUE(a.runner.IsRunning());
  EXPECT_TRUE(b.runner.IsRunning());
  EXPECT_FALSE(a.disconnected.has_value());
  EXPECT_FALSE(b.disconnected.has_value());
  EXPECT_GT(proxyA.dropped() + proxyB.dropped(), 0U) << "the proxy did lose packets";
  // With 5 percent lost on each of two links, about 0.95 * 0.95 = 90 percent can arrive, so 70
  // percent leaves room for chance. For 120 published ticks it asks for 84 updates.
  EXPECT_GE(updates, published * 7 / 10) << "most ticks get through: " << updates << " of " << published;
  EXPECT_FALSE(wentBack) << "newest wins: an older state never replaces a newer one";
  EXPECT_LT(longestGap, 0.35) << "no long holes in the stream";
  EXPECT_FALSE(clockWentBack);
  EXPECT_LT(worstClockSkew, 0.1) << "both clients keep the same session clock";
}

}  // namespace
