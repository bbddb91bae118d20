#pragma once
/// The game's log: one line per message, with a level. Formatting follows fmt.
#include <fmt/format.h>

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<A>(args)...));
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A>(args)...));
  }
  static void Write(LogLevel level, std::string_view message);

  /// Lets a test see what was logged. The sink gets every line after it is set; pass nullptr to stop.
  using Sink = void (*)(LogLevel, std::string_view, void* user);
  static void SetSink(Sink sink, void* user);
  /// Only messages at or above this level reach the console (the sink sees all).
  static void SetConsoleLevel(LogLevel level);
};

}  // namespace engine
