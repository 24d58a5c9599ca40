#pragma once
#include "engine/core/Component.h"

// Turns its object about the vertical axis, RotateSpeed degrees per second.
class RotateItemIngame : public engine::ComponentOf<RotateItemIngame> {
 public:
  float RotateSpeed = 100;

  void Update() override;
};
