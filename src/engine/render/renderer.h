#pragma once
/// Draws the scene each frame: for each camera by depth, the sun's shadow map, the opaque renderers culled by
/// frustum and distance, the sky, the transparent renderers and particles back to front, then the overlays (UI)
/// into the same target (the window, or an offscreen picture for screenshots and read-back). Also takes screenshots and
/// makes a blurred copy of the 3D picture for translucent panels.
///
/// Needs a current OpenGL ES 3.0 context (the Host makes one) for its whole life.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/application.h"

namespace engine {

class Camera;
class Light;
struct RenderSettings;

/// One picture drawn from a camera that is not part of the screen's view (icons, previews).
struct PictureView {
  Camera* camera = nullptr;                  // drawn alone, enabled or not
  int width = 256;                           // px
  int height = 144;                          // px
  const RenderSettings* settings = nullptr;  // sky, ambient light and fog; none: the active scene's
  const Light* sun = nullptr;                // none: the scene's sun
};

/// Pixels read back from the screen: RGBA8, rows top to bottom.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  Color At(int x, int y) const;  // y from the top
};

/// Counts of the last frame.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
  int renderersDrawn = 0;
  int renderersCulled = 0;
  int shadowCasters = 0;
};

/// What an overlay draws into: the target's size in pixels (the GL viewport is set to it).
struct OverlayTarget {
  int width = 0;
  int height = 0;
};

struct GpuState;

class Renderer : public Module {
 public:
  /// Draws into the default framebuffer of `width` × `height` pixels (the window's drawable size).
  Renderer(int width, int height);
  ~Renderer() override;

  void OnDraw(float interpolation) override;
  /// Draws one frame now (OnDraw does this once a frame).
  void Render();

  /// The window's drawable size changed.
  void SetDisplaySize(int width, int height);
  int width() const { return _width; }
  int height() const { return _height; }

  /// Adds a pass drawn after the 3D scene into the same target (the UI); ends with its owner.
  SubscriptionId AddOverlay(const Object& owner, std::function<void(const OverlayTarget&)> draw) {
    return _overlays.Add(owner, std::move(draw));
  }
  SubscriptionId AddOverlay(const Lifetime& owner, std::function<void(const OverlayTarget&)> draw) {
    return _overlays.Add(owner, std::move(draw));
  }
  void RemoveOverlay(SubscriptionId id) { _overlays.Remove(id); }

  /// The current view drawn now (scene and overlays, as the next frame would show it), rows top to bottom.
  PixelImage ReadPixels();
  /// Renders the current view `scale` times larger (1 to 4) offscreen and writes it as a PNG; false with a log line
  /// when the file cannot be written.
  bool CaptureScreenshot(const std::filesystem::path& path, int scale = 1);
  /// A downsampled (a quarter on each side), blurred copy of this frame's 3D picture, for translucent panels drawn
  /// in an overlay. It is made only in frames that ask: the first time an overlay asks, at once (which changes the
  /// bound program, textures and vertex array: ask before setting them), and while asked, before the overlays run;
  /// one copy serves three frames in a row.
  /// Outside a frame it returns the last one made, or nullptr.
  std::shared_ptr<Texture> BlurredSceneTexture();

  /// Draws `view` offscreen, without overlays, into a texture of its own (kept by the caller; the screen's frame is
  /// left as it was). Empty when there is no camera.
  std::shared_ptr<Texture> RenderPicture(const PictureView& view);

  const RenderStats& stats() const { return _stats; }

 private:
  void RenderTo(unsigned framebuffer, int width, int height);
  PixelImage RenderImage(int scale);

  int _width;
  int _height;
  Event<const OverlayTarget&> _overlays;
  RenderStats _stats;
  std::unique_ptr<GpuState> _gpu;
  std::uint64_t _blurRequestedFrame = 0;
  std::uint64_t _frame = 0;
  const PictureView* _picture = nullptr;  // set while a picture is drawn
};

}  // namespace engine
