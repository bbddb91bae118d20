#include "app_services/launching/services_initializer.h"

#include <gtest/gtest.h>

#include <memory>

#include "app_services/launching/singleton.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

using Initialization::InitializationStage;
using Initialization::ServicesInitializer;

/// A stage that finishes after a number of frames, moving its progress in steps.
class TestStage : public InitializationStage {
 public:
  // Read when Initialize runs, so it has to be set before the runner reaches the stage; AddStage
  // does so right after creating it.
  int frames = 3;
  int started = 0;
  std::string StageStatusName() const override { return "TEST " + std::to_string(frames); }
  void Initialize() override {
    // Counts the calls, which shows whether a stage was started once, twice or not at all.
    ++started;
    // With no frames to wait for, the stage is done before Initialize returns, so no frame passes
    // in which its status could be seen.
    if (frames == 0) {
      _isInitialized = true;
      _progress = 1;
      return;
    }
    StartRoutine(Run());
  }
  // Public as well, so that a test can hand the runner a stage that is finished without ever
  // having been started.
  void MarkDone() {
    _isInitialized = true;
    _progress = 1;
  }

 private:
  engine::Routine Run() {
    for (int i = 0; i < frames; ++i) {
      // The steps stay below 1: with 20 frames they run 0, 0.05 and so on up to 0.95, and MarkDone
      // supplies the final 1.
      _progress = static_cast<float>(i) / static_cast<float>(frames);
      co_await engine::NextFrame();
    }
    MarkDone();
  }
};

class ServicesInitializerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    app->scenes().Register({"Garage", nullptr, [](engine::Scene& s) { s.CreateGameObject("Garage stage"); }});
    runner = &ServicesInitializer::BuildScreen(engine::CreateGameObject("Start-up"));
    // The raw pointer serves for setting up. Once frames run, ask the Ref, which becomes empty
    // when the runner destroys itself.
    runnerRef = runner;
  }
  TestStage& AddStage(int frames) {
    engine::GameObject& go = engine::CreateGameObject("Stage");
    engine::DontDestroyOnLoad(go);  // so that the test can still read it in the garage
    auto& stage = go.AddComponent<TestStage>();
    stage.frames = frames;
    runner->initializationStages.emplace_back(&stage);
    return stage;
  }
  /// Runs frames until the runner is gone, noting the status texts it showed.
  std::vector<std::string> RunToEnd(int maxFrames = 2000) {
    std::vector<std::string> texts;
    // The frame limit turns a start-up that gets stuck into a failed expectation, where an open
    // loop would hang.
    for (int i = 0; i < maxFrames && runnerRef; ++i) {
      app->RunFrame(1.0 / 60.0);
      // The runner may have gone during the frame just run, so the Ref is tested again. A text is
      // noted when it differs from the last one, so one that stays for 20 frames appears once.
      if (runnerRef && (texts.empty() || texts.back() != runnerRef->statusText())) {
        texts.push_back(runnerRef->statusText());
        EXPECT_EQ(runnerRef->initializationStatusText->text(), runnerRef->statusText());
      }
      // Keeps the last value seen, since the runner can no longer be asked after the loop.
      if (runnerRef) progressSeen = runnerRef->initializationProgress();
    }
    return texts;
  }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  ServicesInitializer* runner = nullptr;
  engine::Ref<ServicesInitializer> runnerRef;
  float progressSeen = 0;
};

TEST_F(ServicesInitializerTest, RunsTheStagesInOrderThenLoadsTheGarageAndGoes) {
  TestStage& first = AddStage(20);
  TestStage& second = AddStage(30);
  TestStage& third = AddStage(0);
  const auto texts = RunToEnd();
  EXPECT_FALSE(runnerRef) << "the runner removes itself";
  EXPECT_EQ(app->scenes().activeScene().name(), "Garage");
  EXPECT_EQ(first.started + second.started + third.started, 3);
  // A stage that finishes inside Initialize never shows its text.
  const std::vector<std::string> expected = {"", "TEST 20", "TEST 30", "LAUNCH"};
  EXPECT_EQ(texts, expected);
  EXPECT_FLOAT_EQ(progressSeen, 1.0F);
}

TEST_F(ServicesInitializerTest, ThreeStagesLeaveNinetyPercentToTheStages) {
  AddStage(0);
  AddStage(0);
  AddStage(0);
  app->scenes().Register({"Garage", [](float p) { return p; }, [](engine::Scene&) {}});  // a load that never ends
  for (int i = 0; i < 200; ++i) app->RunFrame(1.0 / 60.0);
  ASSERT_TRUE(runnerRef);
  // Three finished stages bring the progress to 0.9. The remaining tenth is held back for the
  // scene load, which does not complete here; in the first test it does, and the value reaches 1.
  EXPECT_NEAR(runnerRef->initializationProgress(), 0.9F, 1e-5F);
  EXPECT_EQ(runnerRef->statusText(), "LAUNCH");
  // The bar logic counts from 0 to 100 and the widget from 0 to 1, so 45 percent there is 0.45
  // here.
  EXPECT_NEAR(runnerRef->initializationProgressBar->value(), runnerRef->progressBar().currentPercent / 100, 1e-5F);
}

TEST_F(ServicesInitializerTest, AnEmptyListGoesStraightToLaunch) {
  const auto texts = RunToEnd();
  EXPECT_EQ(texts, (std::vector<std::string>{"", "LAUNCH"}));
  EXPECT_EQ(app->scenes().activeScene().name(), "Garage");
}

TEST_F(ServicesInitializerTest, AFinishedStageIsNotStartedAgainAndAStuckOneHoldsTheStartUp) {
  TestStage& done = AddStage(5);
  done.MarkDone();
  TestStage& stuck = AddStage(1'000'000);
  // Ten seconds of game time, 600 frames of 1/60 s, against a stage that needs a million frames.
  for (int i = 0; i < 600; ++i) app->RunFrame(1.0 / 60.0);
  EXPECT_EQ(done.started, 0);
  EXPECT_EQ(stuck.started, 1);
  ASSERT_TRUE(runnerRef);
  EXPECT_EQ(runnerRef->statusText(), "TEST 1000000");
  EXPECT_NE(app->scenes().activeScene().name(), "Garage");
}

// The class passes itself as the template argument, and its name turns up in the name of the
// object made for it.
class Lonely : public Initialization::Singleton<Lonely> {};

TEST(Singleton, MadeOnceAndNotAgainAfterItWasDestroyed) {
  testing_support::TempDir dir;
  engine::Application app(testing_support::TestOptions(dir.path()));
  Lonely* first = Lonely::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject().name(), "(singleton) Lonely");
  EXPECT_EQ(Lonely::Instance(), first);
  engine::Destroy(first->gameObject());
  // Destruction takes effect in the course of a frame, so one has to run before the instance is
  // asked for again. From then on Instance returns null and does not build a replacement, so
  // callers must expect null.
  app.RunFrame(1.0 / 60.0);
  EXPECT_EQ(Lonely::Instance(), nullptr);
}

}  // namespace
