/*
 * Turns save requests into compressed file writes, one at a time. Enqueue adds a job and starts
 * the chain if it is idle; StartNextJob makes the text and hands it to a worker, whose message
 * brings FinishWrite to the main thread to settle the job and start the next. The mutex guards
 * only the job list; the rest of the state belongs to the main thread.
 */
#include "core/data/SaveQueue.h"

#include "core/data/DurableFile.h"
#include "core/data/GZip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Orvane {
namespace {

// Carries a failure as a return value, so the worker still goes on to post its message after a
// failed write.
std::exception_ptr WriteCompressed(const std::filesystem::path& path, const std::string& text) {
  try {
    DurableFile::Replace(path, GZip::Compress(text));
    return nullptr;
  } catch (...) {
    return std::current_exception();
  }
}

SaveError DescribeError(std::exception_ptr exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::system_error& error) {
    return {error.what(), error.code()};
  } catch (const std::exception& error) {
    return {error.what(), {}};
  } catch (...) {
    return {"unknown error", {}};
  }
}

}  // namespace

SaveQueue& SaveQueue::Shared() {
  static SaveQueue queue;
  return queue;
}

SaveQueue::~SaveQueue() {
  if (write_.valid()) write_.wait();
}

std::shared_future<void> SaveQueue::Enqueue(std::filesystem::path path, std::string fileName, MakeText makeText,
                                            ErrorCallback onError, bool logSuccess) {
  Job job{std::move(path), std::move(fileName), std::move(makeText), std::move(onError), logSuccess, {}};
  // The future must be taken before the job is moved into the list.
  std::shared_future<void> done = job.done.get_future().share();
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  ProcessQueue();
  return done;
}

void SaveQueue::ProcessQueue() {
  // A running chain picks up the new job by itself, even when makeText or onError is what called
  // Enqueue.
  if (processing_) return;
  processing_ = true;
  StartNextJob();
}

std::optional<SaveQueue::Job> SaveQueue::TakeJob() {
  std::lock_guard lock(mutex_);
  if (jobs_.empty()) return std::nullopt;
  Job job = std::move(jobs_.front());
  jobs_.pop_front();
  return job;
}

void SaveQueue::StartNextJob() {
  while (auto job = TakeJob()) {
    std::string text;
    try {
      text = job->makeText();
    } catch (...) {
      auto exception = std::current_exception();
      Fail(*job, DescribeError(exception), exception);
      // No write was started, so no message will come; the loop must go on to the next job itself.
      continue;
    }
    running_ = std::move(job);
    engine::MainThreadDispatcher* dispatcher = &engine::Engine::Current().dispatcher();
    std::weak_ptr<SaveQueue*> self = self_;
    write_ = std::async(std::launch::async, [self, path = running_->path, text = std::move(text), dispatcher] {
      std::exception_ptr result = WriteCompressed(path, text);
      dispatcher->Enqueue([self] {
        if (auto queue = self.lock()) (*queue)->FinishWrite();
      });
      return result;
    });
    return;
  }
  processing_ = false;
}

void SaveQueue::FinishWrite() {
  if (!write_.valid()) return;  // finished by Flush already
  std::exception_ptr failure = write_.get();
  Job job = std::move(*running_);
  running_.reset();
  if (failure) {
    Fail(job, DescribeError(failure), failure);
  } else {
    Succeed(job);
  }
  StartNextJob();
}

// Each FinishWrite waits for its write and may start another, so the loop ends only when the queue
// is drained.
void SaveQueue::Flush() {
  while (write_.valid()) FinishWrite();
}

void SaveQueue::Succeed(Job& job) {
  if (job.logSuccess) engine::Log::Info("[SaveQueue] Save OK → " + job.fileName);
  job.done.set_value();
}

void SaveQueue::Fail(Job& job, const SaveError& error, std::exception_ptr exception) {
  engine::Log::Error("[SaveQueue] Save failed: " + job.fileName + ": " + error.message);
  // The callback runs before anyone waiting on the future wakes up.
  if (job.onError) job.onError(error);
  job.done.set_exception(exception);
}

}  // namespace Orvane
