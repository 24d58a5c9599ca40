#pragma once
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

// A tween of one property: each render hands `apply` the eased position, 0 at the start value
// and 1 at the end value (n to n + 1 in loop n of incremental loops).
class PropertyTween : public Tween {
 public:
  using Apply = std::function<void(float position)>;

  // `begin` runs once, when the tween starts (after its delay).
  PropertyTween(float duration, Apply apply, Callback begin);

  float Duration() const override { return duration_; }

 protected:
  void OnBegin() override;
  void Render(float loopTime, int loopIndex) override;

 private:
  float duration_;
  Apply apply_;
  Callback begin_;
};

}  // namespace engine
