#pragma once
#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

// The worker thread of an SDK stand-in: it runs tasks once a stepped clock reaches their time, as
// a remote service answers some time after it was asked. The clock moves only through AdvanceTo
// (once a frame from the engine's real time after FollowFrames, or from a test), so answers come
// at the same moments however fast the frames run. A task runs only after a step of the clock that
// came after it was given (so never at an unknown point of a frame), and Settle waits until every
// task that is due has run: answers and frames keep the same order from run to run.
class TimedWorker {
 public:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  TimedWorker();
  ~TimedWorker();
  TimedWorker(const TimedWorker&) = delete;
  TimedWorker& operator=(const TimedWorker&) = delete;

  // Runs task on the worker thread delaySeconds after the clock's present time (kNever: never).
  void After(double delaySeconds, std::function<void()> task);
  void AdvanceTo(double now);
  void Settle();
  double Now() const;

  // Every frame, before the input is handled: the clock takes the engine's real time and the
  // answers due by then are given.
  void FollowFrames(engine::Engine& engine);

 private:
  struct Task {
    double due;
    long order;
    std::function<void()> run;
  };

  void Run();
  bool IsDue(const Task& task) const;
  bool HasDueTask() const;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable settled_;
  std::vector<Task> tasks_;
  double now_ = 0;
  long nextOrder_ = 0;
  // Tasks given before this order number have seen a step of the clock.
  long released_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  engine::Engine* engine_ = nullptr;
  int hookId_ = 0;
  std::thread thread_;
};

}  // namespace platform
