#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

using engine::TextAnchor;
using engine::TextLayout;

namespace {

// Every letter 10 wide, lines 20 high with the baseline 15 below their top.
struct FixedMetrics : engine::GlyphMetrics {
  float Advance(char32_t) const override { return 10; }
  float LineHeight() const override { return 20; }
  float Ascent() const override { return 15; }
};

std::vector<engine::LaidGlyph> Lay(const std::string& text, float width, float height, TextAnchor anchor) {
  return TextLayout::Lay({{text, engine::Color::White()}}, FixedMetrics{}, width, height, anchor);
}

}  // namespace

TEST(TextLayoutTest, AlignsTheBlockOfLinesInItsRectangle) {
  struct Case {
    TextAnchor anchor;
    float firstX, baseline;
  };
  // "ab" is 20 wide and one 20-high line, in a 100 x 60 rectangle.
  const Case cases[] = {
      {TextAnchor::UpperLeft, 0, 45},     {TextAnchor::UpperCenter, 40, 45}, {TextAnchor::UpperRight, 80, 45},
      {TextAnchor::MiddleCenter, 40, 25}, {TextAnchor::LowerLeft, 0, 5},     {TextAnchor::LowerRight, 80, 5},
  };
  for (const Case& c : cases) {
    auto glyphs = Lay("ab", 100, 60, c.anchor);
    ASSERT_EQ(glyphs.size(), 2u);
    EXPECT_FLOAT_EQ(glyphs[0].x, c.firstX) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(glyphs[0].y, c.baseline) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(glyphs[1].x, c.firstX + 10);
  }
}

TEST(TextLayoutTest, WrapsAtSpacesBreaksAtNewlinesAndLetsLongWordsStandAlone) {
  // 45 wide: "aa bb" (50) does not fit, so "bb" goes to the next line; "cccccc" is too long for any line.
  auto glyphs = Lay("aa bb\ncccccc d", 45, 100, TextAnchor::UpperLeft);
  std::vector<std::pair<float, float>> places;
  for (const auto& g : glyphs) places.emplace_back(g.x, g.y);
  const std::vector<std::pair<float, float>> expected = {
      {0, 85}, {10, 85},                                    // aa
      {0, 65}, {10, 65},                                    // bb
      {0, 45}, {10, 45}, {20, 45}, {30, 45}, {40, 45}, {50, 45},  // cccccc
      {0, 25},                                              // d
  };
  EXPECT_EQ(places, expected);
}

TEST(TextLayoutTest, KeepsTheColoursOfRichTextRuns) {
  std::vector<engine::TextRun> runs = {{"Need ", {1, 1, 1}}, {"3", {1, 0, 0}}};
  auto glyphs = TextLayout::Lay(runs, FixedMetrics{}, 500, 20, TextAnchor::MiddleLeft);
  ASSERT_EQ(glyphs.size(), 5u);  // the space takes room but draws nothing
  EXPECT_EQ(glyphs.back().codepoint, U'3');
  EXPECT_FLOAT_EQ(glyphs.back().x, 50);
  EXPECT_EQ(glyphs.back().color, engine::Color(1, 0, 0));
  EXPECT_EQ(glyphs.front().color, engine::Color(1, 1, 1));
}

TEST(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
  EXPECT_EQ(TextLayout::Decode("x\xC3\x97" "2"), U"x\u00D72");          // ×
  EXPECT_EQ(TextLayout::Decode("\xE2\x82\xAC"), U"\u20AC");              // €
  EXPECT_EQ(TextLayout::Decode("\xF0\x9F\x8F\x8D"), U"\U0001F3CD");       // a motorbike
  EXPECT_EQ(TextLayout::Decode("a\xC3"), U"a\uFFFD");                     // cut short
  EXPECT_EQ(TextLayout::Decode("\xFF" "b"), U"\uFFFDb");
  EXPECT_EQ(TextLayout::Decode("\xC3(" ), U"\uFFFD(");
}
