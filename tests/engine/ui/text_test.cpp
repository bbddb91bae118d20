/*
 * Follows text from the written string to placed glyphs: colour tags, UTF-8, placeholders,
 * capitals, shrinking, wrapping, letter spacing and icon names. The ColorTags tests call free
 * functions and need no application, while the TextTest ones run on the UiTest fixture with its
 * canvas and 1920 by 1080 screen. Tests that measure glyphs skip if their font style is missing.
 * After changing a label's box or the screen size, they call ui->Controls() before reading
 * Shape().
 */
#include <gtest/gtest.h>

#include "engine/ui/font_library.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/theme.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::TextRun;
namespace kit = engine::WidgetKit;

// Adds nothing to the fixture but a suite name of its own; GoogleTest does not allow TEST and
// TEST_F to share one suite.
class TextTest : public ui_testing::UiTest {};

TEST(ColorTags, SplitRunsNestAndLeaveBrokenTagsAsWritten) {
  const Color base{1, 1, 1, 1};
  struct Case {
    const char* text;
    std::vector<std::pair<std::u32string, Color>> runs;
  };
  const Color dim = Color::FromHex("#d9d9d944");
  // A closing tag returns to the enclosing colour, so "d" is red again after the green "c". A
  // malformed opening tag stays as text together with its closing tag, in a single run, and an
  // unclosed tag colours everything to the end.
  const Case cases[] = {
      {"<color=#d9d9d944>00</color>7 km/h", {{U"00", dim}, {U"7 km/h", base}}},
      {"a<color=#FF0000>b<color=#00FF00>c</color>d</color>e",
       {{U"a", base}, {U"b", {1, 0, 0, 1}}, {U"c", {0, 1, 0, 1}}, {U"d", {1, 0, 0, 1}}, {U"e", base}}},
      {"<color=#zz0000>x</color>", {{U"<color=#zz0000>x</color>", base}}},
      {"</color>y", {{U"</color>y", base}}},
      {"<color=#ff0000>open", {{U"open", {1, 0, 0, 1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::vector<TextRun> runs = engine::ParseColorTags(c.text, base);
    // Must be an ASSERT, because the loop below indexes both lists by the same i.
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].first);
      EXPECT_EQ(runs[i].color, c.runs[i].second);
    }
  }
  EXPECT_EQ(engine::StripColorTags("<color=#ffffff>12</color>3"), "123");
}

TEST(ColorTags, Utf8RoundTripsAndBrokenBytesReadAsReplacement) {
  // The four characters take one, two, three and four bytes in UTF-8, so each sequence length is
  // decoded once.
  EXPECT_EQ(engine::DecodeUtf8("Zé€😀"), (std::u32string{U'Z', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(engine::EncodeUtf8(engine::DecodeUtf8("Zé€😀")), "Zé€😀");
  // 0xC3 announces a second byte that never comes, and the lone lead byte becomes one U+FFFD.
  EXPECT_EQ(engine::DecodeUtf8("a\xC3"), (std::u32string{U'a', 0xFFFD}));
  // The literal is split because a hex escape takes in every hex digit that follows, and "b" is
  // one. The valid byte after the broken one must survive.
  EXPECT_EQ(engine::DecodeUtf8("\xFF"
                               "b"),
            (std::u32string{0xFFFD, U'b'}));
}

TEST_F(TextTest, PlainTextShowsTagsAsTheyWereTyped) {
  auto& label = kit::MakeLabel(root(), "name", "", 32);
  // Capitals are turned off so that the tag can be compared exactly as typed.
  label.upperCase = false;
  label.SetPlainText("<color=#ff0000>Evil</color>");
  EXPECT_EQ(label.displayedText(), "<color=#ff0000>Evil</color>");
  label.SetText("<color=#ff0000>Evil</color>");
  EXPECT_EQ(label.displayedText(), "Evil");
  const auto texts = ui->VisibleTexts();
  ASSERT_EQ(texts.size(), 1U);
  EXPECT_EQ(texts[0], "Evil");
}

TEST_F(TextTest, NumericPlaceholdersAndCapitals) {
  auto& label = kit::MakeLabel(root(), "timer", "", 32);
  // The format after the colon sets the digits: {1:00} pads 5 to "05", and {0:0} below rounds 42.4
  // to "42", which follows the tagged zero to give "042".
  label.SetFormatted("{0}:{1:00}", 2, 5);
  EXPECT_EQ(label.displayedText(), "2:05");
  label.SetFormatted("<color=#d9d9d944>0</color>{0:0} km/h", 42.4);
  EXPECT_EQ(label.displayedText(), "042 KM/H");  // the kit's labels are in capitals
  label.upperCase = false;
  EXPECT_EQ(label.displayedText(), "042 km/h");
}

TEST_F(TextTest, LongTextShrinksToFitItsBoxInsteadOfBeingCutOff) {
  if (!engine::FontLibrary::Get().Has(engine::FontStyle::Regular)) GTEST_SKIP() << "the Play font is missing";
  auto& label = kit::MakeLabel(root(), "long", "A RATHER LONG BUTTON LABEL THAT NEEDS ROOM", 48);
  label.rectTransform().sizeDelta = {300, 60};
  label.minFontSize = 8;
  ui->Controls();
  const auto& shaped = label.Shape();
  EXPECT_TRUE(shaped.fits);
  EXPECT_LT(shaped.pixelSize, 48);
  // On the fixture's 1920 by 1080 screen one layout unit is one pixel, so the box is 300 pixels
  // wide, plus half a pixel of slack.
  EXPECT_LE(shaped.size.x, 300.5F);
  for (const auto& g : shaped.glyphs) {
    EXPECT_GE(g.position.x, -1);
    EXPECT_LE(g.position.x + g.glyph.width, 301);
  }

  // Wrapping keeps the size and breaks between words.
  label.wrap = true;
  // With shrinking off, the text can only fit by breaking into lines, so the size must stay at
  // exactly 32.
  label.autoShrink = false;
  label.fontSize = 32;
  label.rectTransform().sizeDelta = {300, 400};
  ui->Controls();
  const auto& wrapped = label.Shape();
  EXPECT_EQ(wrapped.pixelSize, 32);
  EXPECT_GT(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.size.x, 300.5F);

  // A short text at its own size is left alone, and grows with the window.
  auto& small = kit::MakeLabel(root(), "ok", "OK", 40);
  small.rectTransform().sizeDelta = {200, 60};
  ui->Controls();
  EXPECT_EQ(small.Shape().pixelSize, 40);
  // Twice the width and height doubles the scale, so the size of 40 becomes 80 pixels.
  ui->SetScreenSize({3840, 2160});
  ui->Controls();
  EXPECT_EQ(small.Shape().pixelSize, 80);
}

TEST_F(TextTest, LettersStandEvenlyApartAtSmallSizes) {
  if (!engine::FontLibrary::Get().Has(engine::FontStyle::Bold)) GTEST_SKIP() << "the Play font is missing";
  // A letter spacing of a third of a pixel, as a small caption gets on a small window: carried as a fraction, it
  // opened a pixel-wide gap every third letter, which read as a space inside the word.
  engine::TextStyle style;
  style.font = engine::FontStyle::Bold;
  style.letterSpacing = 0.32F;
  for (int px : {6, 7, 9, 13}) {
    style.pixelSize = px;
    // The letters are all the same, so any difference between steps can come only from how the
    // spacing is applied. At 0.32 a letter, a carried fraction reaches 0.96 after three.
    const engine::TextLayoutResult shaped = engine::LayoutText({{U"HHHHHHHHH", Color{1, 1, 1, 1}}}, style, {400, 40});
    ASSERT_EQ(shaped.glyphs.size(), 9U) << px;
    const float step = shaped.glyphs[1].position.x - shaped.glyphs[0].position.x;
    for (std::size_t i = 2; i < shaped.glyphs.size(); ++i) {
      EXPECT_EQ(shaped.glyphs[i].position.x - shaped.glyphs[i - 1].position.x, step) << px << " px, letter " << i;
    }
  }
}

TEST_F(TextTest, IconsResolveByNameFromTheStyleSheet) {
  EXPECT_NE(engine::IconCodepoint("car"), 0U);
  EXPECT_NE(engine::IconCodepoint("settings"), 0U);
  // Zero is the result for an unknown name, which is what the two checks above rule out.
  EXPECT_EQ(engine::IconCodepoint("no-such-icon"), 0U);
}

}  // namespace
