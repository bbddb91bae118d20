/*
 * Builds the quad for an image and the one for its shadow. Populate trims the rectangle for filled
 * images, turns lengths into window pixels, then picks the fill and corner colours. PopulateShadow
 * relies on HidesBehind to skip pixels the image will cover, so a change that makes Populate draw
 * something see-through must also reach HidesBehind.
 */
#include "engine/ui/image.h"

#include <algorithm>

namespace engine {
namespace {

Color Faded(Color c, float alpha) { return c.WithAlpha(c.a * alpha); }

}  // namespace

void Image::Populate(UiBatch& batch, const GraphicContext& context) {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  Vector4 uv = uvRect;
  const float fill = Clamp01(fillAmount);
  float radial = 1;
  if (type == Type::Filled) {
    if (fill <= 0) return;
    switch (fillMethod) {
      case FillMethod::Horizontal: {
        const float w = r.width * fill;
        if (fillOrigin == 1) r.x += r.width - w;
        r.width = w;
        // Crops the texture with the box instead of squeezing it: a quarter fill from the right of
        // a 200 wide box keeps x 150 to 200 and, with the default uvRect, u 0.75 to 1.
        const float u0 = fillOrigin == 1 ? uv.z - (uv.z - uv.x) * fill : uv.x;
        uv = {u0, uv.y, u0 + (uv.z - uv.x) * fill, uv.w};
        break;
      }
      case FillMethod::Vertical: {
        const float h = r.height * fill;
        // y grows downward, so filling from the bottom moves the top edge down by the empty part.
        if (fillOrigin == 0) r.y += r.height - h;
        r.height = h;
        break;
      }
      case FillMethod::Radial360:
        radial = fill;
        break;
    }
  }
  UiQuad q = QuadFor(rt, r, context);
  const float px = PixelScale(rt);
  q.radius = cornerRadius * px;
  q.border = borderWidth * px;
  q.softness = 1 + edgeSoftness * px;
  q.radialFill = radial;
  q.uv = uv;
  if (blurBackground) {
    q.fill = UiFill::Blur;
  } else if (sprite || texture != 0) {
    q.fill = UiFill::Texture;
    q.texture = sprite ? sprite->glId() : texture;
  }
  Color from = gradient.enabled ? gradient.from : color;
  Color to = gradient.enabled ? gradient.to : color;
  if (gradient.enabled) {
    // The gradient carries its own colours; `color` tints it.
    from = {from.r * color.r, from.g * color.g, from.b * color.b, from.a * color.a};
    to = {to.r * color.r, to.g * color.g, to.b * color.b, to.a * color.a};
  }
  // A blurred patch takes the group's fade as its opacity; the colours' alpha stays the tint over the blur.
  const float a = blurBackground ? 1.0F : context.alpha;
  q.opacity = context.alpha;
  // Corners run from top left through top right and bottom right to bottom left: 0 and 1 make the
  // top edge, 0 and 3 the left one.
  if (gradient.vertical) {
    q.colors[0] = q.colors[1] = Faded(from, a);
    q.colors[2] = q.colors[3] = Faded(to, a);
  } else {
    q.colors[0] = q.colors[3] = Faded(from, a);
    q.colors[1] = q.colors[2] = Faded(to, a);
  }
  batch.Add(q);
}

bool Image::HidesBehind(const GraphicContext& context) const {
  if (type != Type::Simple || borderWidth > 0 || context.alpha < 1) return false;
  if (blurBackground) return true;
  const bool opaque = gradient.enabled ? gradient.from.a * color.a >= 1 && gradient.to.a * color.a >= 1 : color.a >= 1;
  // A texture may have transparent texels, so it never counts as opaque here.
  return opaque && !sprite && texture == 0;
}

void Image::PopulateShadow(UiBatch& batch, const GraphicContext& context, const DropShadow& shadow) const {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  r.x += shadow.offset.x - shadow.spread;
  r.y += shadow.offset.y - shadow.spread;
  r.width += 2 * shadow.spread;
  r.height += 2 * shadow.spread;
  UiQuad q = QuadFor(rt, r, context);
  const float px = PixelScale(rt);
  q.radius = (cornerRadius + shadow.spread) * px;
  q.softness = std::max(1.0F, shadow.softness * px);
  const Color c = Faded(shadow.color, context.alpha * color.a);
  for (Color& corner : q.colors) corner = c;
  if (HidesBehind(context)) {
    // The panel, drawn next, covers its inside outright: the shadow there would cost every pixel and show none.
    const Rect own = rt.rect();
    // Keeps the hole clear of the rounded corners and the soft edge, where the shadow still shows:
    // a 20 px radius with no extra softness gives 20 + 0.5 + 1 = 21.5 px.
    const float inset = std::max(cornerRadius * px, 0.0F) + 0.5F * (1 + edgeSoftness * px) + 1;
    // Measured from the shadow's centre, so an offset shadow gets an off-centre hole that stays
    // under the image.
    const Vector2 lo = (own.min() - r.center()) * px + Vector2(inset);
    const Vector2 hi = (own.max() - r.center()) * px - Vector2(inset);
    q.hole = {lo.x, lo.y, hi.x, hi.y};
  }
  batch.Add(q);
}

}  // namespace engine
