/*
 * Names a photo after the local time, finds a free file name in the photos folder and has the
 * Renderer module draw and write it. The raised-scale switch is shared by all instances through
 * Globals, while the factor itself belongs to each component; captureScale combines the two at the
 * moment of capture.
 */
#include "engine/render/screenshot_service.h"

#include <ctime>
#include <string>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/math/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

struct ScreenshotState {
  bool raised = false;
};

/// "Zarvo_YYYY-MM-DD_hh-mm-ss" for a moment in local ticks.
std::string PhotoName(std::int64_t localTicks) {
  const std::time_t seconds =
      static_cast<std::time_t>((localTicks - WallClock::kUnixEpochTicks) / WallClock::kTicksPerSecond);
  std::tm civil{};
  // localtime_r here would apply the time zone a second time.
  gmtime_r(&seconds, &civil);  // the ticks are local already
  return fmt::format("Zarvo_{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", civil.tm_year + 1900, civil.tm_mon + 1, civil.tm_mday,
                     civil.tm_hour, civil.tm_min, civil.tm_sec);
}

}  // namespace

bool ScreenshotService::captureAtRaisedRenderScale() { return Globals::Get<ScreenshotState>().raised; }

void ScreenshotService::SetCaptureAtRaisedRenderScale(bool raised) { Globals::Get<ScreenshotState>().raised = raised; }

std::filesystem::path ScreenshotService::PhotosFolder() { return Application::Current().dataDir() / "photos"; }

int ScreenshotService::captureScale() const {
  // The clamp acts on use and leaves the field alone: with the switch on, 1 draws at 2 and 9 draws
  // at 4.
  return captureAtRaisedRenderScale() ? Clamp(raisedRenderScale, 2, 4) : 1;
}

std::optional<std::filesystem::path> ScreenshotService::Capture() {
  Application& app = Application::Current();
  Renderer* renderer = app.GetModule<Renderer>();
  if (!renderer) {
    Log::Warning("Screenshot: nothing draws in this run");
    return std::nullopt;
  }
  // Two photos within a second must not overwrite each other.
  const std::string name = PhotoName(app.wallClock().LocalNowTicks());
  std::filesystem::path path = PhotosFolder() / (name + ".png");
  // The first photo of a second has no suffix; the next ones get _2, _3 and so on, up to the first
  // name not on disk.
  for (int n = 2; std::filesystem::exists(path); ++n) path = PhotosFolder() / fmt::format("{}_{}.png", name, n);
  if (!renderer->CaptureScreenshot(path, captureScale())) return std::nullopt;
  Log::Info("Photo saved as {}", path.string());
  return path;
}

}  // namespace engine
