/*
 * Finds rectangles that are surely painted opaque and uses them to tell which items need no
 * drawing. OpaquePart judges one item, and the other methods apply it to a list in painting order,
 * where later items cover earlier ones. The estimates lean to the careful side: an opaque part may
 * be too small and painted bounds too large, which costs some drawing but loses nothing visible.
 */
#include "engine/ui/UiCover.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/SpriteShapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {
namespace {

// A rounded rectangle is rounded by its corner radius, at most a quarter of its shorter side, its
// edge smoothed over a pixel; this much more inset stays clear of the smoothing at any window size.
constexpr float kSmoothedEdge = 4;

// Takes the extremes of all four corners, so it also encloses a turned item.
Rect CornerBounds(const UiDrawItem& item) {
  Vec2 lo = item.corners[0], hi = item.corners[0];
  for (Vec2 c : item.corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

// Where an image can paint; text is left out, as its letters may run past its rectangle.
std::optional<Rect> PaintedBounds(const UiDrawItem& item) {
  if (!dynamic_cast<const Image*>(item.graphic)) return std::nullopt;
  Rect bounds = CornerBounds(item);
  return item.clipped ? bounds.Intersect(item.clip) : bounds;
}

// Relies on the corner order lower left, upper left, upper right, lower right: each compared pair
// shares a side. A quarter turn fails too, since the left side then lies flat. The tolerance
// absorbs rounding in the transforms.
bool AxisAligned(const std::array<Vec2, 4>& c) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  return same(c[0].x, c[1].x) && same(c[2].x, c[3].x) && same(c[0].y, c[3].y) && same(c[1].y, c[2].y);
}

}  // namespace

std::optional<Rect> UiCover::OpaquePart(const UiDrawItem& item, const SpriteShapes& shapes,
                                        const SpriteLibrary& library) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  // The item's alpha already includes its canvas groups, so a faded group rules out all its
  // images.
  if (!image || item.color.a < 1 || !AxisAligned(item.corners)) return std::nullopt;
  if (image->type == Image::Type::Filled && image->fillAmount() < 1) return std::nullopt;
  SpriteShape shape = image->sprite.empty() ? SpriteShape::Rect : shapes.Find(image->sprite).shape;
  // A picture is refused whatever it holds, since its pixels are not examined here.
  if (!image->sprite.empty() && library.Picture(image->sprite)) return std::nullopt;
  if (shape != SpriteShape::Rect && shape != SpriteShape::RoundedRect) return std::nullopt;
  // PaintedBounds gives none only for an item that is not an image, which was ruled out above.
  Rect part = *PaintedBounds(item);
  if (shape == SpriteShape::RoundedRect) {
    Rect whole = CornerBounds(item);
    // CornerRadius is given the size in the graphic's own units, so the pixels are divided by the
    // scale and the radius multiplied back. A scale of zero or less counts as 1, which avoids
    // dividing by zero.
    const float scale = item.scale > 0 ? item.scale : 1;
    std::optional<Vec2> native = library.SizeOf(image->sprite);
    float radius = SpriteShapes::CornerRadius(image->type == Image::Type::Sliced, whole.size() / scale,
                                              native ? &*native : nullptr) *
                   scale;
    // For 200 by 100 pixels and a radius of 40, the inset is min(40, 25) + 4 = 29, leaving 142 by
    // 42.
    float inset = std::min(radius, std::min(whole.width, whole.height) * 0.25f) + kSmoothedEdge;
    // The inset is taken from the whole rectangle, not the clipped one: where a mask cuts the
    // border off, the part reaches the mask's edge.
    part = part.Intersect(Rect::MinMax(whole.min() + Vec2{inset, inset}, whole.max() - Vec2{inset, inset}));
  }
  // Clipping or the inset can leave nothing.
  if (part.width <= 0 || part.height <= 0) return std::nullopt;
  return part;
}

std::optional<size_t> UiCover::LastFullScreen(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                              const SpriteLibrary& library, Vec2 screenSize) {
  const Rect screen{0, 0, screenSize.x, screenSize.y};
  // Walks from the top down, so the first match is the last in painting order. One item must cover
  // the screen alone; two halves side by side do not count.
  for (size_t i = items.size(); i-- > 0;) {
    std::optional<Rect> part = OpaquePart(items[i], shapes, library);
    if (part && part->Contains(screen)) return i;
  }
  return std::nullopt;
}

// Overlapping parts are each listed in full, so their areas cannot be added up as the area
// covered.
std::vector<Rect> UiCover::OpaqueParts(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                       const SpriteLibrary& library, float minArea) {
  std::vector<Rect> parts;
  for (const UiDrawItem& item : items) {
    std::optional<Rect> part = OpaquePart(item, shapes, library);
    if (part && part->width * part->height >= minArea) parts.push_back(*part);
  }
  return parts;
}

std::vector<UiDrawItem> UiCover::WithoutHidden(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                               const SpriteLibrary& library) {
  std::vector<Rect> later;  // the opaque parts of the items after the one looked at
  std::vector<UiDrawItem> shown;
  for (size_t i = items.size(); i-- > 0;) {
    std::optional<Rect> bounds = PaintedBounds(items[i]);
    // One later part must contain the whole painted area; several that cover it together do not
    // hide it. An item without bounds, such as text, is always kept.
    bool hidden = bounds && std::any_of(later.begin(), later.end(), [&](const Rect& r) { return r.Contains(*bounds); });
    if (!hidden) shown.push_back(items[i]);
    // Added after the test, so that an item is not hidden by its own opaque part.
    if (std::optional<Rect> part = OpaquePart(items[i], shapes, library)) later.push_back(*part);
  }
  // The items were gathered from last to first; painting order has to be restored.
  std::reverse(shown.begin(), shown.end());
  return shown;
}

}  // namespace engine
