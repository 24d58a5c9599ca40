#pragma once
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (by name) or a plain coloured rectangle. A filled image shows only part of itself,
// cut by fillAmount from its fill origin:
//   Horizontal: origin 0 left, 1 right.   Vertical: origin 0 bottom, 1 top.
//   Radial360: a sweep about the centre from origin 0 bottom, 1 right, 2 top, 3 left.
class Image : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's size in pixels; nothing for a sprite the library lacks.
  void SetNativeSize();

  // The visible part as a polygon in fractions of the rectangle ((0,0) lower left, (1,1) upper
  // right), counter-clockwise; empty when nothing shows. The whole rectangle unless filled.
  std::vector<Vec2> VisibleShape() const;

 private:
  std::vector<Vec2> RadialShape() const;

  float fillAmount_ = 1;
};

}  // namespace engine
