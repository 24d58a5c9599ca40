/*
 * Runs delayed tasks one at a time on a worker thread, against a clock that others move. After
 * queues a task, AdvanceTo moves the clock and releases what is queued, and Run picks up whatever
 * is then due. One mutex guards the queue, the clock and the flags.
 */
#include "platform/TimedWorker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

// The thread is the last member, so the mutex and the flags exist before Run touches them.
TimedWorker::TimedWorker() : thread_([this] { Run(); }) {}

TimedWorker::~TimedWorker() {
  // The hook is removed only while that engine is still the current one.
  if (engine_ && engine::Engine::TryCurrent() == engine_) engine_->RemoveHook(hookId_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void TimedWorker::After(double delaySeconds, std::function<void()> task) {
  if (delaySeconds == kNever) return;
  {
    std::lock_guard lock(mutex_);
    // A negative delay counts as zero.
    tasks_.push_back({now_ + std::max(0.0, delaySeconds), nextOrder_++, std::move(task)});
    // A task's own follow-ups belong to the same step of the clock.
    if (std::this_thread::get_id() == thread_.get_id()) released_ = nextOrder_;
  }
  wake_.notify_all();
}

void TimedWorker::AdvanceTo(double now) {
  {
    std::lock_guard lock(mutex_);
    // The clock never runs backwards; an earlier time still releases the queued tasks.
    now_ = std::max(now_, now);
    released_ = nextOrder_;
  }
  wake_.notify_all();
}

void TimedWorker::Settle() {
  std::unique_lock lock(mutex_);
  // A running task has already left the queue, hence the check of running_. A task must not call
  // this, as it would wait for itself.
  settled_.wait(lock, [this] { return !running_ && !HasDueTask(); });
}

double TimedWorker::Now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void TimedWorker::FollowFrames(engine::Engine& engine) {
  engine_ = &engine;
  hookId_ = engine.AddHook(engine::FramePhase::Input, [this, &engine] {
    AdvanceTo(engine.time().unscaledTime);
    Settle();
  });
}

// The caller holds the mutex. At released_ 4, a task of order 4 waits for the next AdvanceTo even
// if its time has come.
bool TimedWorker::IsDue(const Task& task) const { return task.due <= now_ && task.order < released_; }

bool TimedWorker::HasDueTask() const {
  return std::any_of(tasks_.begin(), tasks_.end(), [this](const Task& task) { return IsDue(task); });
}

void TimedWorker::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || HasDueTask(); });
    if (stopping_) return;
    auto next = tasks_.end();
    for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
      if (!IsDue(*it)) continue;
      // Earliest due time first, then the order given.
      if (next == tasks_.end() || it->due < next->due || (it->due == next->due && it->order < next->order)) next = it;
    }
    std::function<void()> task = std::move(next->run);
    tasks_.erase(next);
    running_ = true;
    // Unlocked so that the task itself can call After or Now.
    lock.unlock();
    try {
      task();
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[TimedWorker] A task failed: ") + error.what());
    }
    lock.lock();
    running_ = false;
    settled_.notify_all();
  }
}

}  // namespace platform
