#pragma once
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

// A weak handle to a sequence: the tween settings of TweenHandle, plus building the timeline.
// A tween handed to a sequence leaves the manager's own list and plays as part of it.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(const std::shared_ptr<Sequence>& sequence)
      : TweenHandle(sequence), sequence_(sequence) {}

  // At the end of the timeline.
  SequenceHandle& Append(const TweenHandle& tween);
  // Alongside the tween added last.
  SequenceHandle& Join(const TweenHandle& tween);
  // At `at` seconds from the start.
  SequenceHandle& Insert(float at, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& AppendCallback(Callback callback);

 private:
  std::shared_ptr<Sequence> LiveSequence() const;

  std::weak_ptr<Sequence> sequence_;
};

}  // namespace engine
