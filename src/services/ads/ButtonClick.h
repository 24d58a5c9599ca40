#pragma once
#include "engine/core/Component.h"

namespace Orvane {

// Plays the click sound when the button of its object is clicked.
class ButtonClick : public engine::ComponentOf<ButtonClick> {
 public:
  void Awake() override;
};

}  // namespace Orvane
