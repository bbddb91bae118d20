/*
 * Checks the watch on the network state with a probe the tests control. A test changes the network
 * by assigning to a field, lets simulated seconds pass and compares what the change event
 * reported.
 */
#include "platform/network/reachability.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/test_app.h"

namespace {

using platform::NetworkReachability;
using platform::ReachabilityNotifier;

class ReachabilityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    // The probe reads the field anew at each look, so assigning to it is all a test needs to do.
    ReachabilityNotifier::SetProbe([this] { return network; });
    ReachabilityNotifier::changed().Add([this](NetworkReachability r) { seen.push_back(r); });
  }
  // The application ends here, while the fields that the probe and the listener refer to still
  // exist; left to member order, it would go after them.
  void TearDown() override { app.reset(); }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  NetworkReachability network = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::vector<NetworkReachability> seen;
};

TEST_F(ReachabilityTest, TellsEachChangeOnceWhileSwitchedOn) {
  // Before Start the status is NotReachable even though the probe would already answer otherwise.
  ASSERT_EQ(ReachabilityNotifier::status(), NetworkReachability::NotReachable);
  ReachabilityNotifier::Start();
  ReachabilityNotifier::Start();  // a second switch-on starts no second watch
  EXPECT_EQ(ReachabilityNotifier::status(), NetworkReachability::ReachableViaLocalAreaNetwork) << "read at once";
  EXPECT_EQ(seen.size(), 1U);

  testing_support::RunSeconds(*app, 5);
  EXPECT_EQ(seen.size(), 1U) << "no news is not told";

  network = NetworkReachability::NotReachable;
  // This brings the run to 6 s, and the next step to 7.5 s; the look that finds the change falls
  // between them.
  testing_support::RunSeconds(*app, 1);
  EXPECT_EQ(seen.size(), 1U) << "seen at the next look, not before";
  testing_support::RunSeconds(*app, 1.5);
  EXPECT_EQ(seen, (std::vector{NetworkReachability::ReachableViaLocalAreaNetwork, NetworkReachability::NotReachable}));

  ReachabilityNotifier::Stop();
  EXPECT_FALSE(ReachabilityNotifier::running());
  network = NetworkReachability::ReachableViaLocalAreaNetwork;
  testing_support::RunSeconds(*app, 5);
  EXPECT_EQ(seen.size(), 2U) << "switched off, it watches no more";
}

TEST_F(ReachabilityTest, WatchesThroughAPausedGame) {
  // With scaled time standing still, only a watch on real frame time can notice the change.
  engine::Time::SetTimeScale(0);
  ReachabilityNotifier::Start();
  network = NetworkReachability::NotReachable;
  testing_support::RunSeconds(*app, 2.5);
  EXPECT_EQ(ReachabilityNotifier::status(), NetworkReachability::NotReachable);
}

}  // namespace
