#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "core/data/DurableFile.h"

namespace Orvane {

enum class LoadOutcome {
  Pending,
  Loaded,      // the record was read
  NoFile,      // there is no save yet
  MovedAside,  // the save was damaged and was moved aside; the game starts afresh
  Unreadable,  // the save could not be read (or, damaged, not moved aside): it must not be written over
};

// What the reader thread hands back: the save's text, or why there is none.
struct ReadResult {
  std::string text;
  std::string error;  // empty when the text was read
  FileReadError::Kind errorKind = FileReadError::Kind::Damaged;
};

// Where the reader thread leaves its result. The thread holds it alone, so a read that never ends
// keeps nothing else alive and nobody waits for it.
class ReadMailbox {
 public:
  void Post(ReadResult result) {
    std::lock_guard lock(mutex_);
    result_ = std::move(result);
  }
  std::optional<ReadResult> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(result_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<ReadResult> result_;
};

// A save being read. The caller polls Done() on the main thread, which finishes the read there
// (parsing, moving a damaged file aside) once the reader thread has posted its result.
template <class T>
class LoadTask {
 public:
  using Finish = std::function<void(LoadTask&, ReadResult)>;

  LoadOutcome outcome = LoadOutcome::Pending;
  std::optional<T> record;

  LoadTask() = default;
  LoadTask(std::shared_ptr<ReadMailbox> mailbox, Finish finish)
      : mailbox_(std::move(mailbox)), finish_(std::move(finish)) {}

  bool Done() {
    if (outcome == LoadOutcome::Pending && mailbox_) {
      if (std::optional<ReadResult> result = mailbox_->Take()) finish_(*this, std::move(*result));
    }
    return outcome != LoadOutcome::Pending;
  }

 private:
  std::shared_ptr<ReadMailbox> mailbox_;
  Finish finish_;
};

}  // namespace Orvane
