#include "engine/ui/UiWalker.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool UiVisit::InsideMasks(Vec2 screenPoint) const {
  for (const RectTransform* mask : masks) {
    if (!mask->ContainsScreenPoint(screenPoint)) return false;
  }
  return true;
}

void UiWalker::Walk(const Canvas& canvas, const Visitor& visit) {
  std::vector<const RectTransform*> masks;
  if (GameObject* root = canvas.gameObject()) Visit(*root, CanvasGroup::State{}, false, masks, visit);
}

void UiWalker::Visit(GameObject& object, CanvasGroup::State group, bool inputBlocked,
                     std::vector<const RectTransform*>& masks, const Visitor& visit) {
  if (!object.activeInHierarchy()) return;
  const RectTransform* rect = object.GetComponent<RectTransform>();
  bool masking = false;
  if (rect) {
    rect->Refresh();
    group = CanvasGroup::ApplyGroupsOf(object, group);
    inputBlocked = inputBlocked || BlocksInput(object);
    visit(UiVisit{object, *rect, group, inputBlocked, masks});
    const auto* mask = object.GetComponent<RectMask>();
    masking = mask && mask->enabled();
    if (masking) masks.push_back(rect);
  }
  for (size_t i = 0; i < object.childCount(); ++i) Visit(*object.GetChild(i), group, inputBlocked, masks, visit);
  if (masking) masks.pop_back();
}

bool UiWalker::BlocksInput(const GameObject& object) {
  for (const auto& component : object.components()) {
    const auto* blocker = dynamic_cast<const IPointerInputBlocker*>(component.get());
    if (blocker && component->isActiveAndEnabled() && blocker->BlocksPointerInput()) return true;
  }
  return false;
}

}  // namespace engine
