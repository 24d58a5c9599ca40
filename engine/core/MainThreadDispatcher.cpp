/*
 * Collects jobs from any thread under a mutex and runs them in order of arrival on the thread that
 * calls Drain.
 */
#include "engine/core/MainThreadDispatcher.h"

#include "engine/core/Guard.h"

namespace engine {

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

void MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // Jobs run after the lock is released, so a job may itself call Enqueue.
    batch.swap(queue_);
  }
  for (auto& work : batch) Guarded({"A main-thread job"}, work);
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
