/*
 * Runs coroutines across frames. Start gives a coroutine a shared RoutineState and resumes it at
 * once; each co_await goes through await_transform, which records in that state what the routine
 * waits for. ResumeDue and ResumeEndOfFrame then look through the running states and resume those
 * whose wait is over. A routine awaiting another is not polled: it sits in the child's waiters
 * list until Finish or Stop releases it. Ended states stay in running_, marked done, until Prune
 * removes them after a pass.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

namespace engine {
namespace {
constexpr std::string_view kRoutineEnds = "the routine ends";
}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // The frame held so far is destroyed first, or it would leak when the handle is overwritten.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::Running() const {
  auto state = state_.lock();
  return state && !state->done && !state->stopRequested;
}

void RoutineHandle::Stop() {
  // The handle is weak, so stopping a routine whose state is already gone does nothing.
  if (auto state = state_.lock()) Engine::Current().routines().Stop(state);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::Suspend(WaitKind kind, double until) {
  state->wait = kind;
  state->until = until;
  // ResumeDue skips a state whose suspendFrame is not before its own frame, so a wait entered in
  // frame 10 can end in frame 11 at the earliest, even for zero seconds.
  state->suspendFrame = Engine::Current().time().frameCount;
  return WaitAwaiter{this};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) {
  return Suspend(WaitKind::GameSeconds, Engine::Current().time().time + wait.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
  return Suspend(WaitKind::RealSeconds, Engine::Current().time().unscaledTime + wait.seconds);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return Suspend(WaitKind::NextFrame, 0);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(EndOfFrame) {
  return Suspend(WaitKind::EndOfFrame, 0);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) {
  state->condition = std::move(wait.condition);
  state->conditionWhile = false;
  return Suspend(WaitKind::Condition, 0);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) {
  state->condition = std::move(wait.condition);
  state->conditionWhile = true;
  return Suspend(WaitKind::Condition, 0);
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  // The child gets the same owner and runs to its first wait right here. If it ends at once, or
  // Start refuses it, await_ready is true and the parent goes on without suspending.
  RoutineHandle handle = Engine::Current().routines().Start(std::move(child), state->owner);
  return ChildAwaiter{this, handle.State()};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(RoutineHandle handle) {
  return ChildAwaiter{this, handle.State()};
}

bool Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) {
  if (!child || child->done) return false;
  auto& self = promise->state;
  // ResumeDue never finds Other due; the parent is woken through the child's waiters list instead.
  self->wait = WaitKind::Other;
  self->child = child;
  child->waiters.push_back(self);
  return true;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner, bool isDelayedCall) {
  if (!routine.Valid()) return {};
  // A refused routine is still held by the parameter, whose destructor frees the coroutine frame.
  if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy())) return {};
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  // The promise and the state now refer to each other; destroying the handle in Finish or Stop
  // breaks the cycle.
  state->handle.promise().state = state;
  state->owner = owner;
  if (owner) state->ownerLife = owner->Life();
  state->isDelayedCall = isDelayedCall;
  // Listed before its first step, so a StopAllOwnedBy called from inside that step finds it.
  running_.push_back(state);
  Resume(state);
  return RoutineHandle(state);
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done || state->stopRequested) return;
  state->running = true;
  state->wait = WaitKind::None;
  // When the body throws, unhandled_exception rethrows and the coroutine counts as finally
  // suspended. done() is then true, so a failed routine goes through Finish and its waiters resume
  // as usual.
  Guarded({"A routine", OwnerObject(*state), kRoutineEnds}, [&state] { state->handle.resume(); });
  state->running = false;
  // A stop asked for from inside the routine was only noted, as a running frame cannot be
  // destroyed. With running now false, Stop carries it out.
  if (state->stopRequested) {
    state->stopRequested = false;
    Stop(state);
  } else if (state->handle.done()) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  state->done = true;
  state->handle.destroy();
  state->handle = {};
  // Moved out because resuming a waiter runs game code. Waiters continue immediately, in the same
  // frame; those that were stopped or no longer await this state are passed over.
  auto waiters = std::move(state->waiters);
  for (auto& waiter : waiters) {
    if (waiter->done || waiter->stopRequested || waiter->child != state) continue;
    waiter->child = nullptr;
    Resume(waiter);
  }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  if (state->running) {
    state->stopRequested = true;  // stops once it suspends
    return;
  }
  // Stopping a routine also stops the one it awaits. The link is cleared first, so the child's
  // Stop does not reschedule this routine as a waiter.
  if (auto child = state->child) {
    state->child = nullptr;
    Stop(child);
  }
  state->done = true;
  state->handle.destroy();
  state->handle = {};
  // Routines awaiting a stopped routine go on at the next resumption pass.
  long frame = Engine::TryCurrent() ? Engine::Current().time().frameCount : 0;
  for (auto& waiter : state->waiters) {
    if (waiter->done || waiter->child != state) continue;
    waiter->child = nullptr;
    waiter->wait = WaitKind::NextFrame;
    // Dated one frame back so that a pass still to come in this frame can resume it: stopped in
    // frame 10, it gets 9 and passes the check in ResumeDue(10).
    waiter->suspendFrame = frame - 1;
  }
  state->waiters.clear();
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner, bool delayedCallsOnly) {
  // Goes by index because destroying a frame runs destructors that may start routines and grow the
  // list.
  for (size_t i = 0; i < running_.size(); ++i) {
    auto state = running_[i];
    if (state->owner == owner && !state->done && (!delayedCallsOnly || state->isDelayedCall)) Stop(state);
  }
}

void RoutineScheduler::StopAll() {
  auto all = running_;
  for (auto& state : all) Stop(state);
  running_.clear();
}

bool RoutineScheduler::OwnerGone(const RoutineState& state) const {
  // A routine without an owner has no life block and so never counts as orphaned.
  return state.ownerLife && !state.ownerLife->object;
}

const GameObject* RoutineScheduler::OwnerObject(const RoutineState& state) const {
  // The owner pointer is followed only after the life block shows that the component still exists.
  return state.owner && !OwnerGone(state) ? state.owner->gameObject() : nullptr;
}

// A wait condition that throws ends its routine.
bool RoutineScheduler::WaitOver(const std::shared_ptr<RoutineState>& state) {
  bool met = false;
  // WaitUntil stores false, so a condition returning true ends the wait; WaitWhile stores true, so
  // false ends it.
  if (!Guarded({"A routine's wait condition", OwnerObject(*state), kRoutineEnds},
               [&state, &met] { met = state->condition() != state->conditionWhile; })) {
    Stop(state);
  }
  return met;
}

void RoutineScheduler::ResumeDue(long frame, double time, double unscaledTime) {
  // Works on a copy, since resumed routines may start others and change running_.
  scratch_ = running_;
  for (auto& state : scratch_) {
    if (state->done || state->stopRequested) continue;
    if (OwnerGone(*state)) {
      Stop(state);
      continue;
    }
    if (state->suspendFrame >= frame) continue;
    bool due = false;
    switch (state->wait) {
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::GameSeconds: due = time >= state->until; break;
      case WaitKind::RealSeconds: due = unscaledTime >= state->until; break;
      case WaitKind::Condition:
        due = WaitOver(state);
        break;
      default: break;
    }
    if (due) Resume(state);
  }
  scratch_.clear();
  Prune();
}

void RoutineScheduler::ResumeEndOfFrame() {
  scratch_ = running_;
  for (auto& state : scratch_) {
    // The suspend frame is not checked here, so this wait can end in the frame it began in.
    if (state->done || state->wait != WaitKind::EndOfFrame) continue;
    if (OwnerGone(*state)) {
      Stop(state);
      continue;
    }
    Resume(state);
  }
  scratch_.clear();
  Prune();
}

void RoutineScheduler::Prune() {
  std::erase_if(running_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
}

size_t RoutineScheduler::RunningCount() const {
  // States that are done can linger until the next Prune, so the list's size would count too many.
  size_t n = 0;
  for (const auto& s : running_) n += s->done ? 0 : 1;
  return n;
}

}  // namespace engine
