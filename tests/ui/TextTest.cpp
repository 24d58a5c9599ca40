/*
 * Checks the text colouring chain from the bottom up: HtmlColor turns a hex code or name into a
 * colour and back, RichText uses colour tags to cut a string into runs of one colour, and Text
 * offers those runs or the bare string. The two parsers are tested with tables of input and
 * expected result, where an empty optional stands for refused input.
 */
#include <gtest/gtest.h>

#include "engine/ui/HtmlColor.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::HtmlColor;
using engine::RichText;
using engine::TextRun;

namespace {

const Color kWhite = Color::White();
const Color kRed{1, 0, 0, 1};

TEST(HtmlColorTest, ParsesHexFormsAndNamesAndRefusesTheRest) {
  struct Case {
    const char* text;
    std::optional<Color> color;
  };
  // Short forms double each digit, so the 8 in #F008 becomes 0x88 = 136, and #FF00 reads as four
  // digits with alpha 0. Names ignore case but must match whole. A missing #, a digit count of 7
  // or a non-hex letter is refused.
  const Case cases[] = {
      {"#FF0000", kRed},
      {"#ff000080", Color{1, 0, 0, 128 / 255.0f}},
      {"#F00", kRed},
      {"#F008", Color{1, 0, 0, 136 / 255.0f}},
      {"red", kRed},
      {"Orange", Color{1, 165 / 255.0f, 0, 1}},
      {"grey", Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
      {"FF0000", std::nullopt},
      {"#FF00", Color{1, 1, 0, 0}},
      {"#GG0000", std::nullopt},
      {"#FF00000", std::nullopt},
      {"", std::nullopt},
      {"#", std::nullopt},
      {"reddish", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = HtmlColor::Parse(c.text);
    // Must be an ASSERT: it ends the test on a mismatch, before c.color is read while empty.
    ASSERT_EQ(parsed.has_value(), c.color.has_value());
    if (parsed) {
      EXPECT_NEAR(parsed->r, c.color->r, 1e-5f);
      EXPECT_NEAR(parsed->g, c.color->g, 1e-5f);
      EXPECT_NEAR(parsed->b, c.color->b, 1e-5f);
      EXPECT_NEAR(parsed->a, c.color->a, 1e-5f);
    }
  }
}

TEST(HtmlColorTest, WritesUpperCaseHexThatParsesBack) {
  Color color{248 / 255.0f, 220 / 255.0f, 87 / 255.0f, 0.5f};
  EXPECT_EQ(HtmlColor::ToHexRGB(color), "F8DC57");
  // An alpha of 0.5 is 127.5 of 255 and rounds up to 128, hex 80.
  EXPECT_EQ(HtmlColor::ToHexRGBA(color), "F8DC5780");
  // Channels outside 0 to 1 are clamped: 2 writes FF and -1 writes 00.
  EXPECT_EQ(HtmlColor::ToHexRGBA(Color{2, -1, 0, 1}), "FF0000FF");
  EXPECT_EQ(HtmlColor::ToHexRGB(*HtmlColor::Parse("#" + HtmlColor::ToHexRGB(color))), "F8DC57");
}

TEST(RichTextTest, ColourTagsSplitTheTextIntoRuns) {
  struct Case {
    const char* text;
    std::vector<TextRun> runs;
  };
  // Closing a nested tag returns to the colour around it, and a tag left open colours the rest.
  // Whatever is not a complete, readable colour tag stays as literal text, including the closing
  // tag that belongs to an unreadable opening one.
  const Case cases[] = {
      {"plain", {{"plain", kWhite}}},
      {"<color=#FF0000>Require</color> 3/5", {{"Require", kRed}, {" 3/5", kWhite}}},
      {"<color=red>a<color=#00FF00>b</color>c</color>d",
       {{"a", kRed}, {"b", Color{0, 1, 0, 1}}, {"c", kRed}, {"d", kWhite}}},
      {"<color=\"red\">q</color>", {{"q", kRed}}},
      {"<color=#FF000080>x</color>", {{"x", Color{1, 0, 0, 128 / 255.0f}}}},
      {"<color=nope>x</color>", {{"<color=nope>x</color>", kWhite}}},
      {"a</color>b", {{"a</color>b", kWhite}}},
      {"<color=red>open", {{"open", kRed}}},
      {"<color=red", {{"<color=red", kWhite}}},
      {"<b>bold</b>", {{"<b>bold</b>", kWhite}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<TextRun> runs = RichText::Parse(c.text, kWhite);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].text, c.runs[i].text);
      EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-5f);
      // Alpha was compared with a tolerance above, so it is zeroed on both sides here to compare
      // just the other channels.
      EXPECT_EQ(runs[i].color.WithAlpha(0), c.runs[i].color.WithAlpha(0));
    }
  }
}

TEST(RichTextTest, ATagsAlphaIsScaledByTheTextsAlpha) {
  // The tag replaces red, green and blue, but its alpha of 1 is multiplied by the text's 0.5.
  auto runs = RichText::Parse("<color=#FF0000>x</color>y", Color{1, 1, 1, 0.5f});
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(runs[1].color, (Color{1, 1, 1, 0.5f}));
}

TEST(TextTest, PlainTextShowsTagsWhenRichTextIsOff) {
  engine::Text label;
  label.text = "<color=red>Bob</color>";
  EXPECT_EQ(label.PlainText(), "Bob");
  label.richText = false;
  EXPECT_EQ(label.PlainText(), "<color=red>Bob</color>");
  ASSERT_EQ(label.Runs().size(), 1u);
  EXPECT_EQ(label.Runs()[0].text, "<color=red>Bob</color>");
}

}  // namespace
