#pragma once
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

// The screens' small animations, each on game time and killed with its owner (the target).
class ScreenTweens {
 public:
  static engine::TweenHandle Fill(const engine::Ref<engine::Image>& image, float to, float seconds, const void* owner);
  static engine::TweenHandle Alpha(const engine::Ref<engine::Graphic>& graphic, float to, float seconds,
                                   const void* owner);
  static engine::TweenHandle Scale(const engine::Ref<engine::GameObject>& object, float to, float seconds,
                                   const void* owner);
  // Moves one axis (0 x, 1 y) of the local position.
  static engine::TweenHandle MoveLocal(const engine::Ref<engine::GameObject>& object, int axis, float to, float seconds,
                                       const void* owner);
  static void Kill(const void* owner);
};

}  // namespace Orvane
