/*
 * Works out which part of the image's rectangle shows, as a polygon in fractions of that
 * rectangle. A filled image becomes a band cut from one side or a fan about the centre, sized by
 * the fill amount, which SetFillAmount keeps between 0 and 1. SetNativeSize stands apart: it
 * resizes the rectangle itself to the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

namespace {

const std::vector<Vec2> kWhole{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// Where a ray from the centre at angle (degrees) leaves the unit square.
Vec2 SquareEdgePoint(float degrees) {
  float radians = degrees * Mathf::kDeg2Rad;
  Vec2 dir{std::cos(radians), std::sin(radians)};
  // Scales the direction until its larger component is 0.5, which puts the point on an edge: at 45
  // degrees both are about 0.707, so reach is about 0.707 and the point is (1, 1).
  float reach = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
  return Vec2{0.5f, 0.5f} + dir * reach;
}

std::vector<Vec2> Band(float from, float to, bool horizontal) {
  if (horizontal) return {{from, 0}, {to, 0}, {to, 1}, {from, 1}};
  return {{0, from}, {1, from}, {1, to}, {0, to}};
}

}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  auto size = SpriteLibrary::Current().SizeOf(sprite);
  if (!rect || !size) return;
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size->x);
  rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size->y);
}

std::vector<Vec2> Image::VisibleShape() const {
  if (type != Type::Filled) return kWhole;
  if (fillAmount_ <= 0) return {};
  bool fromFarSide = fillOrigin == 1;
  switch (fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      bool horizontal = fillMethod == FillMethod::Horizontal;
      return fromFarSide ? Band(1 - fillAmount_, 1, horizontal) : Band(0, fillAmount_, horizontal);
    }
    case FillMethod::Radial360:
      // A full sweep would start and end at the same edge point, so the plain rectangle stands in
      // for it.
      return fillAmount_ >= 1 ? kWhole : RadialShape();
  }
  return kWhole;
}

std::vector<Vec2> Image::RadialShape() const {
  static constexpr float kOriginAngles[] = {-90, 0, 90, 180};
  float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
  float sweep = fillAmount_ * 360.0f;
  // Counter-clockwise output: a clockwise fill runs from its end back to its start.
  float from = fillClockwise ? start - sweep : start;
  float to = from + sweep;
  std::vector<Vec2> shape{{0.5f, 0.5f}, SquareEdgePoint(from)};
  // The lowest possible start is -90 - 360 = -450, and the first corner after it is -405. Origin
  // 0, clockwise, at 0.25 runs from -180 to -90 and picks up only -135: centre, left middle,
  // lower-left corner, bottom middle.
  for (float corner = -405; corner < to; corner += 90) {  // the corners lie at 45 + 90k degrees
    if (corner > from) shape.push_back(SquareEdgePoint(corner));
  }
  shape.push_back(SquareEdgePoint(to));
  return shape;
}

}  // namespace engine
