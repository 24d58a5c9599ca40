/*
 * Takes a non-blocking flock on a file in the data folder and records the outcome; the open
 * descriptor carries the lock until the destructor closes it.
 */
#include "core/data/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Orvane {

std::filesystem::path DataFolderLock::PathIn(const std::filesystem::path& folder, const std::string& packageIdentifier) {
  return folder / (packageIdentifier + ".lock");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const std::string& packageIdentifier) {
  std::error_code made;
  // A failure here is not checked, because the open below then fails and reports the reason.
  std::filesystem::create_directories(folder, made);
  const std::filesystem::path path = PathIn(folder, packageIdentifier);
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd_ < 0) {
    error_ = path.string() + ": " + std::generic_category().message(errno);
    return;
  }
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // A signal interrupted the call, which says nothing about the lock, so it is tried again.
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      state_ = State::HeldByAnotherCopy;
    } else {
      error_ = path.string() + ": " + std::generic_category().message(errno);
    }
    return;
  }
  state_ = State::Held;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace Orvane
