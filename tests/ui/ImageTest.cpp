/*
 * Checks the shape an Image shows when it is partly filled, and the size it takes from its sprite.
 * The fill tests need no scene: they ask a bare Image for its polygon in the unit square and
 * measure that with the two helpers below. The size test needs a real rectangle, so it runs on the
 * UI fixture.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/SpriteLibrary.h"

using engine::Image;
using engine::Vec2;

namespace uitest {
namespace {

// Twice the signed area of a polygon, counter-clockwise positive.
float Area(const std::vector<Vec2>& shape) {
  // Each edge adds the cross product of its ends, and the modulo closes the last corner to the
  // first. The unit square sums to 2 and returns 1; an empty shape returns 0.
  float twice = 0;
  for (size_t i = 0; i < shape.size(); ++i) {
    Vec2 a = shape[i], b = shape[(i + 1) % shape.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

bool Covers(const std::vector<Vec2>& shape, Vec2 p) {
  // Convex or star-shaped about the first point for radial fills: test each triangle fan.
  for (size_t i = 1; i + 1 < shape.size(); ++i) {
    Vec2 a = shape[0], b = shape[i], c = shape[i + 1];
    auto side = [](Vec2 p1, Vec2 p2, Vec2 q) { return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x); };
    // All three signs must be non-negative, so a point on an edge counts as covered, and the shape
    // must run counter-clockwise.
    if (side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0) return true;
  }
  return false;
}

TEST(ImageFillTest, TheVisibleShapeFollowsMethodOriginAndAmount) {
  struct Case {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    // Points in the unit square, one on either side of the fill's edge, y up.
    Vec2 shown, hidden;
  };
  using M = Image::FillMethod;
  // Origin 1 is the far side: 0.3 from the right leaves x 0.7 to 1, so 0.8 shows and 0.6 does not.
  // Three quarters clockwise from the bottom pass left, top and upper right, leaving the lower
  // right quarter empty.
  const Case cases[] = {
      {"horizontal from the left", M::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
      {"horizontal from the right", M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
      {"vertical from the bottom", M::Vertical, 0, true, 0.25f, {0.5f, 0.2f}, {0.5f, 0.3f}},
      {"vertical from the top", M::Vertical, 1, true, 0.25f, {0.5f, 0.8f}, {0.5f, 0.7f}},
      {"radial from the top, clockwise, a quarter", M::Radial360, 2, true, 0.25f, {0.7f, 0.8f}, {0.3f, 0.8f}},
      {"radial from the top, anticlockwise", M::Radial360, 2, false, 0.25f, {0.3f, 0.8f}, {0.7f, 0.8f}},
      {"radial from the bottom, three quarters", M::Radial360, 0, true, 0.75f, {0.1f, 0.6f}, {0.8f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    auto shape = image.VisibleShape();
    // The full square has area 1, so the area equals the amount. A clockwise polygon would come
    // out negative and fail.
    EXPECT_NEAR(Area(shape), c.amount, 1e-4f);
    EXPECT_TRUE(Covers(shape, c.shown));
    EXPECT_FALSE(Covers(shape, c.hidden));
  }
}

TEST(ImageFillTest, AmountIsClampedAndEmptyOrUnfilledShapesAreSimple) {
  Image image;
  image.type = Image::Type::Filled;
  image.SetFillAmount(1.7f);
  EXPECT_EQ(image.fillAmount(), 1.0f);
  EXPECT_NEAR(Area(image.VisibleShape()), 1.0f, 1e-5f);
  image.SetFillAmount(-1);
  EXPECT_TRUE(image.VisibleShape().empty());
  // The amount is still the one set from -1, yet a Simple image shows its whole square.
  image.type = Image::Type::Simple;
  EXPECT_NEAR(Area(image.VisibleShape()), 1.0f, 1e-5f);
}

class NativeSizeTest : public UiTest {};

TEST_F(NativeSizeTest, TakesTheSpritesSizeOrKeepsItsOwnForAnUnknownSprite) {
  engine::SpriteLibrary::Current().Register("thumb_bike_7", {256, 128});
  auto* image = Box("Thumb", nullptr, {0, 0}, {10, 10})->GetComponent<Image>();
  image->sprite = "thumb_bike_7";
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), (Vec2{256, 128}));
  // No size is registered under this name, so the 256 by 128 from the first call must stay.
  image->sprite = "missing";
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->size(), (Vec2{256, 128}));
}

}  // namespace
}  // namespace uitest
