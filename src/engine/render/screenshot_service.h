#pragma once
/// The scene's camera shutter: takes a picture of the current view, as the screen shows it, and keeps it as a PNG
/// in the "photos" folder of the data folder, named for the local time it was taken ("Zarvo_2026-05-01_18-30-05.png").
/// Photo screens find it in the scene. While the raised render scale is on (one switch for the whole run), the
/// picture is drawn at `raisedRenderScale` times the window's size, for a sharper photo than the screen shows.
#include <filesystem>
#include <optional>

#include "engine/scene/component.h"

namespace engine {

class ScreenshotService : public Component {
 public:
  int raisedRenderScale = 2;  // times the window's width and height, 2..4

  static bool captureAtRaisedRenderScale();
  static void SetCaptureAtRaisedRenderScale(bool raised);

  /// Takes the picture now. The file written, or none (with a log line) when nothing draws or it cannot be written.
  std::optional<std::filesystem::path> Capture();

  /// Where pictures go: <data folder>/photos.
  static std::filesystem::path PhotosFolder();
  /// The scale the next picture is drawn at: 1, or `raisedRenderScale` while the raised scale is on.
  int captureScale() const;
};

}  // namespace engine
