#pragma once
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/AnimatedProperty.h"

namespace engine {

// A tween preset on an object (a pulse, a pop-in, a fade), played through the tween manager:
// from the property's value when the component wakes (its start) to endValue / endColor, or
// back from the end to the start with isFrom. With autoPlay it restarts each time it is
// enabled. It can be rewound, restarted, paused, played on, played backwards to its start,
// completed and killed.
class TweenAnimation : public ComponentOf<TweenAnimation> {
 public:
  using Property = AnimatedProperty;  // Active is not tweened

  TweenAnimation() = default;
  // A copy takes the settings; it plays its own tween.
  TweenAnimation(const TweenAnimation& other);
  TweenAnimation& operator=(const TweenAnimation&) = delete;

  Property property = Property::LocalScale;
  Vec3 endValue{1, 1, 1};  // position: x y; scale: x y z; rotation: degrees in x; alpha: x
  Color endColor = Color::White();
  bool isRelative = false;  // the end is the start plus endValue
  bool isFrom = false;
  float duration = 1;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 forever
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool autoPlay = true;

  // From the start, after the delay.
  void Restart();
  // On towards the end from where it is (or resumes when paused).
  void Play();
  // Back to the start from where it is.
  void PlayBackwards();
  void Pause();
  // Stops on the start.
  void Rewind();
  // Jumps to the end.
  void Complete();
  // Stops where it is.
  void Kill() { tween_.Kill(); }

  bool isPlaying() const { return tween_.IsPlaying(); }
  // 0 at the start, 1 at the end of one play.
  float progress() const { return progress_; }

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override { Kill(); }

 private:
  AnimatedValue EndValue() const;
  void Show(float progress);
  void Run(float toProgress, float seconds);

  AnimatedValue start_{};
  bool captured_ = false;
  float progress_ = 0;
  TweenHandle tween_;
};

}  // namespace engine
