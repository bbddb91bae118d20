/*
 * Checks tasks that belong to the application rather than to a scene object. Tasks::Run takes a
 * coroutine and Tasks::RunAfter a delay and a callback; both return an id for asking about or
 * stopping the task. The tests advance time frame by frame and look at counters or call lists that
 * the tasks fill in.
 */
#include "engine/scene/tasks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace {

// Counts resumes, not calls: the increment follows the wait. The coroutine keeps the raw pointer,
// so the counter must outlive it.
engine::Routine CountFrames(int* frames, int until) {
  while (*frames < until) {
    co_await engine::NextFrame();
    ++*frames;
  }
}

class TasksTest : public ::testing::Test {
 protected:
  void SetUp() override { app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path())); }
  void TearDown() override { app.reset(); }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(TasksTest, TaskOutlivesSceneLoadsAndEndsOnItsOwn) {
  app->scenes().Register({"A", nullptr, [](engine::Scene&) {}});
  app->scenes().Register({"B", nullptr, [](engine::Scene&) {}});
  app->scenes().LoadScene("A");
  int frames = 0;
  const engine::RoutineId id = engine::Tasks::Run(CountFrames(&frames, 5));
  app->RunFrame(1.0 / 60);
  // One frame is counted before this load and four after it; the remaining frames add nothing
  // because the loop has ended.
  app->scenes().LoadScene("B");
  testing_support::RunFrames(*app, 10);
  EXPECT_EQ(frames, 5);
  EXPECT_FALSE(engine::Tasks::IsRunning(id));
}

TEST_F(TasksTest, DelayedCallsWaitForTheirClock) {
  std::vector<std::string> calls;
  engine::Tasks::RunAfter(0.15, [&] { calls.push_back("scaled"); });
  engine::Tasks::RunAfter(
      0.15, [&] { calls.push_back("real"); }, true);
  const engine::RoutineId stopped = engine::Tasks::RunAfter(
      0.1, [&] { calls.push_back("stopped"); }, true);
  engine::Tasks::Stop(stopped);

  engine::Time::SetTimeScale(0);  // a paused game: only real time goes on
  // Real time reaches 0.1 s, then 0.2 s, which passes the 0.15 s delay. The stopped call was due
  // at 0.1 s, so its absence shows that Stop worked.
  testing_support::RunSeconds(*app, 0.1);
  EXPECT_TRUE(calls.empty());
  testing_support::RunSeconds(*app, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
  engine::Time::SetTimeScale(1);
  testing_support::RunSeconds(*app, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"real"})) << "0.1 s of scaled time so far";
  testing_support::RunSeconds(*app, 0.1);
  EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TasksTest, WaitingTaskEndsWithTheApplication) {
  bool called = false;
  engine::Tasks::RunAfter(10, [&] { called = true; });
  app->RunFrame(1.0 / 60);
  app.reset();
  EXPECT_FALSE(called);
  app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  // Eleven seconds would be enough for the 10 s delay if the task had carried over.
  testing_support::RunSeconds(*app, 11);
  EXPECT_FALSE(called) << "a new run starts without the old run's tasks";
}

}  // namespace
