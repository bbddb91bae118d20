/*
 * Checks where UI elements end up after layout: canvas scaling across window shapes, anchors and
 * pivots, and the row, column and grid groups. The tests build elements through the fixture, call
 * ui->Controls() to bring the layout up to date, then compare rectangles. In these coordinates x
 * grows to the right and y grows downwards. Changes to sizes or transforms are followed by another
 * Controls() call before the results are read.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_groups.h"
#include "ui_fixture.h"

namespace {

using engine::Rect;
using engine::Vector2;

class LayoutTest : public ui_testing::UiTest {};

// Allows 0.01 on each side, so rounding in the scaled rectangles does not count as leaving the
// outer one.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.01F && inner.y >= outer.y - 0.01F &&
         inner.x + inner.width <= outer.x + outer.width + 0.01F &&
         inner.y + inner.height <= outer.y + outer.height + 0.01F;
}

TEST_F(LayoutTest, CornersFollowTheEdgesAndStayOnScreenFrom4By3To21By9) {
  auto& topLeft = Element("topLeft", {0, 0}, {200, 100});
  auto& bottomRight = Element("bottomRight", {1, 1}, {200, 100});
  auto& center = Element("center", {0.5F, 0.5F}, {1920, 1080});
  struct Case {
    Vector2 screen;
    float scale;
  };
  // The scale is the smaller of width / 1920 and height / 1080. For 1024 x 768 that is min(0.533,
  // 0.711) = 0.533, so width decides; for 2560 x 1080 it is min(1.333, 1) = 1, so height decides.
  const Case cases[] = {{{1024, 768}, 1024 / 1920.0F},
                        {{1920, 1080}, 1.0F},
                        {{1280, 720}, 720 / 1080.0F},
                        {{2560, 1080}, 1.0F},
                        {{3440, 1440}, 1440 / 1080.0F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    ui->SetScreenSize(c.screen);
    const Rect screen{0, 0, c.screen.x, c.screen.y};
    // The comma operator runs Controls() for its layout pass, drops its result and only then reads
    // the rectangle. Read the other way round, the rectangle would belong to the previous screen
    // size.
    const Rect tl = (ui->Controls(), topLeft.screenRect());
    EXPECT_NEAR(tl.x, 0, 0.01F);
    EXPECT_NEAR(tl.y, 0, 0.01F);
    EXPECT_NEAR(tl.width, 200 * c.scale, 0.01F);
    const Rect br = bottomRight.screenRect();
    EXPECT_NEAR(br.x + br.width, c.screen.x, 0.01F);
    EXPECT_NEAR(br.y + br.height, c.screen.y, 0.01F);
    // The whole reference area always fits: a 1920x1080 element in the middle never leaves the window.
    EXPECT_TRUE(Inside(center.screenRect(), screen));
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale);
  }
}

TEST_F(LayoutTest, AnchorsStretchPivotAndMotion) {
  auto& panel = Element("panel", {0.5F, 0.5F}, {800, 400});
  auto& bar = engine::WidgetKit::MakeElement(panel.transform(), "bar", {0, 0});
  // Both anchors lie on the parent's bottom edge, from its left to its right corner. The width is
  // then the parent's plus sizeDelta.x, 800 - 40 = 760, while the height is sizeDelta.y alone.
  bar.anchorMin = {0, 1};
  bar.anchorMax = {1, 1};
  bar.pivot = {0.5F, 1};
  bar.sizeDelta = {-40, 60};
  bar.anchoredPosition = {0, -20};
  ui->Controls();
  // The panel is centred: x = 960 - 400 and y = 540 - 200. Its bottom is at 740, so the bar's
  // bottom is at 720 and, being 60 high, its top is at 660.
  EXPECT_EQ(panel.rect(), (Rect{560, 340, 800, 400}));
  EXPECT_EQ(bar.rect(), (Rect{580, 660, 760, 60}));  // bottom edge 20 above the panel's

  // Motion on the transform moves and scales the drawn box about the pivot and carries to the children.
  panel.transform().SetLocalPosition({100, 0, 0});
  panel.transform().SetLocalScale({0.5F, 0.5F, 1});
  ui->Controls();
  const Rect moved = panel.screenRect();
  // The pivot moves from 960 to 1060 and half of the scaled width is 200, which gives 860. Scaling
  // about the left edge would give 660 instead.
  EXPECT_NEAR(moved.x, 760 + 100, 0.01F);
  EXPECT_NEAR(moved.width, 400, 0.01F);
  EXPECT_NEAR(bar.screenRect().width, 380, 0.01F);
}

TEST_F(LayoutTest, RowsColumnsAndGridsPlaceChildrenInOrder) {
  auto& row = Element("row", {0, 0}, {1000, 120});
  row.pivot = {0, 0};
  auto& h = row.gameObject().AddComponent<engine::HorizontalLayout>();
  h.padding = engine::Padding::All(10);
  h.spacing = 20;
  h.childAlignment = {0, 0.5F};
  std::vector<engine::RectTransform*> cells;
  for (int i = 0; i < 3; ++i) cells.push_back(&engine::WidgetKit::MakeElement(row.transform(), "c", {100, 50}));
  auto& hidden = engine::WidgetKit::MakeElement(row.transform(), "hidden", {100, 50});
  hidden.gameObject().SetActive(false);

  auto& column = Element("column", {0, 0}, {300, 0});
  column.pivot = {0, 0};
  column.anchoredPosition = {0, 200};
  auto& v = column.gameObject().AddComponent<engine::VerticalLayout>();
  v.spacing = 10;
  v.fitContent = true;
  v.controlChildCrossSize = true;
  for (int i = 0; i < 4; ++i) engine::WidgetKit::MakeElement(column.transform(), "r", {50, 80});

  auto& grid = Element("grid", {0, 0}, {700, 600});
  grid.pivot = {0, 0};
  grid.anchoredPosition = {1000, 0};
  auto& g = grid.gameObject().AddComponent<engine::GridLayout>();
  g.cellSize = {200, 100};
  g.spacing = {25, 25};
  std::vector<engine::RectTransform*> items;
  for (int i = 0; i < 5; ++i) items.push_back(&engine::WidgetKit::MakeElement(grid.transform(), "g", {1, 1}));

  ui->Controls();
  // The cells start after the padding at x = 10 and advance by 100 + 20, so the third is at 250.
  // Across, 100 is left inside the padding, and centring 50 in it gives y = 10 + 25 = 35.
  EXPECT_EQ(cells[0]->rect(), (Rect{10, 35, 100, 50}));
  EXPECT_EQ(cells[2]->rect(), (Rect{250, 35, 100, 50}));
  // A column that fits its content grows to its children; children span its width.
  EXPECT_FLOAT_EQ(column.rect().height, 4 * 80 + 3 * 10);
  // Three steps of 80 + 10 put the fourth child 270 below the column's top at 200. Its width is
  // the column's 300, not its own 50.
  EXPECT_EQ(column.transform().GetChild(3)->gameObject().GetComponent<engine::RectTransform>()->rect(),
            (Rect{0, 200 + 270, 300, 80}));
  // 700 wide holds three 200 cells with 25 between; the fourth starts the next row.
  EXPECT_EQ(g.ColumnsFor(700), 3);
  EXPECT_EQ(items[2]->rect(), (Rect{1450, 0, 200, 100}));
  EXPECT_EQ(items[3]->rect(), (Rect{1000, 125, 200, 100}));

  // Laying out again must not creep (a child's own size is not overwritten by the group).
  ui->Controls();
  EXPECT_EQ(cells[2]->rect(), (Rect{250, 35, 100, 50}));
}

TEST_F(LayoutTest, ExpandedRowSharesTheFreeLengthWithoutGrowingEachPass) {
  auto& row = Element("row", {0, 0}, {1000, 100});
  row.pivot = {0, 0};
  auto& h = row.gameObject().AddComponent<engine::HorizontalLayout>();
  h.expandChildren = true;
  auto& a = engine::WidgetKit::MakeElement(row.transform(), "a", {100, 100});
  auto& b = engine::WidgetKit::MakeElement(row.transform(), "b", {300, 100});
  // The free length is 1000 - (100 + 300) = 600, shared equally and not in proportion: 100 + 300 =
  // 400 and 300 + 300 = 600. Repeated passes must start from the children's own sizes and give the
  // same result.
  for (int pass = 0; pass < 3; ++pass) {
    ui->Controls();
    EXPECT_FLOAT_EQ(a.rect().width, 400);
    EXPECT_FLOAT_EQ(b.rect().x, 400);
    EXPECT_FLOAT_EQ(b.rect().width, 600);
  }
}

}  // namespace
