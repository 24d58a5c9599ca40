#pragma once
#include <cstddef>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

// One piece of the UI to draw: the triangles of one item that one shader draws, and the part of
// the screen they lie in.
struct UiPiece {
  int kind;
  Rect bounds;
};

// Gathers the pieces into as few draws as painting order allows. A draw call costs a software
// rasteriser more than most pieces' pixels, and a screen alternates kinds (a panel, its label, an
// icon, the next panel...). A piece may be drawn later than its place, with later pieces of its
// kind, or earlier, with earlier ones, so long as every piece it overlaps stays on the same side
// of it.
class UiBatches {
 public:
  struct Draw {
    int kind;
    std::vector<size_t> pieces;  // indices into the pieces, in painting order
  };
  // The draws in the order to make them.
  static std::vector<Draw> Group(const std::vector<UiPiece>& pieces);
};

}  // namespace engine
