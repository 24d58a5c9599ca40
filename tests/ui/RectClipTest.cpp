#include "engine/ui/RectClip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Rect;
using engine::UiCorner;
using engine::Vec2;

// A corner's texture coordinates follow its position as they do over the whole triangle below:
// uv = position / 10.
void ExpectUvFollowsPosition(const std::vector<UiCorner>& polygon) {
  for (const UiCorner& c : polygon) {
    EXPECT_NEAR(c.uv.x, c.position.x / 10, 1e-5f);
    EXPECT_NEAR(c.uv.y, c.position.y / 10, 1e-5f);
  }
}

float Area(const std::vector<UiCorner>& polygon) {
  float twice = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

TEST(RectClipTest, CutsATriangleToTheRectangleKeepingItsShadingAndWinding) {
  const std::vector<UiCorner> triangle = {{{0, 0}, {0, 0}}, {{10, 0}, {1, 0}}, {{0, 10}, {0, 1}}};  // area 50
  struct Case {
    const char* name;
    Rect rect;
    size_t corners;
    float area;
  };
  const Case cases[] = {
      {"wholly inside", {-5, -5, 20, 20}, 3, 50},
      {"the lower left square", {0, 0, 5, 5}, 4, 25},
      {"a band across the middle", {-1, 2, 20, 4}, 4, 24},  // between y 2 and 6: widths 8 and 4
      {"the corner cut off", {-1, -1, 9, 20}, 4, 48},       // x up to 8 keeps all but a 2 by 2 tip
      {"an edge of the rectangle on a corner", {0, 0, 10, 10}, 3, 50},
      {"beside it", {20, 20, 5, 5}, 0, 0},
      {"touching it at a corner only", {10, -5, 5, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<UiCorner> cut = engine::RectClip::Cut(triangle, c.rect);
    EXPECT_EQ(cut.size(), c.corners);
    EXPECT_NEAR(Area(cut), c.area, 1e-3f);  // positive: counter-clockwise like the triangle
    ExpectUvFollowsPosition(cut);
    for (const UiCorner& corner : cut) {
      EXPECT_GE(corner.position.x, c.rect.min().x - 1e-5f);
      EXPECT_LE(corner.position.x, c.rect.max().x + 1e-5f);
      EXPECT_GE(corner.position.y, c.rect.min().y - 1e-5f);
      EXPECT_LE(corner.position.y, c.rect.max().y + 1e-5f);
    }
  }
}

}  // namespace
