#include <gtest/gtest.h>

#include <cmath>

#include "core/art/SpriteArt.h"
#include "core/ui/NumberHelper.h"
#include "screens/BikeItem.h"
#include "screens/ColorPicker.h"
#include "screens/InputNameUI.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectThemeUI.h"

using namespace Orvane;

TEST(GarageFormats, NumbersBikeIdsNamesDensitiesAndTimesOfDay) {
  EXPECT_EQ(NumberHelper::ConvertToString(12500), "12,500");
  EXPECT_EQ(NumberHelper::ConvertToString(-1234567), "-1,234,567");
  EXPECT_EQ(NumberHelper::ConvertToString(999), "999");
  EXPECT_EQ(NumberHelper::ConvertToString(1234.5f, 1), "1234.5");
  EXPECT_EQ(NumberHelper::ConvertToString(1234.5f, 2), "1234.50");
  EXPECT_EQ(NumberHelper::ConvertToString(1234.5f, 0), "1,235");  // halves away from zero
  EXPECT_EQ(NumberHelper::ConvertToString(0.05f, 2), "0.05");
  EXPECT_EQ(NumberHelper::ConvertToString(-0.5f, 1), "-0.5");
  EXPECT_EQ(NumberHelper::ConvertToString(-0.004f, 2), "0.00");

  for (auto [id, text] : {std::pair{7, "07"}, {9, "09"}, {10, "10"}, {12, "12"}}) EXPECT_EQ(BikeItem::Number(id), text);

  const std::pair<const char*, const char*> names[] = {
      {"  Rider  ", "Rider"},          {"   ", ""},
      {"\tAce\n", "Ace"},              {"<color=red>Bo</color>", "<color=red>Bo</c"},
      {"abcdefghijklmnopqrstu", "abcdefghijklmnop"}, {"ééééééééééééééééé", "éééééééééééééééé"},
      {"fifteen chars a  x", "fifteen chars a"},
  };
  for (const auto& [typed, stored] : names) EXPECT_EQ(InputNameUI::CleanName(typed), stored) << typed;

  for (auto [density, text] : {std::pair{12.5f, "12%"}, {13.5f, "14%"}, {50.0f, "50%"}, {0.0f, "0%"}}) {
    EXPECT_EQ(SelectThemeUI::DensityText(density), text);
  }
  for (auto [theme, time] : {std::pair{0, 1}, {1, 2}, {2, 3}, {3, 1}, {4, 0}, {-1, 0}}) {
    EXPECT_EQ(SelectThemeUI::TimeIdOf(theme), time) << theme;
  }
}

TEST(GarageFormats, TheLevelListScrollsToItsTargetWithoutEverGoingNaN) {
  struct Case {
    float targetX, holder, view;
    size_t point, count;
    float expected;
  } cases[] = {
      {0, 3000, 1700, 0, 15, 0},          // the first card stays at the start
      {650, 3000, 1700, 2, 15, 0.4f},     // half way, nudged back
      {2900, 3000, 1700, 14, 15, 1.1f},   // the last card: clamped, then past the end
      {400, 1500, 1700, 3, 4, 0},         // a list narrower than its view does not scroll
      {400, 1700, 1700, 3, 4, 0},         // nor one exactly as wide
  };
  for (const Case& c : cases) {
    float ratio = SelectLevelCampaignUI::ScrollRatio(c.targetX, c.holder, c.view, c.point, c.count);
    EXPECT_FALSE(std::isnan(ratio));
    EXPECT_NEAR(ratio, c.expected, 1e-5f) << c.targetX << " of " << c.holder;
  }
}

TEST(GarageFormats, TheColourWheelPicksFormatsAndClampsIntoItsPicture) {
  EXPECT_EQ(ColorPicker::HexOf({1, 0, 0}), "#FF0000");
  EXPECT_EQ(ColorPicker::HexOf({0.5f, 0.5f, 0.5f}), "#808080");  // 127.5 goes to 128
  EXPECT_EQ(ColorPicker::HexOf({1.4f, -0.2f, 0.25f}), "#FF0040");

  engine::Bitmap wheel = SpriteArt::ColorWheel(64);
  const engine::Rect rect{-100, -100, 200, 200};
  // The rim's right edge is red; the centre is white.
  const engine::Color rim = ColorPicker::PixelAt(wheel, rect, {99, 0});
  EXPECT_EQ(ColorPicker::HexOf(rim).substr(0, 3), "#FF");
  EXPECT_LT(rim.g + rim.b, 0.1f);
  const engine::Color centre = ColorPicker::PixelAt(wheel, rect, {0, 0});
  EXPECT_GT(centre.r + centre.g + centre.b, 2.7f);
  // Points outside the picture read the edge pixel, never past it.
  EXPECT_EQ(ColorPicker::PixelAt(wheel, rect, {500, 0}), ColorPicker::PixelAt(wheel, rect, {99.9f, 0}));
  EXPECT_EQ(ColorPicker::PixelAt(wheel, rect, {-500, -500}), wheel.At(0, 63));  // lower left
  // Above the centre the hue has turned a quarter: green-yellow, no red rim left.
  const engine::Color up = ColorPicker::PixelAt(wheel, rect, {0, 99});
  EXPECT_GT(up.g, 0.9f);
}
