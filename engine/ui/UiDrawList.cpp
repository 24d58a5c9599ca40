/*
 * Flattens the active canvases into one list in painting order by walking each canvas and filling
 * an item for every enabled graphic. Each item gathers what the walk knows (group alpha, placed
 * rectangle, masks) before the graphic itself adds to the list.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiWalker.h"

namespace engine {

namespace {

// Masks narrow one another, so the clip is the intersection of all their bounds. Without masks it
// returns false and leaves clip untouched.
bool ClipOf(const UiVisit& visit, Rect& clip) {
  if (visit.masks.empty()) return false;
  clip = visit.masks.front().WorldBounds();
  for (const UiPlacedRect& mask : visit.masks) clip = clip.Intersect(mask.WorldBounds());
  return true;
}

}  // namespace

std::vector<UiDrawItem> UiDrawList::Collect() {
  UiSystem& ui = UiSystem::Current();
  // Must come before the walk, which reads the laid-out rectangles.
  ui.UpdateCanvases();
  std::vector<UiDrawItem> items;
  for (const Canvas* canvas : ui.ActiveCanvases()) {
    UiWalker::Walk(*canvas, [&](const UiVisit& visit) {
      for (const Graphic* graphic : visit.object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        UiDrawItem item{graphic, {}, graphic->color, visit.group.alpha, visit.object.transform().lossyScale().x,
                        false,   {}};
        // Alphas multiply: 0.5 in a group at 0.5 draws at 0.25.
        item.color.a *= visit.group.alpha;
        auto corners = visit.placed.rect->WorldCornersAsIs(visit.placed.local);
        for (size_t i = 0; i < corners.size(); ++i) item.corners[i] = {corners[i].x, corners[i].y};
        item.clipped = ClipOf(visit, item.clip);
        // Comes last because the graphic is handed the finished item.
        graphic->AppendDrawItems(item, items);
      }
    });
  }
  return items;
}

}  // namespace engine
