/*
 * Keeps tweens and callbacks in a list sorted by start time and plays them by moving one position
 * along it. The building methods end in Place, which fixes an item's start and grows the duration.
 * In play, Tween::GoTo calls Render, which turns loop time into a position, and MoveTo gives the
 * children it passes their own local time. A child's delay and loops count towards its end, so
 * they must be set before it is placed.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

void Sequence::Append(std::shared_ptr<Tween> tween) {
  if (!CanTake(tween)) return;
  Place({duration_, std::move(tween), {}});
}

// Intervals and callbacks do not move lastTweenStart_: after a 2 s tween at 0 and a 1 s interval,
// the joined tween still starts at 0. Before any tween is placed the start is 0.
void Sequence::Join(std::shared_ptr<Tween> tween) {
  if (!CanTake(tween)) return;
  Place({lastTweenStart_, std::move(tween), {}});
}

void Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
  if (!CanTake(tween)) return;
  Place({std::max(0.0f, at), std::move(tween), {}});
}

void Sequence::AppendInterval(float seconds) {
  if (Locked("an interval")) return;
  duration_ += std::max(0.0f, seconds);
}

void Sequence::AppendCallback(Callback callback) {
  if (Locked("a callback") || !callback) return;
  Place({duration_, nullptr, std::move(callback)});
}

bool Sequence::Locked(const char* what) const {
  if (!Started() && !Nested()) return false;
  Log::Warning(std::string("[Tween] A sequence that runs or sits in another sequence takes no more: ") + what +
               " was left out");
  return true;
}

bool Sequence::CanTake(const std::shared_ptr<Tween>& tween) const {
  if (!tween) return false;
  if (Locked("a tween")) return false;
  if (tween.get() == this || tween->Started() || tween->Nested()) {
    Log::Warning("[Tween] Only a tween that has not started and is in no sequence can join a sequence");
    return false;
  }
  return true;
}

void Sequence::Place(Item item) {
  if (item.tween) {
    // Has to come before End, which would be infinite for an endless tween and make duration_
    // infinite too.
    if (item.tween->loops < 0) {
      Log::Warning("[Tween] An endless tween plays its loop once inside a sequence");
      item.tween->loops = 1;
    }
    item.tween->MarkNested();
    lastTweenStart_ = item.start;
  }
  duration_ = std::max(duration_, End(item));
  // upper_bound puts an item behind those with the same start, so equal starts play in the order
  // they were added.
  auto after = std::upper_bound(items_.begin(), items_.end(), item.start,
                                [](float start, const Item& other) { return start < other.start; });
  items_.insert(after, std::move(item));
}

float Sequence::End(const Item& item) const {
  return item.tween ? item.start + static_cast<float>(item.tween->TotalDuration()) : item.start;
}

void Sequence::Render(float loopTime, int loopIndex) {
  if (loopIndex != loopIndex_) BeginLoop(loopIndex);
  if (Killed()) return;
  // In a backward loop of a 4 s sequence, loopTime 1 is position 3.
  MoveTo(PlaysBackward(loopIndex) ? duration_ - loopTime : loopTime);
}

void Sequence::BeginLoop(int loopIndex) {
  MoveTo(PlaysBackward(loopIndex_) ? 0 : duration_);  // the rest of the loop that ran out
  if (Killed()) return;
  loopIndex_ = loopIndex;
  for (Item& item : items_) {
    if (item.tween) item.tween->ClearCompleted();
  }
  if (PlaysBackward(loopIndex)) return;  // a yoyo turns round where it stands
  if (loopType != LoopType::Yoyo) Rewind();
  position_ = kBeforeStart;  // callbacks at the very start run again
}

void Sequence::Rewind() {
  // Reverse order leaves the earliest child's start value showing. Children that have not started
  // are passed over, since GoTo(0) would start one that has no delay.
  for (auto it = items_.rbegin(); it != items_.rend() && !Killed(); ++it) {
    if (it->tween && it->tween->Started()) it->tween->GoTo(0);
  }
}

void Sequence::MoveTo(float position) {
  float from = position_;
  // Stored before playing, so that a callback which moves the sequence goes on from here and does
  // not replay the same stretch.
  position_ = position;
  if (position >= from) {
    PlayForward(from, position);
  } else {
    PlayBackward(from, position);
  }
}

// Children and callbacks in order of start, so that later ones on the same property win;
// each callback runs when its point is passed.
void Sequence::PlayForward(float from, float to) {
  for (size_t i = 0; i < items_.size() && !Killed(); ++i) {
    Item& item = items_[i];
    if (item.start > to) break;
    if (item.callback) {
      if (item.start > from) Fire("A sequence callback", item.callback);
    } else if (from < End(item)) {
      item.tween->GoTo(to - item.start);
    }
  }
}

// Playing back (a yoyo loop): children in reverse order, callbacks do not run.
void Sequence::PlayBackward(float from, float to) {
  for (size_t i = items_.size(); i-- > 0 && !Killed();) {
    Item& item = items_[i];
    // A child from 2 to 3 on a move from 2.5 back to 1 goes to 0; the next move, from 1, no longer
    // touches it.
    if (item.tween && item.start <= from && End(item) > to) {
      item.tween->GoTo(std::max(0.0f, to - item.start));
    }
  }
}

void Sequence::OnKilled() {
  // Nested children do not kill themselves on completing, so that further loops can replay them;
  // they end here, before the sequence's own onKill.
  for (Item& item : items_) {
    if (item.tween) item.tween->Kill();
  }
}

}  // namespace engine
