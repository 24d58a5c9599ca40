#pragma once
#include <filesystem>
#include <string>

namespace Orvane {

// An exclusive lock on a lock file in the data folder, held while the object lives, so that only
// one copy of the game at a time uses a folder. The system drops it when the process ends, however
// it ends.
class DataFolderLock {
 public:
  enum class State {
    Held,              // this copy of the game has the folder
    HeldByAnotherCopy, // another copy is running with the folder
    Unavailable,       // the lock file cannot be made (the folder cannot be written)
  };

  // The lock file: the game's package identifier + ".lock" in the folder.
  static std::filesystem::path PathIn(const std::filesystem::path& folder, const std::string& packageIdentifier);

  // Makes the folder when needed and tries to take the lock, without waiting.
  DataFolderLock(const std::filesystem::path& folder, const std::string& packageIdentifier);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is Unavailable.
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string error_;
};

}  // namespace Orvane
