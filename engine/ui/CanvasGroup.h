#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, disables or lets clicks through a whole subtree. Groups nest: alphas multiply and the
// flags must hold in every group up the chain, unless a group ignores its parents.
class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  // The state under this group, given the state of the groups above it.
  State Apply(State inherited) const;
  // The combined state of the enabled groups on object and its parents.
  static State StateAt(const GameObject* object);
  // The state of the groups on one object over the inherited one.
  static State ApplyGroupsOf(const GameObject& object, State inherited);
};

}  // namespace engine
