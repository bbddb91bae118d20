// A drift ride as a player sees it: the whole game at its default quality, 1280x720 offscreen, the driven car on the
// harbour with the chase camera and the ride's screen, held at full throttle and right steering with a pull of the
// handbrake every few seconds, for 20 s of uncapped frames. Prints:
//   frame_ms.p99    the 99th percentile of the time to run and draw one frame
//   frame_ms.ride   the median of the same frames
//   frame_ms.worst  the longest of them
//   cpu_ms_per_frame.ride  the processor time of all the game's threads (the rasteriser's included) over those
//                          frames, divided by their number: what a phone pays in heat and battery for one frame
//   draw_calls.ride, triangles.ride  what the renderer drew in the last of them
#include <GLES3/gl3.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "play/command.h"
#include "play/player.h"
#include "scenes/game/game.h"
#include "scenes/launch/command_line.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kWarmUp = 60, kFrames = 1200;  // 20 s of ride time
constexpr int kHandbrakeEvery = 240, kHandbrakeFor = 30;

void Play(play::Player& player, const std::string& line) {
  const play::ParsedLine parsed = play::ParseCommand(line);
  const std::string answer = parsed.command ? player.Run(*parsed.command) : "error: " + parsed.error;
  if (answer.rfind("error", 0) == 0) throw std::runtime_error(line + ": " + answer);
}

/// Processor time of every thread of this process so far, in milliseconds.
double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> sorted, double fraction) {
  const auto index = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

int main() {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  try {
    // A folder of this run's own: two builds may be compared side by side.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zarvo-bench-ride-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const char* argv[] = {"zarvo-bench-ride", "--data-dir", data.c_str(), "--size",
                          "1280x720",         "--set",      "ads=none",   "-"};
    Launch::ParseResult parsed =
        Launch::ParseCommandLine(static_cast<int>(std::size(argv)), const_cast<char**>(argv), "zarvo-play", true);
    if (!parsed.options) throw std::runtime_error("bad options");
    Scenes::Game game(*parsed.options, Scenes::Presentation::Headless);
    game.Start();

    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    play::Player player(game, false);
    for (const char* line :
         {"until age 90", "tap age", "type 25", "tap nickname", "type Bench", "tap consent", "tap confirm",
          "until play 60", "tap play", "until mode-drift", "tap mode-drift", "until location-0", "tap location-0",
          "until pause 60", "wait 1.5", "key down W", "key down D"}) {
      Play(player, line);
    }

    std::vector<double> ms;
    double cpuStart = 0;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
      if (i == kWarmUp) cpuStart = ProcessCpuMs();
      if (i % kHandbrakeEvery == 0) game.Inject(engine::KeyEvent{"Space", true, false});
      if (i % kHandbrakeEvery == kHandbrakeFor) game.Inject(engine::KeyEvent{"Space", false, false});
      const auto start = std::chrono::steady_clock::now();
      game.app().RunFrame(kFrame);
      glFinish();
      const auto end = std::chrono::steady_clock::now();
      if (i >= kWarmUp) ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / kFrames;
    std::sort(ms.begin(), ms.end());
    std::printf("frame_ms.p99 %.2f\n", Percentile(ms, 0.99));
    std::printf("frame_ms.ride %.2f\n", Percentile(ms, 0.5));
    std::printf("frame_ms.worst %.2f\n", ms.back());
    std::printf("cpu_ms_per_frame.ride %.2f\n", cpuPerFrame);
    std::printf("draw_calls.ride %d\n", game.renderer().stats().drawCalls);
    std::printf("triangles.ride %d\n", game.renderer().stats().triangles);
    std::filesystem::remove_all(data);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zarvo-bench-ride: %s\n", e.what());
    return 1;
  }
  return 0;
}
