#include "engine/render/ui_batch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "render_fixture.h"

namespace {

using engine::UiBatch;
using engine::UiQuad;
using engine::Vector2;

constexpr int kSize = 200;

/// A white square of `side` pixels with its top left corner at (at, at), every corner of the given opacity.
UiQuad Square(float at, float side, float alpha) {
  UiQuad q;
  q.corners[0] = {at, at};
  q.corners[1] = {at + side, at};
  q.corners[2] = {at + side, at + side};
  q.corners[3] = {at, at + side};
  q.size = {side, side};
  for (auto& c : q.colors) c = {1, 1, 1, alpha};
  return q;
}

/// What `quads` draw, in order, over the black target.
engine::PixelImage Draw(render_test::RenderFixture& f, const std::vector<UiQuad>& quads) {
  UiBatch batch;
  engine::Lifetime life;
  f.renderer.AddOverlay(life, [&](const engine::OverlayTarget& target) {
    batch.Begin({target.width, target.height});
    for (const UiQuad& q : quads) batch.Add(q);
    batch.Flush();
  });
  return f.renderer.ReadPixels();
}

/// A white square over the whole black target, swept clockwise from the top by `fill`.
engine::PixelImage DrawSweep(render_test::RenderFixture& f, float fill) {
  UiBatch batch;
  engine::Lifetime life;
  f.renderer.AddOverlay(life, [&](const engine::OverlayTarget& target) {
    batch.Begin({target.width, target.height});
    UiQuad q = Square(0, kSize, 1);
    q.radialFill = fill;
    batch.Add(q);
    batch.Flush();
  });
  return f.renderer.ReadPixels();
}

// The sweep covers a direction exactly when its clockwise angle from the top is within the filled part of the turn.
TEST(UiBatch, RadialSweepCoversTheFilledPartOfTheTurn) {
  render_test::RenderFixture f(kSize, kSize);
  for (float fill : {0.0F, 0.1F, 0.3F, 0.5F, 0.62F, 0.8F, 0.97F, 1.0F}) {
    const engine::PixelImage image = DrawSweep(f, fill);
    for (float degrees = 5; degrees < 360; degrees += 10) {
      if (std::abs(degrees / 360 - fill) * 360 < 4) continue;  // too near the sweep's edge to tell
      const float a = degrees * 3.14159265F / 180;
      const Vector2 at = Vector2{kSize / 2.0F} + Vector2{std::sin(a), -std::cos(a)} * (kSize * 0.35F);
      const bool covered = degrees / 360 < fill;
      EXPECT_EQ(render_test::Brightness(image, at, 1) > 0.5F, covered) << "fill " << fill << " at " << degrees;
    }
  }
}

// Quads that would change no pixel are left out of the batch; a see-through tint over the blurred frame still
// shows the frame, so it stays.
TEST(UiBatch, LeavesOutOnlyQuadsThatChangeNoPixel) {
  struct Case {
    engine::UiFill fill;
    float alpha;
    float opacity;
    bool drawn;
  };
  const Case cases[] = {{engine::UiFill::Solid, 0, 1, false}, {engine::UiFill::Solid, 0.01F, 1, true},
                        {engine::UiFill::Glyph, 0, 1, false}, {engine::UiFill::Texture, 0, 1, false},
                        {engine::UiFill::Blur, 0, 1, true},   {engine::UiFill::Blur, 0.5F, 0, false}};
  for (const Case& c : cases) {
    UiBatch batch;
    batch.Begin({100, 100});
    UiQuad q = Square(10, 40, c.alpha);
    q.fill = c.fill;
    q.opacity = c.opacity;
    batch.Add(q);
    EXPECT_EQ(batch.quadCount(), c.drawn ? 1U : 0U) << static_cast<int>(c.fill) << " alpha " << c.alpha;
  }
  // One visible corner is enough: a gradient fades in from it.
  UiBatch batch;
  batch.Begin({100, 100});
  UiQuad q = Square(0, 40, 0);
  q.colors[2].a = 1;
  batch.Add(q);
  EXPECT_EQ(batch.quadCount(), 1U);
}

// An outline is drawn as the strips round its untouched inside: the whole line shows, round the corners too, and the
// inside keeps what was there.
TEST(UiBatch, OutlineLeavesItsInsideOutAndDrawsTheWholeLine) {
  render_test::RenderFixture f(kSize, kSize);
  UiQuad q = Square(20, 160, 1);
  q.radius = 24;
  q.border = 4;
  UiBatch batch;
  batch.Begin({kSize, kSize});
  batch.Add(q);
  EXPECT_EQ(batch.quadCount(), 4U);
  const engine::PixelImage image = Draw(f, {q});
  // Along the middle of the line: straight sides, then round each corner's arc.
  const float mid = 2.0F, r = 24;
  std::vector<Vector2> onLine;
  for (float t = 50; t <= 150; t += 25) {
    onLine.insert(onLine.end(), {{t, 20 + mid}, {t, 180 - mid}, {20 + mid, t}, {180 - mid, t}});
  }
  for (float degrees = 0; degrees <= 90; degrees += 15) {
    const float a = degrees * 3.14159265F / 180;
    const Vector2 d{std::cos(a) * (r - mid), std::sin(a) * (r - mid)};
    onLine.insert(onLine.end(), {Vector2{44 - d.x, 44 - d.y}, Vector2{156 + d.x, 44 - d.y},
                                 Vector2{44 - d.x, 156 + d.y}, Vector2{156 + d.x, 156 + d.y}});
  }
  for (const Vector2& at : onLine) EXPECT_GT(render_test::Brightness(image, at, 0), 0.5F) << at.x << "," << at.y;
  for (const Vector2& at : {Vector2{100, 100}, Vector2{30, 100}, Vector2{40, 40}, Vector2{100, 170}}) {
    EXPECT_LT(render_test::Brightness(image, at, 0), 0.02F) << at.x << "," << at.y;
  }
}

// A soft shadow under an opaque panel leaves out the part the panel hides, and the picture is the same as with it.
TEST(UiBatch, HiddenPartOfAQuadIsLeftOutWithoutChangingThePicture) {
  render_test::RenderFixture f(kSize, kSize);
  UiQuad shadow = Square(30, 140, 0.6F);
  shadow.radius = 20;
  shadow.softness = 30;
  UiQuad panel = Square(40, 110, 1);
  panel.radius = 12;
  for (auto& c : panel.colors) c = {0.2F, 0.3F, 0.4F, 1};
  const engine::PixelImage whole = Draw(f, {shadow, panel});
  // The panel's inside beyond its corners, in px from the shadow's centre (100, 100).
  UiQuad holed = shadow;
  holed.hole = {-60 + 14, -60 + 14, 50 - 14, 50 - 14};
  UiBatch batch;
  batch.Begin({kSize, kSize});
  batch.Add(holed);
  EXPECT_EQ(batch.quadCount(), 4U);
  const engine::PixelImage left = Draw(f, {holed, panel});
  ASSERT_EQ(left.rgba.size(), whole.rgba.size());
  int differ = 0;
  for (std::size_t i = 0; i < whole.rgba.size(); ++i) differ += std::abs(whole.rgba[i] - left.rgba[i]) > 1 ? 1 : 0;
  EXPECT_EQ(differ, 0);
}

}  // namespace
