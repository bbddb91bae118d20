#include <gtest/gtest.h>

#include <iostream>

#include "engine/scene/scene.h"
#include "ride_game.h"
#include "rides/scoring/drift_points_collecting.h"
#include "support/test_app.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using ride_testing::RideGame;

TEST(RideScreensExplore, Drift) {
  testing_support::TempDir dir;
  RideGame game(dir.path(), "640x360");
  ASSERT_TRUE(game.LaunchDrift("harbour"));
  auto* scorer = engine::FindObjectOfType<Gameplay::Scoring::DriftPointsCollecting>();
  game.Do("key down W");
  game.Do("key down D");
  for (int i = 0; i < 40; ++i) {
    if (i == 6) game.Do("key down Space");
    if (i == 8) game.Do("key up Space");
    if (i == 20) game.Do("key up D");
    if (i == 21) game.Do("key down A");
    game.Seconds(0.5);
    auto* car = RideGame::Car();
    auto p = car->transform().position();
    std::cout << i << " pos " << p.x << "," << p.z << " v " << car->speed << " steer " << car->inputs.SteerInput()
              << " drifting " << car->IsDriftingNow() << " combo " << scorer->CollectedPointsInCurrentCombo()
              << " x" << scorer->CurrentDriftComboMultiplier() << " total " << scorer->TotalCollectedPoints()
              << std::endl;
  }
  game.MaybeShoot("drift");
}

}  // namespace
