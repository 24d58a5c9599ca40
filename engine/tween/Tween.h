#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType {
  Restart,      // every loop plays from the start value to the end value
  Yoyo,         // every second loop plays back from the end value to the start value
  Incremental,  // every loop goes on from where the last one ended by the same change
};

// One animation as the tween manager keeps it; game code holds a TweenHandle instead.
//
// Its timeline is the delay, then Duration() seconds for each loop. GoTo moves it to a point on
// that timeline: the first point past the delay starts it (OnBegin, then onStart, even for a zero
// duration), every move renders the value and calls onUpdate, and reaching the end calls
// onComplete and kills it (onKill), unless it sits in a sequence, which then owns it.
// Callbacks may kill the tween or start others: nothing runs on a killed tween. A callback that
// throws is logged and the tween goes on.
class Tween {
 public:
  using Callback = std::function<void()>;

  virtual ~Tween() = default;

  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // -1 loops forever
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool paused = false;
  const void* target = nullptr;
  std::string id;
  Callback onStart, onUpdate, onComplete, onKill;

  // Seconds of one loop.
  virtual float Duration() const = 0;
  // Seconds from creation to the end, the delay included; infinite when it loops forever.
  double TotalDuration() const;

  // Moves on by seconds of its own clock; a started tween stands still (no callbacks) for 0.
  void Advance(float seconds);
  // Moves to `elapsed` seconds after creation.
  void GoTo(double elapsed);
  // Jumps to the end (an endless tween to the end of the loop it is in) and completes.
  void Complete();
  void Kill();

  bool Started() const { return started_; }
  bool Completed() const { return completed_; }
  bool Killed() const { return killed_; }
  bool Nested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  // A sequence beginning another loop lets its children complete again.
  void ClearCompleted() { completed_ = false; }

 protected:
  // The first moment past the delay: tweens that start from the current value read it here.
  virtual void OnBegin() {}
  // Shows the point loopTime (0..Duration()) of loop loopIndex.
  virtual void Render(float loopTime, int loopIndex) = 0;
  virtual void OnKilled() {}

  bool PlaysBackward(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
  static void Fire(std::string_view what, const Callback& callback);

 private:
  int FiniteLoops() const { return loops < 1 ? 1 : loops; }
  int CurrentLoop() const;

  double elapsed_ = 0;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  bool inUpdate_ = false;
};

}  // namespace engine
