#include <gtest/gtest.h>

#include "engine/render/SpritePainter.h"

using engine::SpriteShape;

namespace {

// Coverage at a point of the square, (-1, -1) lower left to (1, 1) upper right.
float CoverageAt(const engine::Bitmap& icon, float x, float y) {
  int px = static_cast<int>((x + 1) * 0.5f * (icon.width() - 1) + 0.5f);
  int py = static_cast<int>((y + 1) * 0.5f * (icon.height() - 1) + 0.5f);
  return icon.At(px, py).a;
}

}  // namespace

TEST(SpritePainterTest, EachIconCoversItsShapeAndLeavesTheRestClear) {
  struct Case {
    SpriteShape shape;
    float insideX, insideY, outsideX, outsideY;
  };
  const Case cases[] = {
      {SpriteShape::Coin, 0, 0, 0.95f, 0.95f},
      {SpriteShape::Gem, 0, 0, 0.9f, 0.9f},
      {SpriteShape::Star, 0, 0.8f, 0, -0.9f},       // a point on top; a notch between the feet
      {SpriteShape::Lock, 0, -0.3f, 0, 0.5f},       // the body; the hole in the shackle
      {SpriteShape::Arrow, 0.3f, 0, -0.5f, 0.5f},   // the head points right; nothing above the shaft
      {SpriteShape::Check, -0.2f, -0.5f, -0.6f, 0.6f},
      {SpriteShape::Spinner, -0.75f, 0.05f, 0, 0},  // on the ring where it is strongest; its middle
  };
  for (const Case& c : cases) {
    engine::Bitmap icon = engine::SpritePainter::Paint(c.shape, 64);
    ASSERT_EQ(icon.width(), 64);
    EXPECT_GT(CoverageAt(icon, c.insideX, c.insideY), 0.5f) << static_cast<int>(c.shape);
    EXPECT_EQ(CoverageAt(icon, c.outsideX, c.outsideY), 0.0f) << static_cast<int>(c.shape);
    EXPECT_EQ(CoverageAt(icon, -1, -1), 0.0f) << "corner of " << static_cast<int>(c.shape);
  }
}

TEST(SpritePainterTest, EdgesAreSmoothedOverAPixel) {
  engine::Bitmap coin = engine::SpritePainter::Paint(SpriteShape::Coin, 64);
  int partial = 0;
  for (int i = 0; i < 64; ++i) {
    float a = coin.At(i, i).a;
    if (a > 0.05f && a < 0.95f) ++partial;
  }
  EXPECT_GE(partial, 2);  // a soft pixel or two where the diagonal crosses the rim, at each end
  EXPECT_LE(partial, 4);
}
