#pragma once
#include "engine/core/Component.h"

// The bike's effects hook: the shield has no look of its own.
class BikeFX : public engine::ComponentOf<BikeFX> {
 public:
  void ActiveShield(bool /*on*/) {}
};
