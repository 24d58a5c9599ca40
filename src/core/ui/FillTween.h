#pragma once
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
}

namespace Orvane {

// The gauges and timers of the in-ride HUDs: an image's fill amount tweened at a steady rate, killed with
// target. Without an image the tween still runs its time, so that what follows its end still happens.
class FillTween {
 public:
  static engine::TweenHandle FromTo(engine::Image* image, float from, float to, float seconds, const void* target);
  // From the fill amount the image has when the tween starts.
  static engine::TweenHandle To(engine::Image* image, float to, float seconds, const void* target);
};

}  // namespace Orvane
