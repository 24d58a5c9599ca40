#include "engine/ui/RectClip.h"

namespace engine {
namespace {

UiCorner Between(const UiCorner& a, const UiCorner& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of the polygon where inside(position) >= 0, for an inside that is linear in the
// position (the signed distance to one edge of the rectangle).
template <typename Inside>
std::vector<UiCorner> KeepInside(const std::vector<UiCorner>& polygon, Inside inside) {
  std::vector<UiCorner> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const UiCorner& from = polygon[i];
    const UiCorner& to = polygon[(i + 1) % polygon.size()];
    float dFrom = inside(from.position), dTo = inside(to.position);
    if (dFrom >= 0) kept.push_back(from);
    if ((dFrom > 0 && dTo < 0) || (dFrom < 0 && dTo > 0)) kept.push_back(Between(from, to, dFrom / (dFrom - dTo)));
  }
  return kept;
}

}  // namespace

std::vector<UiCorner> RectClip::Cut(const std::vector<UiCorner>& polygon, const Rect& rect) {
  const Vec2 lo = rect.min(), hi = rect.max();
  std::vector<UiCorner> cut = polygon;
  cut = KeepInside(cut, [&](Vec2 p) { return p.x - lo.x; });
  cut = KeepInside(cut, [&](Vec2 p) { return hi.x - p.x; });
  cut = KeepInside(cut, [&](Vec2 p) { return p.y - lo.y; });
  cut = KeepInside(cut, [&](Vec2 p) { return hi.y - p.y; });
  if (cut.size() < 3) cut.clear();
  return cut;
}

}  // namespace engine
