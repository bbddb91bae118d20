#pragma once
/// A window (offscreen in tests), an application on a temporary folder and a renderer of a given size.
#include <memory>

#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "support/test_app.h"

namespace render_test {

class RenderFixture {
 public:
  explicit RenderFixture(int width = 640, int height = 360)
      : host(engine::HostOptions{"test", width, height}),
        app(std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()))),
        renderer(app->AddModule<engine::Renderer>(width, height)) {}

  testing_support::TempDir dir;
  engine::Host host;
  std::unique_ptr<engine::Application> app;
  engine::Renderer& renderer;
};

/// Mean brightness (0..1) of a square of pixels around a point.
float Brightness(const engine::PixelImage& image, engine::Vector2 at, int radius = 3);

}  // namespace render_test
