#pragma once
/// A rectangle of colour or texture: rounded corners, an outline, a gradient, filled modes (horizontal, vertical,
/// radial) and a blurred-background mode that shows the 3D frame behind it, softened and tinted by `color`.
#include <cstdint>
#include <memory>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Two colours across an element; `vertical` runs from top to bottom, otherwise from left to right.
struct Gradient {
  bool enabled = false;
  Color from{1, 1, 1, 1};
  Color to{1, 1, 1, 1};
  bool vertical = true;
};

class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  float cornerRadius = 0;           // reference px
  float borderWidth = 0;            // reference px; > 0 draws only the outline
  float edgeSoftness = 0;           // reference px beyond the one-pixel edge; a glow when large
  std::shared_ptr<Texture> sprite;  // drawn tinted by `color`; none draws the colour alone
  std::uint32_t texture = 0;        // a GL texture name made elsewhere (a render target), when there is no sprite
  Vector4 uvRect{0, 1, 1, 0};       // u, v of the top-left then the bottom-right corner (textures run bottom up)
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  /// Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
  int fillOrigin = 0;
  float fillAmount = 1;  // 0..1
  Gradient gradient;
  /// Draws the blurred frame behind the element, with `color` laid over it at `color.a`.
  bool blurBackground = false;

  void Populate(UiBatch& batch, const GraphicContext& context) override;
  /// The shadow under this image when the object has a DropShadow.
  void PopulateShadow(UiBatch& batch, const GraphicContext& context, const DropShadow& shadow) const;
  /// Whether it hides what lies behind its inside outright (an opaque fill or a blurred patch, not fading).
  bool HidesBehind(const GraphicContext& context) const;
};

}  // namespace engine
