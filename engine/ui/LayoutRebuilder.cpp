/*
 * Walks the active part of a UI tree twice, sizes first and placement second, so groups place
 * children whose fitters have already run.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutRebuilder::Rebuild(GameObject& root) {
  FitSizes(root);
  PlaceChildren(root);
}

void LayoutRebuilder::FitSizes(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  for (const auto& child : object.children()) FitSizes(*child);
  if (auto* fitter = object.GetComponent<ContentSizeFitter>(); fitter && fitter->enabled()) fitter->SetLayout();
}

void LayoutRebuilder::PlaceChildren(GameObject& object) {
  if (!object.activeInHierarchy()) return;
  if (const auto* rect = object.GetComponent<RectTransform>()) rect->Refresh();
  if (auto* group = object.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
  // Children come last because the group above may just have resized them, and their own groups
  // lay out inside that size.
  for (const auto& child : object.children()) PlaceChildren(*child);
}

}  // namespace engine
