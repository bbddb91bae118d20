#include <gtest/gtest.h>

#include "engine/core/log.h"

// The window library keeps a small record of the GL driver for the life of the process (the driver is never
// unloaded: see the window host); the leak checker is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2\n"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests provoke failures on purpose; only errors reach the console.
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  return RUN_ALL_TESTS();
}
