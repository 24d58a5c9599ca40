/*
 * Turns loop time into an eased position and hands it to the apply callback, which must not be
 * empty.
 */
#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <utility>

namespace engine {

PropertyTween::PropertyTween(float duration, Apply apply, Callback begin)
    : duration_(std::max(0.0f, duration)), apply_(std::move(apply)), begin_(std::move(begin)) {}

void PropertyTween::OnBegin() {
  if (begin_) begin_();
}

void PropertyTween::Render(float loopTime, int loopIndex) {
  // A zero duration counts as finished, which avoids dividing by zero.
  float progress = duration_ > 0 ? loopTime / duration_ : 1.0f;
  // Flipped before easing, so a backward loop retraces the same curve.
  if (PlaysBackward(loopIndex)) progress = 1 - progress;
  float position = EaseValue(ease, progress);
  // Halfway through loop 2, linear easing gives 2.5.
  if (loopType == LoopType::Incremental) position += static_cast<float>(loopIndex);
  apply_(position);
}

}  // namespace engine
