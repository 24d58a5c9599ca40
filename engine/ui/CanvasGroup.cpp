/*
 * Combines the groups on an object and its parents into one alpha and two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

CanvasGroup::State CanvasGroup::Apply(State inherited) const {
  // Ignoring parents starts over from the defaults: under a parent at alpha 0.5, a group at 0.5
  // gives 0.25, or 0.5 if it ignores its parents.
  State base = ignoreParentGroups ? State{} : inherited;
  return {base.alpha * Mathf::Clamp01(alpha), base.interactable && interactable, base.blocksRaycasts && blocksRaycasts};
}

CanvasGroup::State CanvasGroup::ApplyGroupsOf(const GameObject& object, State inherited) {
  for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
    if (group->enabled()) inherited = group->Apply(inherited);
  }
  return inherited;
}

CanvasGroup::State CanvasGroup::StateAt(const GameObject* object) {
  std::vector<const GameObject*> chain;
  for (const GameObject* o = object; o; o = o->parent()) chain.push_back(o);
  State state;
  // The chain was gathered from the object upwards but must be applied from the root down, since
  // an ignoring group discards only what lies above it.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = ApplyGroupsOf(**it, state);
  return state;
}

}  // namespace engine
