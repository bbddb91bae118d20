/*
 * Sends each message to the optional sink and, if its level is high enough, to a coloured stderr
 * logger. One mutex guards all the state, which is built on first use.
 */
#include "engine/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  Log::Sink sink = nullptr;
  void* user = nullptr;
  std::shared_ptr<spdlog::logger> console;
  LogLevel consoleLevel = LogLevel::Info;
};

LogState& State() {
  static LogState state;
  return state;
}

// Call with the state's mutex held. The logger is made once because spdlog refuses a second one of
// the same name.
spdlog::logger& Console(LogState& state) {
  if (!state.console) {
    state.console = spdlog::stderr_color_mt("zarvo");
    state.console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
  }
  return *state.console;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  // The mutex is held and not recursive, so a sink must not call Log itself.
  if (state.sink) state.sink(level, message, state.user);
  if (level < state.consoleLevel) return;
  switch (level) {
    case LogLevel::Info:
      // Passed as an argument, so braces in the message are not read as a format.
      Console(state).info("{}", message);
      break;
    case LogLevel::Warning:
      Console(state).warn("{}", message);
      break;
    case LogLevel::Error:
      Console(state).error("{}", message);
      break;
  }
}

void Log::SetSink(Sink sink, void* user) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = sink;
  state.user = user;
}

void Log::SetConsoleLevel(LogLevel level) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.consoleLevel = level;
}

}  // namespace engine
