#include "engine/ui/UiBatches.h"

#include <algorithm>

namespace engine {
namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::vector<UiBatches::Draw> UiBatches::Group(const std::vector<UiPiece>& pieces) {
  std::vector<Draw> draws;
  std::vector<size_t> drawOf(pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    // The piece goes after every piece it overlaps: in the draw of the last of them, or later.
    size_t earliest = 0;
    for (size_t j = 0; j < i; ++j) {
      if (Overlap(pieces[j].bounds, pieces[i].bounds)) earliest = std::max(earliest, drawOf[j]);
    }
    auto join = std::find_if(draws.begin() + static_cast<std::ptrdiff_t>(std::min(earliest, draws.size())), draws.end(),
                             [&](const Draw& d) { return d.kind == pieces[i].kind; });
    if (join == draws.end()) join = draws.insert(draws.end(), Draw{pieces[i].kind, {}});
    join->pieces.push_back(i);
    drawOf[i] = static_cast<size_t>(join - draws.begin());
  }
  return draws;
}

}  // namespace engine
