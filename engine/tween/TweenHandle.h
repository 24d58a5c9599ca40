#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

// A weak handle to a tween, with builder-style settings:
//   tweens.TweenFloat(0, 1, 0.5f, setAlpha).SetEase(Ease::OutCubic).SetUpdate(true).OnComplete(done);
// Once the tween has finished or been killed, every call does nothing and the queries read false.
// A tween inside a sequence is played and stopped by its sequence: its own Kill, Complete, Pause
// and Play, and changes to its delay or loops, are ignored.
class TweenHandle {
 public:
  using Callback = std::function<void()>;

  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetEase(Ease ease);
  // count -1 loops forever.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  // true: runs on real time, going on while the time scale is 0.
  TweenHandle& SetUpdate(bool realTime);
  TweenHandle& SetTarget(const void* target);
  TweenHandle& SetId(std::string id);
  // Runs when the tween starts after its delay, even when its duration is 0.
  TweenHandle& OnStart(Callback callback);
  TweenHandle& OnUpdate(Callback callback);
  TweenHandle& OnComplete(Callback callback);
  // Runs whenever the tween ends: completed or killed.
  TweenHandle& OnKill(Callback callback);

  // complete: jump to the end first, running the completion.
  void Kill(bool complete = false);
  void Complete();
  void Pause();
  void Play();

  bool IsActive() const;
  bool IsPlaying() const;

 private:
  friend class SequenceHandle;

  // The tween while it is alive, else null.
  std::shared_ptr<Tween> Live() const;
  // The tween while it is alive and not in a sequence, else null.
  std::shared_ptr<Tween> Own(const char* action) const;

  std::weak_ptr<Tween> tween_;
};

}  // namespace engine
