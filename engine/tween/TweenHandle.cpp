/*
 * Applies settings and controls to a tween through a weak pointer, so a handle never keeps its
 * tween in existence. Each call first resolves the pointer: Live is enough for settings a nested
 * tween may still change, while Own also refuses tweens inside a sequence, whose timing and
 * playback belong to that sequence.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto tween = Own("a new delay")) tween->delay = std::max(0.0f, seconds);
  return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto tween = Live()) tween->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  if (auto tween = Own("new loops")) {
    // Any negative count becomes -1 and 0 becomes 1, so a tween plays at least one loop.
    tween->loops = count < 0 ? -1 : std::max(1, count);
    tween->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool realTime) {
  if (auto tween = Live()) tween->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
  if (auto tween = Live()) tween->target = target;
  return *this;
}

TweenHandle& TweenHandle::SetId(std::string id) {
  if (auto tween = Live()) tween->id = std::move(id);
  return *this;
}

TweenHandle& TweenHandle::OnStart(Callback callback) {
  if (auto tween = Live()) tween->onStart = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(Callback callback) {
  if (auto tween = Live()) tween->onUpdate = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(Callback callback) {
  if (auto tween = Live()) tween->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::OnKill(Callback callback) {
  if (auto tween = Live()) tween->onKill = std::move(callback);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  auto tween = Own("a kill");
  if (!tween) return;
  if (complete) tween->Complete();
  // Complete normally kills the tween already, and this does nothing then. It matters when called
  // from the tween's own onComplete, where Complete returns without a kill.
  tween->Kill();
}

void TweenHandle::Complete() {
  if (auto tween = Own("a completion")) tween->Complete();
}

void TweenHandle::Pause() {
  if (auto tween = Own("a pause")) tween->paused = true;
}

void TweenHandle::Play() {
  if (auto tween = Own("a play")) tween->paused = false;
}

bool TweenHandle::IsActive() const { return Live() != nullptr; }

// A tween still waiting out its delay counts as playing. For a nested tween this reads its own
// paused flag, not the sequence's.
bool TweenHandle::IsPlaying() const {
  auto tween = Live();
  return tween && !tween->paused;
}

std::shared_ptr<Tween> TweenHandle::Live() const {
  auto tween = tween_.lock();
  // A killed tween can stay in the manager's list until the next advance, so a successful lock
  // does not prove it is alive.
  return tween && !tween->Killed() ? tween : nullptr;
}

std::shared_ptr<Tween> TweenHandle::Own(const char* action) const {
  auto tween = Live();
  if (tween && tween->Nested()) {
    Log::Warning(std::string("[Tween] A tween inside a sequence follows its sequence: ") + action + " was ignored");
    return nullptr;
  }
  return tween;
}

}  // namespace engine
