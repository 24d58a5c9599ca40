#include "core/data/DurableFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Orvane {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

// Closes the descriptor when it goes out of scope, unless it was closed (and checked) already.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

void WriteFileToDisk(const std::filesystem::path& path, std::string_view bytes) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) ThrowErrno("open", path);
  WriteAll(fd.get(), bytes, path);
  if (::fsync(fd.get()) != 0) ThrowErrno("fsync", path);
  if (fd.Close() != 0) ThrowErrno("close", path);
}

void FlushFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) ThrowErrno("open folder", folder);
  // Some file systems cannot flush a folder; the rename itself has happened.
  if (::fsync(fd.get()) != 0 && errno != EINVAL) ThrowErrno("fsync folder", folder);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::filesystem::path DurableFile::TempPath(const std::filesystem::path& path) { return path.string() + ".tmp"; }

std::filesystem::path DurableFile::AsidePath(const std::filesystem::path& path) {
  return path.string() + ".corrupt";
}

void DurableFile::Replace(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temp = TempPath(path);
  std::error_code folderError;
  std::filesystem::create_directories(FolderOf(path), folderError);  // a first run has no data folder yet
  try {
    WriteFileToDisk(temp, bytes);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("rename", temp);
  } catch (...) {
    ::unlink(temp.c_str());  // frees the space a partial write took
    throw;
  }
  FlushFolder(FolderOf(path));
}

std::string DurableFile::ReadAll(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) ThrowErrno("open", path);
  std::string bytes;
  char buffer[64 * 1024];
  while (true) {
    ssize_t count = ::read(fd.get(), buffer, sizeof(buffer));
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("read", path);
    }
    if (count == 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& path) {
  const std::filesystem::path aside = AsidePath(path);
  if (::rename(path.c_str(), aside.c_str()) != 0) ThrowErrno("rename", path);
  FlushFolder(FolderOf(path));
  return aside;
}

bool DurableFile::IsDiskFull(const std::error_code& code) {
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
  return code.value() == ENOSPC || code.value() == EDQUOT;
}

}  // namespace Orvane
