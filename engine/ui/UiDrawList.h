#pragma once
#include <array>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"

namespace engine {

class Graphic;

// One graphic to draw, with what its parents do to it.
struct UiDrawItem {
  const Graphic* graphic;       // an Image or a Text (dynamic_cast to read it)
  std::array<Vec2, 4> corners;  // screen pixels: lower left, upper left, upper right, lower right
  Color color;                  // the graphic's colour, its alpha times the canvas groups' alpha
  float groupAlpha;             // the canvas groups' alpha alone (for the colours of text runs)
  float scale;                  // screen pixels per unit of the graphic's rectangle (font sizes)
  bool clipped;                 // cut to clip (by masks above it)
  Rect clip;                    // screen pixels
};

// What the UI looks like this frame: every enabled graphic of the active canvases in the order
// to draw them (bottom canvas first; in each, the walk order). The canvases are laid out first.
class UiDrawList {
 public:
  static std::vector<UiDrawItem> Collect();
};

}  // namespace engine
