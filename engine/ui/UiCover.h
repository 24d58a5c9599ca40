#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class SpriteLibrary;
class SpriteShapes;

// What the UI hides of what is drawn before it, so that none of that needs drawing: a screen whose
// root is an opaque backdrop over the whole window hides the 3D scene and every item under it; an
// opaque panel hides the scene behind it and the items wholly inside it that come before it.
class UiCover {
 public:
  // The part of an item that surely paints opaque, in screen units: the whole of a plain rectangle,
  // the inside of a rounded one's border; cut to the item's clip. None for anything else (see-
  // through, pictures, other shapes, text, filled part way, turned).
  static std::optional<Rect> OpaquePart(const UiDrawItem& item, const SpriteShapes& shapes,
                                        const SpriteLibrary& library);
  // The last item whose opaque part covers the screen of screenSize units; none without one.
  static std::optional<size_t> LastFullScreen(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                              const SpriteLibrary& library, Vec2 screenSize);
  // The opaque parts of the items, each at least minArea square units.
  static std::vector<Rect> OpaqueParts(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                       const SpriteLibrary& library, float minArea);
  // The items without those that the opaque part of a later item wholly hides.
  static std::vector<UiDrawItem> WithoutHidden(const std::vector<UiDrawItem>& items, const SpriteShapes& shapes,
                                               const SpriteLibrary& library);
};

}  // namespace engine
