#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// A thread-safe queue of work for the main thread, drained once a frame.
class MainThreadDispatcher {
 public:
  void Enqueue(std::function<void()> work);
  // Runs everything queued so far (work queued while draining waits for the next drain); a job that
  // throws is logged and the others still run.
  void Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace engine
