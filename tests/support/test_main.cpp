#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace {

/// A routine the engine refuses never runs, and whatever waited on it (a countdown, a fade, a poll) silently never
/// happens: each refusal fails the test in which it happened. A test that provokes one on purpose sets a log sink of
/// its own for that moment.
class RefusedRoutinesFail : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override { engine::Log::SetSink(&Heard, nullptr); }
  void OnTestEnd(const ::testing::TestInfo&) override { engine::Log::SetSink(nullptr, nullptr); }

 private:
  static void Heard(engine::LogLevel level, std::string_view line, void*) {
    if (level == engine::LogLevel::Error && line.starts_with(engine::Component::kRoutineRefused)) {
      ADD_FAILURE() << line;
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests provoke failures on purpose; only errors reach the console.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  ::testing::UnitTest::GetInstance()->listeners().Append(new RefusedRoutinesFail);
  return RUN_ALL_TESTS();
}
