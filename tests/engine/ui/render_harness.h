#pragma once
/// A real drawing context for screen tests: an offscreen window, an application on a temporary folder, a renderer
/// with a dark studio behind the screens, and the UI drawn as its overlay.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/application.h"

namespace ui_testing {

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom
  engine::Color At(int x, int y) const;
  /// Mean colour of a box of window pixels.
  engine::Color Mean(int x0, int y0, int x1, int y1) const;
};

class RenderHarness {
 public:
  RenderHarness(const std::filesystem::path& dataDir, int width, int height);
  ~RenderHarness();
  engine::Application& app();
  /// Builds the studio backdrop: a dark floor, light strips and a bright car-like body.
  void BuildBackdrop();
  /// Runs frames (drawing each).
  void Frames(int n);
  Pixels Read();
  bool Capture(const std::filesystem::path& png);
  int lastUiDrawCalls() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace ui_testing
