/*
 * Drives the following step by hand with made-up records and checks where the car ends up, then
 * checks the player registry and the guards on networked properties. The fixture places the car at
 * x = 0 and binds the follower to it; each Follow call then stands for one step of dt seconds.
 * Whether a record counts as new is decided by its updateTime, which also gives the interval the
 * blend runs over, so the tests choose those times with care.
 */
#include <gtest/gtest.h>

#include <limits>

#include "online/players/car_entity_input_control.h"
#include "online/players/player.h"
#include "online/players/player_manager.h"
#include "online_fixture.h"

namespace online_testing {
namespace {

/// The following step on its own, fed records by hand.
class Follower : public CarEntityInputControl {
 public:
  using CarEntityInputControl::Follow;
};

class Following : public OnlineWorld {
 protected:
  // The order matters: the frame runs first so the gearbox exists, and the pose is set after it,
  // so the tests start from a known place whatever that frame did to the car.
  Following() {
    engine::GameObject& go = engine::CreateGameObject("Follower");
    follower = &go.AddComponent<Follower>();
    car = cars->driven->carPhysics.get();
    app->RunFrame(1.0 / 60);  // the car builds its gearbox when it starts
    car->transform().SetPositionAndRotation({0, 0.6F, 0}, engine::Quaternion(1, 0, 0, 0));
    follower->Initialize(car);
  }
  // Sets only what the tests vary. The rest keeps the record's defaults, including the identity
  // rotation and zero inputs.
  Networked_VehicleInputData At(engine::Vector3 position, float updateTime) {
    Networked_VehicleInputData r;
    r.correctPlayerPos = position;
    r.updateTime = updateTime;
    r.direction = 1;
    return r;
  }
  float X() const { return car->transform().position().x; }

  Follower* follower = nullptr;
  VehiclePhysics* car = nullptr;
  static constexpr float dt = 0.02F;
};

TEST_F(Following, TheFirstRecordBlendsOverASecondAndTheNextOverTheirInterval) {
  follower->Follow(At({10, 0.6F, 0}, 5.0F), dt);
  EXPECT_NEAR(X(), 10 * dt / 1.0F, 1e-4) << "first record: interval 1 s";
  follower->Follow(At({10, 0.6F, 0}, 5.0F), dt);
  // With the same updateTime the elapsed share adds up: t is now 0.04, applied to the distance
  // still left. From 0.2 the car moves 9.8 * 0.04 to 0.592.
  EXPECT_NEAR(X(), 0.2F + (10 - 0.2F) * (2 * dt), 1e-4) << "same time: not new, t grows";

  const float before = X();
  // A new time restarts t and sets the interval to 5.1 - 5.0 = 0.1 s, so one step covers 0.02 /
  // 0.1, a fifth of the way.
  follower->Follow(At({before + 1, 0.6F, 0}, 5.1F), dt);
  EXPECT_NEAR(X(), before + 1 * (dt / 0.1F), 1e-3) << "second record: interval 0.1 s";
  // Eleven steps of 0.2 would bring t to 2.2. It has to stop at 1, or the car would overshoot the
  // pose.
  for (int i = 0; i < 10; ++i) follower->Follow(At({before + 1, 0.6F, 0}, 5.1F), dt);
  EXPECT_NEAR(X(), before + 1, 1e-4) << "t past 1 rests on the published pose";
}

TEST_F(Following, FarFromThePoseACopyClosesAFixedShare) {
  // Expected shares of the gap closed in one step. From 15 units on it is 25 * 0.02 = 0.5, so 15
  // leads to 7.5 and 40 to 20; at 14.9 the timed blend applies and moves the car only 0.298.
  struct Case {
    float distance;
    float expectedShare;
  };
  float time = 0;
  // Records a second apart, so the near blend's interval stays 1 s.
  for (const Case c : {Case{15.0F, 25 * dt}, Case{40.0F, 25 * dt}, Case{14.9F, dt / 1.0F}}) {
    // Back to the start each time, so that the distance in the case is the real gap.
    car->transform().SetPosition({0, 0.6F, 0});
    follower->Follow(At({c.distance, 0.6F, 0}, time += 1), dt);
    EXPECT_NEAR(X(), c.distance * c.expectedShare, 1e-3) << c.distance;
  }
}

TEST_F(Following, InputsAndGearFollowWithinTheirRanges) {
  Networked_VehicleInputData r = At({0, 0.6F, 0}, 2);
  r.throttleInput = 0.7F;
  r.brakeInput = 3;  // clamped by the input record
  r.handbrakeInput = 1;
  r.steerInput = -0.4F;
  r.currentGear = 99;
  r.direction = -7;
  r.changingGear = true;
  follower->Follow(r, dt);
  EXPECT_FLOAT_EQ(car->inputs.ThrottleInput(), 0.7F);
  EXPECT_FLOAT_EQ(car->inputs.BrakeInput(), 1);
  EXPECT_FLOAT_EQ(car->inputs.HandbrakeInput(), 1);
  EXPECT_FLOAT_EQ(car->inputs.SteerInput(), -0.4F);
  // Mirrors how the top gear is found: the last index of the gear list or, when that is empty, one
  // less than totalGears.
  const int top = car->gears.empty() ? car->totalGears - 1 : static_cast<int>(car->gears.size()) - 1;
  EXPECT_EQ(car->currentGear, top) << "a gear past the box is its top gear";
  EXPECT_EQ(car->direction, -1);
  EXPECT_TRUE(car->changingGear);
  r.currentGear = -3;
  // Direction comes out as -1 or 1: -7 became -1 above, and 0 counts as forward.
  r.direction = 0;
  r.updateTime = 3;
  follower->Follow(r, dt);
  EXPECT_EQ(car->currentGear, 0);
  EXPECT_EQ(car->direction, 1);
}

TEST_F(Following, RecordsThatCannotBeFollowedLeaveTheCarWhereItIs) {
  follower->Follow(At({1, 0.6F, 0}, 1.0F), dt);
  follower->Follow(At({1, 0.6F, 0}, 1.1F), dt);
  // The blend is unfinished here, at about 0.216 of the way to 1. The exact comparisons below
  // therefore also show that a refused record does not advance the blend towards the earlier pose.
  const engine::Vector3 before = car->transform().position();

  Networked_VehicleInputData broken = At({std::numeric_limits<float>::quiet_NaN(), 0.6F, 0}, 1.2F);
  follower->Follow(broken, dt);
  EXPECT_EQ(car->transform().position(), before) << "NaN position ignored";
  broken = At({2, 0.6F, 0}, std::numeric_limits<float>::infinity());
  follower->Follow(broken, dt);
  EXPECT_EQ(car->transform().position(), before) << "infinite time ignored";

  // An older record after a newer one makes the interval negative: the copy rests on it, no division.
  follower->Follow(At({3, 0.6F, 0}, 1.05F), dt);
  // The interval is 1.05 - 1.1 = -0.05 s. The car lands on the pose in a single step, and the
  // finite rotation shows that no bad quotient reached it.
  EXPECT_NEAR(car->transform().position().x, 3, 1e-4);
  EXPECT_TRUE(std::isfinite(car->transform().rotation().w));
}

TEST_F(Following, OnlyTheFirstInitializeCounts) {
  auto other = FakeCars::Spawn(Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity(), {5, 0.6F, 5},
                               engine::Quaternion(1, 0, 0, 0));
  // The fixture has already bound its own car, so this second call must change nothing.
  follower->Initialize(other.carPhysics.get());
  follower->Follow(At({1, 0.6F, 0}, 1.0F), dt);
  EXPECT_GT(X(), 0) << "the first car is the one that moves";
  EXPECT_EQ(other.gameObject->transform().position().x, 5);
}

// ---- the registry ---------------------------------------------------------------------------------------------

TEST_F(OnlineWorld, RegistryKeepsDuplicatesRemovesTheFirstAndForgetsListenersOnReset) {
  engine::GameObject& a = engine::CreateGameObject("A");
  Player* first = &a.AddComponent<Player>();
  engine::GameObject& b = engine::CreateGameObject("B");
  Player* second = &b.AddComponent<Player>();
  int heard = 0;
  // The listener refers to a local variable, so it must not outlive this test; the reset further
  // down drops it.
  PlayerManager::OnPayersListChanged().Add([&heard] { ++heard; });

  PlayerManager::AddPlayer(first);
  PlayerManager::AddPlayer(second);
  PlayerManager::AddPlayer(first);
  EXPECT_EQ(heard, 3);
  PlayerManager::RemovePlayer(first);
  ASSERT_EQ(PlayerManager::allPlayers().size(), 2U);
  // The list was first, second, first. Removing one entry leaves second, first, so the later
  // duplicate keeps its place.
  EXPECT_EQ(PlayerManager::allPlayers()[0].get(), second) << "only the first entry goes";
  EXPECT_EQ(PlayerManager::allPlayers()[1].get(), first);
  // Removing null matches no entry and notifies nobody, which is why the count stays at 4 after
  // three additions and one removal.
  PlayerManager::RemovePlayer(nullptr);
  EXPECT_EQ(heard, 4);

  // An entry whose player is gone is dropped by the next lookup, without a notification.
  engine::Destroy(b);
  // The frame lets the destruction take effect before the lookup.
  app->RunFrame(1.0 / 60);
  EXPECT_EQ(PlayerManager::Get({7}), nullptr);
  EXPECT_EQ(PlayerManager::allPlayers().size(), 0U) << "the unspawned entry has no object either";
  EXPECT_EQ(heard, 4);

  PlayerManager::ResetPlayerManager();
  PlayerManager::AddPlayer(first);
  EXPECT_EQ(heard, 4) << "earlier listeners are gone";
  // The count is 1, not 0: some listener other than the one above is in place again by now.
  EXPECT_EQ(PlayerManager::OnPayersListChanged().Count(), 1U);
}

TEST_F(OnlineWorld, NetworkedPropertiesRefuseUseBeforeTheSpawn) {
  engine::GameObject& go = engine::CreateGameObject("Unspawned");
  Player& player = go.AddComponent<Player>();
  // Caught by hand instead of with EXPECT_THROW because the message matters too: it has to name
  // the property that was used too early.
  try {
    (void)player.PlayerName();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("PlayerName"), std::string::npos);
  }
  EXPECT_THROW((void)player.CurrentCarEntityID(), std::logic_error);
  // Writing is refused just like reading.
  EXPECT_THROW(player.SetCarTuningDataset({}), std::logic_error);
}

}  // namespace
}  // namespace online_testing
