/*
 * Checks when a program may host a relay for itself and how clients fare when a relay goes away or
 * was never there. Hosting is state of the whole process, asked for through static calls and ended
 * by clearing the engine's globals, so the first test goes through refusals, a successful start, a
 * shared session and the end in that order. Both tests get an unused port by opening a relay and
 * letting it go.
 */
#include "relay/relay_host.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/globals.h"
#include "relay_fixture.h"

namespace {

using namespace relay_testing;

// The probe is destroyed on return, which gives the port back before the caller uses its number.
std::uint16_t FreePort() {
  auto probe = relay::RelayServer::Listen({"127.0.0.1", 0});
  return probe->port();
}

TEST(RelayHost, HostsOnlyOnAFreeLoopbackPort) {
  // This address is from a range reserved for documentation, so it stands for no real computer.
  EXPECT_FALSE(relay::RelayHost::StartIfAbsent("192.0.2.1:27960")) << "never for an address off this computer";
  EXPECT_FALSE(relay::RelayHost::StartIfAbsent("not an address"));

  RelayThread someoneElse;
  EXPECT_FALSE(relay::RelayHost::StartIfAbsent(someoneElse.address())) << "a relay already answers there";
  // The relay on that port runs in this very process but was not started by RelayHost, so it does
  // not count as hosting.
  EXPECT_FALSE(relay::RelayHost::IsHosting());

  const std::string address = "127.0.0.1:" + std::to_string(FreePort());
  ASSERT_TRUE(relay::RelayHost::StartIfAbsent(address));
  EXPECT_TRUE(relay::RelayHost::IsHosting());
  TestClient first(address, "first");
  TestClient second(address, "second");
  auto s1 = first.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil({&first, &second}, [&] { return s1->IsDone(); }));
  auto s2 = second.Start("lobby", "S");
  ASSERT_TRUE(PumpUntil({&first, &second}, [&] { return s2->IsDone(); }));
  EXPECT_TRUE(s2->Result().ok) << "both copies meet on the hosted relay";
  EXPECT_TRUE(PumpUntil({&first, &second}, [&] { return first.runner.ActivePlayers().size() == 2; }));

  engine::Globals::Clear();  // what ending the application does
  EXPECT_FALSE(relay::RelayHost::IsHosting());
  ASSERT_TRUE(PumpUntil(
      {&first}, [&] { return first.runner.IsShutDown(); }, 2))
      << "the hosted relay said goodbye";
  EXPECT_EQ(first.disconnected, ShutdownReason::DisconnectedByServer);
}

}  // namespace

namespace {

using namespace relay_testing;

TEST(RelayHost, NoRelayAnsweringFailsTheStartWithoutBlocking) {
  const std::string address = "127.0.0.1:" + std::to_string(FreePort());
  TestClient lonely(address, "lonely");
  bool failedCallback = false;
  // TestClient does not record a failed connection, so a second receiver is added for that one
  // callback.
  struct Failed : INetworkRunnerCallbacks {
    bool* flag;
    void OnConnectFailed(NetworkRunner&, ShutdownReason) override { *flag = true; }
  } failed;
  failed.flag = &failedCallback;
  lonely.runner.AddCallbacks(failed);

  const auto before = std::chrono::steady_clock::now();
  auto start = lonely.Start("lobby", "S");
  double longestUpdate = 0;
  // The client list is empty because the condition updates the client itself, to time each update
  // alone.
  ASSERT_TRUE(PumpUntil(
      {},
      [&] {
        const auto t = std::chrono::steady_clock::now();
        lonely.runner.Update();
        longestUpdate =
            std::max(longestUpdate, std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count());
        return start->IsDone();
      },
      15));
  EXPECT_FALSE(start->Result().ok);
  EXPECT_EQ(start->Result().shutdownReason, ShutdownReason::ConnectionTimeout);
  EXPECT_TRUE(failedCallback);
  EXPECT_EQ(lonely.shutdown, ShutdownReason::ConnectionTimeout);
  EXPECT_LT(longestUpdate, 0.05) << "waiting for an answer never holds a frame";
  // The pump allows 15 seconds but this asks for less than 8, so a start that gives up late fails
  // on its time.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count(), 8)
      << "and it gives up within seconds";
}

}  // namespace
