#include <gtest/gtest.h>

#include <cstdlib>

#include "app_services/launching/services_initializer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "render_harness.h"
#include "support/test_app.h"

namespace {

using Initialization::InitializationStage;
using Initialization::ServicesInitializer;

/// A stage that never finishes, half way through.
class HalfWayStage : public InitializationStage {
 public:
  std::string StageStatusName() const override { return "SYNCHRONIZING"; }
  void Initialize() override { _progress = 0.5F; }
};

TEST(StartUpScreen, FadesInAndShowsTheStageAndTheBarAtTheBottom) {
  testing_support::TempDir dir;
  ui_testing::RenderHarness harness(dir.path(), 640, 360);
  harness.BuildBackdrop();
  auto& runner = ServicesInitializer::BuildScreen(engine::CreateGameObject("Start-up"));
  auto& stage = engine::CreateGameObject("Stage").AddComponent<HalfWayStage>();
  runner.initializationStages.emplace_back(&stage);
  const ui_testing::Pixels before = [&] {
    harness.Frames(1);
    return harness.Read();
  }();
  harness.Frames(90);  // the fade-in and a second and a half of the bar

  EXPECT_FLOAT_EQ(runner.GetComponent<engine::CanvasGroup>()->alpha, 1.0F);
  EXPECT_EQ(runner.initializationStatusText->text(), "SYNCHRONIZING");
  EXPECT_GT(runner.initializationProgressBar->value(), 0.02F);
  const ui_testing::Pixels after = harness.Read();
  // The status line and the bar change the bottom of the picture; the top stays the studio.
  const engine::Color bottomBefore = before.Mean(0, 280, 640, 347);
  const engine::Color bottomAfter = after.Mean(0, 280, 640, 347);
  EXPECT_GT(std::abs(bottomAfter.r - bottomBefore.r) + std::abs(bottomAfter.g - bottomBefore.g), 0.01F);
  if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) {
    EXPECT_TRUE(harness.Capture(std::filesystem::path(keep) / "start-up.png"));
  }
}

}  // namespace
