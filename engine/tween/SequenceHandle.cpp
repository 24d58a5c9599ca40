/*
 * Forwards the building calls to the sequence while it is alive and returns the handle for
 * chaining; once the sequence is killed or gone, they do nothing.
 */
#include "engine/tween/SequenceHandle.h"

#include <utility>

namespace engine {

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  // Live() gives null for a tween that has ended, and the sequence leaves out a null without a
  // warning.
  if (auto sequence = LiveSequence()) sequence->Append(tween.Live());
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (auto sequence = LiveSequence()) sequence->Join(tween.Live());
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
  if (auto sequence = LiveSequence()) sequence->Insert(at, tween.Live());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (auto sequence = LiveSequence()) sequence->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Callback callback) {
  if (auto sequence = LiveSequence()) sequence->AppendCallback(std::move(callback));
  return *this;
}

// The returned shared pointer keeps the sequence in existence for the length of the call.
std::shared_ptr<Sequence> SequenceHandle::LiveSequence() const {
  auto sequence = sequence_.lock();
  return sequence && !sequence->Killed() ? sequence : nullptr;
}

}  // namespace engine
