#pragma once
#include <future>
#include <optional>

namespace Orvane {

enum class LoadOutcome {
  Pending,
  Loaded,      // the record was read
  NoFile,      // there is no save yet
  MovedAside,  // the save could not be read and was moved aside; the game starts afresh
  Unreadable,  // the save could not be read nor moved aside: it must not be written over
};

// A save being read. Completed on the main thread; the caller polls Done().
template <class T>
struct LoadTask {
  LoadOutcome outcome = LoadOutcome::Pending;
  std::optional<T> record;
  std::shared_future<void> reader;  // the worker's part, for waiting on it at shutdown

  bool Done() const { return outcome != LoadOutcome::Pending; }
  void WaitForReader() const {
    if (reader.valid()) reader.wait();
  }
};

}  // namespace Orvane
