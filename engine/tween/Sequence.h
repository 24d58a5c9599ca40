#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline and played as a single tween. It is built before
// it starts: once it runs, or sits inside another sequence, it takes nothing more.
// Children play on the sequence's clock and are controlled only through it; their own delays and
// loops (endless ones count once) are part of their place on the timeline. The sequence's own
// ease does nothing, and incremental loops replay it like restart loops.
class Sequence : public Tween {
 public:
  float Duration() const override { return duration_; }

  // Each of these leaves out (with a warning) what it cannot take.
  // At the end of the timeline.
  void Append(std::shared_ptr<Tween> tween);
  // At the start of the tween placed last.
  void Join(std::shared_ptr<Tween> tween);
  // At `at` seconds from the start.
  void Insert(float at, std::shared_ptr<Tween> tween);
  void AppendInterval(float seconds);
  void AppendCallback(Callback callback);

 protected:
  void Render(float loopTime, int loopIndex) override;
  void OnKilled() override;

 private:
  static constexpr float kBeforeStart = -1;

  struct Item {
    float start;
    std::shared_ptr<Tween> tween;  // or else a callback
    Callback callback;
  };

  bool Locked(const char* what) const;
  bool CanTake(const std::shared_ptr<Tween>& tween) const;
  void Place(Item item);
  float End(const Item& item) const;
  void BeginLoop(int loopIndex);
  void Rewind();
  void MoveTo(float position);
  void PlayForward(float from, float to);
  void PlayBackward(float from, float to);

  std::vector<Item> items_;  // in order of start
  float duration_ = 0;
  float lastTweenStart_ = 0;
  float position_ = kBeforeStart;
  int loopIndex_ = 0;
};

}  // namespace engine
