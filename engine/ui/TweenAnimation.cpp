/*
 * Plays a property along a progress number that a linear tween moves, while Show turns that
 * progress into an eased value and writes it. Because easing happens in Show and not in the tween,
 * playing on or backwards from part way stays on the same curve. A new tween is started only after
 * the old one is killed or found inactive, as two would both write the property.
 */
#include "engine/ui/TweenAnimation.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The captured start, progress and tween handle are left at their defaults, so the copy captures
// its own start.
TweenAnimation::TweenAnimation(const TweenAnimation& other)
    : ComponentOf(other),
      property(other.property),
      endValue(other.endValue),
      endColor(other.endColor),
      isRelative(other.isRelative),
      isFrom(other.isFrom),
      duration(other.duration),
      delay(other.delay),
      ease(other.ease),
      loops(other.loops),
      loopType(other.loopType),
      realTime(other.realTime),
      autoPlay(other.autoPlay) {}

void TweenAnimation::Restart() {
  Kill();
  // Shows the first value at once, so it also holds during the delay; with isFrom that is the end
  // value.
  Show(0);
  tween_ = Engine::Current()
               .Get<TweenManager>()
               .TweenFloat(0, 1, duration, [this](float p) { Show(p); })
               .SetDelay(delay)
               .SetLoops(loops, loopType)
               .SetEase(Ease::Linear)
               .SetUpdate(realTime)
               .SetTarget(this);
}

void TweenAnimation::Play() {
  // An active tween is resumed, not replaced, so it keeps its own target, even if PlayBackwards
  // started it.
  if (tween_.IsActive()) {
    tween_.Play();
    return;
  }
  // The time shrinks with the way left, which keeps the speed: from progress 0.25 with duration 2
  // it takes 1.5 seconds. Run applies neither delay nor loops.
  if (progress_ < 1) Run(1, duration * (1 - progress_));
}

void TweenAnimation::PlayBackwards() {
  Kill();
  if (progress_ > 0) Run(0, duration * progress_);
}

void TweenAnimation::Pause() { tween_.Pause(); }

void TweenAnimation::Rewind() {
  Kill();
  Show(0);
}

void TweenAnimation::Complete() {
  Kill();
  Show(1);
}

void TweenAnimation::Awake() {
  start_ = ReadAnimated(*gameObject(), property);
  captured_ = true;
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::Run(float toProgress, float seconds) {
  tween_ = Engine::Current()
               .Get<TweenManager>()
               .TweenFloat(progress_, toProgress, seconds, [this](float p) { Show(p); })
               .SetEase(Ease::Linear)
               .SetUpdate(realTime)
               .SetTarget(this);
}

void TweenAnimation::Show(float progress) {
  progress_ = progress;
  // The start must be captured before the first write, since the blend and a relative end both
  // read it.
  if (!captured_) Awake();
  AnimatedValue end = EndValue();
  const AnimatedValue& a = isFrom ? end : start_;
  const AnimatedValue& b = isFrom ? start_ : end;
  // Past the first play (incremental loops) the curve repeats; within one it is eased.
  float whole = std::floor(progress);
  // With OutQuad, progress 1.5 gives 1 + 0.75 = 1.75, so the value goes on past the end by three
  // quarters of the span.
  float eased = whole + EaseValue(ease, progress - whole);
  AnimatedValue value;
  for (size_t i = 0; i < value.size(); ++i) value[i] = a[i] + (b[i] - a[i]) * eased;
  WriteAnimated(*gameObject(), property, value);
}

// Worked out anew for each Show, so a changed endValue takes effect during play. A relative end
// adds slot by slot: start (100, 0) with endValue (0, 20) ends at (100, 20).
AnimatedValue TweenAnimation::EndValue() const {
  AnimatedValue end = property == Property::Color ? AnimatedValue{endColor.r, endColor.g, endColor.b, endColor.a}
                                                  : AnimatedValue{endValue.x, endValue.y, endValue.z, 0};
  if (isRelative) {
    for (size_t i = 0; i < end.size(); ++i) end[i] += start_[i];
  }
  return end;
}

}  // namespace engine
