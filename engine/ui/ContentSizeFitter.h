#pragma once
#include "engine/core/Component.h"

namespace engine {

// Sizes its rectangle to the preferred size of the layout group beside it (a scroll view's
// content growing with its items). Fitters run before the groups place their children, inner
// ones first.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter> {
 public:
  enum class FitMode { Unconstrained, PreferredSize };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();
};

}  // namespace engine
