#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;

// The engine's tweens, a service: Engine::Current().Get<TweenManager>(). In the Tweens phase of
// every frame it moves each tween on by the frame's game time, or by its real time for tweens set
// to SetUpdate(true), so a time scale of 0 freezes only the first kind.
//
// A tween drives a property through a setter. The forms that take a getter start from the
// property's value at the moment the tween starts (after its delay); the default ease is OutQuad.
// A tween does not follow the object it animates: it runs on while that object is hidden, so one
// whose setter reaches into an object must be killed (KillTarget) before the object goes.
// Callbacks may start and kill tweens at any time; tweens started during the frame's advance
// begin with the next frame.
class TweenManager {
 public:
  template <class T>
  using Setter = std::function<void(T)>;
  template <class T>
  using Getter = std::function<T()>;
  using TextSetter = std::function<void(const std::string&)>;

  explicit TweenManager(Engine& engine);
  // The current engine's tween manager.
  static TweenManager& Current();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  TweenHandle TweenFloat(float from, float to, float duration, Setter<float> set);
  TweenHandle TweenFloat(Getter<float> current, float to, float duration, Setter<float> set);
  TweenHandle TweenVec2(Vec2 from, Vec2 to, float duration, Setter<Vec2> set);
  TweenHandle TweenVec2(Getter<Vec2> current, Vec2 to, float duration, Setter<Vec2> set);
  TweenHandle TweenVec3(Vec3 from, Vec3 to, float duration, Setter<Vec3> set);
  TweenHandle TweenVec3(Getter<Vec3> current, Vec3 to, float duration, Setter<Vec3> set);
  TweenHandle TweenColor(Color from, Color to, float duration, Setter<Color> set);
  TweenHandle TweenColor(Getter<Color> current, Color to, float duration, Setter<Color> set);
  // Whole values, rounded halves to even; the setter runs on every update.
  TweenHandle TweenInt(int from, int to, float duration, Setter<int> set);
  TweenHandle TweenInt(Getter<int> current, int to, float duration, Setter<int> set);
  // Counts from `from` to `to`: onStep runs with each new whole value as it is reached (once per
  // update at most), not with `from` at the start.
  TweenHandle Counter(int from, int to, float duration, Setter<int> onStep);
  // Types `text` out from nothing, a character (a UTF-8 code point) at a time.
  TweenHandle Typewriter(std::string text, float duration, TextSetter set);
  // Runs action once, seconds from now; a tween with no value.
  TweenHandle DelayedCall(float seconds, std::function<void()> action, bool realTime = false);
  SequenceHandle NewSequence();
  // Starts the tweens one after another: tween i gets the delay firstDelay + i × interval.
  static void Stagger(const std::vector<TweenHandle>& tweens, float interval, float firstDelay = 0);

  // complete: each tween jumps to its end first, running its completion.
  // Tweens inside sequences follow their sequence and are not matched by target or id.
  void KillTarget(const void* target, bool complete = false);
  void CompleteTarget(const void* target);
  void KillId(const std::string& id, bool complete = false);
  void CompleteId(const std::string& id);
  void KillAll(bool complete = false);
  // Live tweens that are not paused; a sequence counts once, with its children.
  int PlayingCount() const;

  // Moves every tween on by game or real seconds; the engine calls it once a frame.
  void Advance(float gameSeconds, float realSeconds);

 private:
  TweenHandle Add(std::shared_ptr<Tween> tween);
  template <class Match>
  void KillWhere(const Match& match, bool complete);
  void RemoveEnded();

  // Top-level tweens in order of creation. Killed tweens and those taken into a sequence stay
  // until the end of the next advance, so that callbacks never see the list shrink.
  std::vector<std::shared_ptr<Tween>> tweens_;
  int advancing_ = 0;
};

}  // namespace engine
