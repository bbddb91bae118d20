// The renderer's overlay pass: the one place this module reaches the renderer itself.
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"

namespace engine {

void UiSystem::AttachTo(Renderer& renderer) {
  _overlay = std::make_unique<Lifetime>();
  drawsEachFrame = false;
  blurredBackground = [this]() -> std::uint32_t { return _blur ? _blur->glId() : 0; };
  renderer.AddOverlay(*_overlay, [this, &renderer](const OverlayTarget& target) {
    SetScreenSize({static_cast<float>(target.width), static_cast<float>(target.height)});
    // The blurred frame is made only while something asks for it; ask while panels that use it are drawn.
    _blur = _wantsBlur || !_blur ? renderer.BlurredSceneTexture() : _blur;
    Draw();
  });
}

}  // namespace engine
