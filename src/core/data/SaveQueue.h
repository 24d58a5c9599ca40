#pragma once
#include <deque>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "core/data/SaveError.h"

namespace engine {
class MainThreadDispatcher;
}

namespace Orvane {

// The process-wide queue of save writes. Jobs run strictly one after another: a job's text is made
// on the main thread when the job starts (at once when the queue is idle, else when the previous
// job has finished), compressed and written on a worker thread, and finished back on the main
// thread through the engine's dispatcher. A failing job is reported and the queue goes on.
//
// Writes in flight finish through the engine that was current when they started: call Flush
// before that engine goes.
class SaveQueue {
 public:
  using MakeText = std::function<std::string()>;
  using ErrorCallback = std::function<void(const SaveError&)>;

  static SaveQueue& Shared();
  ~SaveQueue();

  // Queues a write of the text made by makeText to path. The future is ready when this write has
  // ended; it holds a std::system_error or std::runtime_error when the write failed.
  // logSuccess: write a debug line when the write succeeds.
  std::shared_future<void> Enqueue(std::filesystem::path path, std::string fileName, MakeText makeText,
                                   ErrorCallback onError, bool logSuccess = false);
  // Runs every queued write to its end now, on the calling (main) thread.
  void Flush();
  bool Processing() const { return processing_; }

 private:
  struct Job {
    std::filesystem::path path;
    std::string fileName;
    MakeText makeText;
    ErrorCallback onError;
    bool logSuccess;
    std::promise<void> done;
  };

  void ProcessQueue();
  void StartNextJob();
  void FinishWrite();
  void Succeed(Job& job);
  void Fail(Job& job, const SaveError& error, std::exception_ptr exception);
  std::optional<Job> TakeJob();

  std::mutex mutex_;
  std::deque<Job> jobs_;
  bool processing_ = false;  // main thread only
  std::optional<Job> running_;
  std::future<std::exception_ptr> write_;
  // What a finished write's message to the main thread finds: nothing once the queue is gone.
  std::shared_ptr<SaveQueue*> self_ = std::make_shared<SaveQueue*>(this);
};

}  // namespace Orvane
