#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Component;
class GameObject;
struct RoutineState;

// What a routine can wait for. Every wait but EndOfFrame resumes in a later frame, never the one
// it was entered in.
struct WaitForSeconds { float seconds; };          // game time: frozen while the time scale is 0
struct WaitForSecondsRealtime { float seconds; };  // real time
struct NextFrame {};
struct EndOfFrame {};
struct WaitUntil { std::function<bool()> condition; };
struct WaitWhile { std::function<bool()> condition; };

// A routine: a coroutine that waits across frames. Written as a function returning Routine that
// uses co_await on the waits above, on another Routine (run to its end) or on a RoutineHandle.
// Starting it (Component::StartRoutine or RoutineScheduler::Start) runs it synchronously up to its
// first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// Names a started routine: stop it, ask whether it runs, or co_await it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool Running() const;
  void Stop();
  explicit operator bool() const { return Running(); }
  std::shared_ptr<RoutineState> State() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Condition, Other };

struct RoutineState {
  Routine::Handle handle;
  Component* owner = nullptr;
  std::shared_ptr<LifeBlock> ownerLife;  // null for routines without an owner
  WaitKind wait = WaitKind::None;
  double until = 0;
  long suspendFrame = 0;
  std::function<bool()> condition;
  bool conditionWhile = false;
  bool running = false;
  bool done = false;
  bool stopRequested = false;
  bool isDelayedCall = false;
  std::vector<std::shared_ptr<RoutineState>> waiters;  // routines awaiting this one's end
  std::shared_ptr<RoutineState> child;                  // the routine this one awaits
};

struct Routine::promise_type {
  std::shared_ptr<RoutineState> state;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  // Passed on to the scheduler, which logs it and ends the routine.
  void unhandled_exception() { throw; }

  struct WaitAwaiter {
    promise_type* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  struct ChildAwaiter {
    promise_type* promise;
    std::shared_ptr<RoutineState> child;
    bool await_ready() const noexcept { return !child || child->done; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const noexcept {}
  };

  WaitAwaiter await_transform(WaitForSeconds wait);
  WaitAwaiter await_transform(WaitForSecondsRealtime wait);
  WaitAwaiter await_transform(NextFrame);
  WaitAwaiter await_transform(EndOfFrame);
  WaitAwaiter await_transform(WaitUntil wait);
  WaitAwaiter await_transform(WaitWhile wait);
  ChildAwaiter await_transform(Routine&& child);
  ChildAwaiter await_transform(RoutineHandle handle);

 private:
  WaitAwaiter Suspend(WaitKind kind, double until);
};

// Runs every started routine: resumes them in the frame loop when their waits are over.
class RoutineScheduler {
 public:
  ~RoutineScheduler();

  // Starts a routine owned by a component (nullptr: owned by nothing) and runs it to its first wait.
  RoutineHandle Start(Routine routine, Component* owner = nullptr, bool isDelayedCall = false);
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAllOwnedBy(const Component* owner, bool delayedCallsOnly = false);
  void StopAll();

  // Frame loop: resume the routines whose waits are over.
  void ResumeDue(long frame, double time, double unscaledTime);
  void ResumeEndOfFrame();

  size_t RunningCount() const;

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  bool OwnerGone(const RoutineState& state) const;
  const GameObject* OwnerObject(const RoutineState& state) const;
  bool WaitOver(const std::shared_ptr<RoutineState>& state);
  void Prune();

  std::vector<std::shared_ptr<RoutineState>> running_;
  std::vector<std::shared_ptr<RoutineState>> scratch_;
  friend struct Routine::promise_type;
};

}  // namespace engine
