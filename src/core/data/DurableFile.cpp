/*
 * Replaces, reads and sets aside whole files through POSIX calls. A write fills a fresh temporary
 * file beside its target, flushes and closes it, and only then takes over the target's name, so
 * the order of steps in Replace must stay as it is. Temporary files and copies set aside are found
 * again by name alone, which ties the functions that build names to those that list them. Failed
 * system calls are reported through errno, which has to be read before another call changes it.
 */
#include "core/data/DurableFile.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "core/data/FileSystemCalls.h"

namespace Orvane {
namespace {

constexpr const char* kTempMark = ".tmp";
constexpr const char* kAsideMark = ".corrupt";
// Bounds the search for a free name in both CreateTemp and MoveAside. For the latter it also keeps
// attempt numbers at 999 or below, which fits the three digits AsideName pads to.
constexpr int kNameAttempts = 1000;

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

[[noreturn]] void ThrowRead(FileReadError::Kind kind, const std::filesystem::path& path, const std::string& why) {
  throw FileReadError(kind, path.filename().string() + ": " + why);
}

[[noreturn]] void ThrowUnreadableErrno(const std::filesystem::path& path) {
  ThrowRead(FileReadError::Kind::Unreadable, path, std::generic_category().message(errno));
}

// Closes the descriptor when it goes out of scope, unless it was closed (and checked) already.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  // A copy would close the same descriptor twice. CreateTemp can still return one by value,
  // because the returned temporary is built directly in the caller's variable.
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  // The member becomes -1 before the result is known, so the destructor does not close the number
  // again even when close fails; by then another thread may have been given that number.
  int Close() { return ::close(std::exchange(fd_, -1)); }

 private:
  int fd_;
};

// A write may take fewer bytes than offered: if 60 of 100 are taken, the view shrinks to the last
// 40 and the loop offers those. EINTR means nothing was written, so the same bytes are offered
// again.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
  while (!bytes.empty()) {
    ssize_t written = FileSystemCalls::Current().Write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      ThrowErrno("write", path);
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

// A new file of a name no other writer uses, made without following a link planted under that name.
FileDescriptor CreateTemp(const std::filesystem::path& path, std::filesystem::path& temp) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temp = path.string() + kTempMark + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    // O_EXCL fails with EEXIST when the name is taken, for instance by a leftover of a crashed run
    // that had the same process id; the loop then moves on to the next counter value.
    int fd = FileSystemCalls::Current().Open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) return FileDescriptor(fd);
    if (errno != EEXIST) ThrowErrno("open", temp);
  }
  ThrowErrno("open", temp);
}

// A rename changes the folder, not the file, so it is sure to survive a power loss only once the
// folder itself is flushed.
void FlushFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) ThrowErrno("open folder", folder);
  // Some file systems cannot flush a folder; the rename itself has happened.
  if (::fsync(fd.get()) != 0 && errno != EINVAL) ThrowErrno("fsync folder", folder);
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// The entries beside path whose names are path's name followed by mark, in name order.
std::vector<std::filesystem::path> Siblings(const std::filesystem::path& path, const char* mark) {
  const std::string prefix = path.filename().string() + mark;
  std::vector<std::filesystem::path> found;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(FolderOf(path), error)) {
    if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
  }
  // Folder iteration has no fixed order. For copies set aside, name order is age order, which
  // MoveAside relies on when it deletes from the front.
  std::ranges::sort(found);
  return found;
}

std::string KindName(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The move's UTC time, e.g. 20260101T120000Z; names made from it sort by time.
std::string MoveStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

std::string AsideBase(const std::filesystem::path& path, const std::string& stamp) {
  return path.string() + kAsideMark + "-" + stamp;
}

// Attempt 0 gives the bare base, 2 gives "-002" and 10 gives "-010". The zero padding makes text
// order equal number order, and the bare base sorts before them all.
std::filesystem::path AsideName(const std::string& base, int attempt) {
  if (attempt == 0) return base;
  char suffix[16];
  std::snprintf(suffix, sizeof(suffix), "-%03d", attempt);
  return base + suffix;
}

// The first attempt number after the copies already made in the same second, so that a newer copy
// never sorts before an older one.
int FirstFreeAttempt(const std::vector<std::filesystem::path>& copies, const std::string& base) {
  int next = 0;
  for (const std::filesystem::path& copy : copies) {
    const std::string name = copy.string();
    if (!name.starts_with(base)) continue;
    const int attempt = name.size() == base.size() ? 0 : std::atoi(name.c_str() + base.size() + 1);
    next = std::max(next, attempt + 1);
  }
  return next;
}

// Renames from to to unless something is at to already; false when something is.
bool RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  FileSystemCalls& calls = FileSystemCalls::Current();
  if (calls.Rename(from.c_str(), to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL && errno != ENOSYS) ThrowErrno("rename", from);
  // A file system without the no-replace rename: the data folder is the game's alone (it is locked).
  if (DurableFile::Exists(to)) return false;
  if (calls.Rename(from.c_str(), to.c_str(), 0) != 0) ThrowErrno("rename", from);
  return true;
}

}  // namespace

void DurableFile::Replace(const std::filesystem::path& path, std::string_view bytes) {
  // Not checked here: if the folder could not be made, opening the temporary file in it fails and
  // throws.
  std::error_code folderError;
  std::filesystem::create_directories(FolderOf(path), folderError);  // a first run has no data folder yet
  std::filesystem::path temp;
  FileDescriptor fd = CreateTemp(path, temp);
  try {
    WriteAll(fd.get(), bytes, temp);
    // The data must be on disk before the rename, or a crash could leave the final name on an
    // empty or partial file. Close is checked too, since some file systems report a failed write
    // only there.
    if (FileSystemCalls::Current().Fsync(fd.get()) != 0) ThrowErrno("fsync", temp);
    if (fd.Close() != 0) ThrowErrno("close", temp);
    if (FileSystemCalls::Current().Rename(temp.c_str(), path.c_str(), 0) != 0) ThrowErrno("rename", temp);
  } catch (...) {
    ::unlink(temp.c_str());  // frees the space a partial write took
    // The exception already carries the errno of the failed step, so the unlink cannot alter it. A
    // descriptor still open is closed as the stack unwinds.
    throw;
  }
  FlushFolder(FolderOf(path));
}

bool DurableFile::Exists(const std::filesystem::path& path) {
  struct stat info {};
  // An error other than "not there", such as a folder that may not be searched, counts as present.
  // StartRead therefore goes on to a read that fails, and does not take the save for missing.
  if (::lstat(path.c_str(), &info) != 0) return errno != ENOENT && errno != ENOTDIR;
  return !S_ISLNK(info.st_mode) || ::stat(path.c_str(), &info) == 0 || errno != ENOENT;
}

std::string DurableFile::ReadAll(const std::filesystem::path& path, size_t maxBytes) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) ThrowUnreadableErrno(path);
  const bool link = S_ISLNK(info.st_mode);
  if (link && ::stat(path.c_str(), &info) != 0) ThrowUnreadableErrno(path);
  // The type is checked before opening, because opening a device can itself have effects, and
  // again on the descriptor, because the path may have come to name something else in between.
  if (!S_ISREG(info.st_mode)) {
    if (link) ThrowRead(FileReadError::Kind::Damaged, path, "a link to " + KindName(info.st_mode) + ", not to a file");
    ThrowRead(FileReadError::Kind::Unreadable, path, KindName(info.st_mode) + " is where the file should be");
  }
  FileDescriptor fd(FileSystemCalls::Current().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
  if (fd.get() < 0) ThrowUnreadableErrno(path);
  if (::fstat(fd.get(), &info) != 0) ThrowUnreadableErrno(path);
  if (!S_ISREG(info.st_mode)) ThrowRead(FileReadError::Kind::Unreadable, path, "it changed while it was opened");
  const auto tooLarge = [&] {
    ThrowRead(FileReadError::Kind::Damaged, path, "larger than " + std::to_string(maxBytes) + " bytes");
  };
  if (static_cast<uint64_t>(info.st_size) > maxBytes) tooLarge();

  std::string bytes;
  char buffer[64 * 1024];
  while (true) {
    ssize_t count = FileSystemCalls::Current().Read(fd.get(), buffer, sizeof(buffer));
    if (count < 0) {
      if (errno == EINTR) continue;
      ThrowUnreadableErrno(path);
    }
    if (count == 0) break;
    // The size check above turns away a large file early; this one counts the bytes really read,
    // as the file may grow meanwhile. Exactly maxBytes is accepted, one byte more is not.
    if (bytes.size() + static_cast<size_t>(count) > maxBytes) tooLarge();
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& path) {
  const std::string base = AsideBase(path, MoveStamp());
  std::filesystem::path aside;
  bool moved = false;
  for (int attempt = FirstFreeAttempt(AsideCopies(path), base); attempt < kNameAttempts && !moved; ++attempt) {
    aside = AsideName(base, attempt);
    moved = RenameWithoutReplacing(path, aside);
  }
  if (!moved) throw std::system_error(EEXIST, std::generic_category(), "rename " + path.string());
  FlushFolder(FolderOf(path));

  std::vector<std::filesystem::path> copies = AsideCopies(path);
  std::error_code ignored;
  // With 7 copies, indexes 0 and 1 go and the newest 5 stay. Adding on the left avoids subtracting
  // from an unsigned size, which would wrap with fewer than 5. A copy that cannot be removed is
  // tried again at the next move.
  for (size_t i = 0; i + kKeptAsideCopies < copies.size(); ++i) std::filesystem::remove(copies[i], ignored);
  return aside;
}

std::vector<std::filesystem::path> DurableFile::AsideCopies(const std::filesystem::path& path) {
  return Siblings(path, kAsideMark);
}

std::vector<std::filesystem::path> DurableFile::TempFiles(const std::filesystem::path& path) {
  return Siblings(path, kTempMark);
}

// Must not run during a Replace of the same path, in this process or another: the names match
// whichever process made them, and a writer that loses its file fails at the rename.
void DurableFile::RemoveStaleTemps(const std::filesystem::path& path) {
  std::error_code ignored;
  for (const std::filesystem::path& temp : TempFiles(path)) std::filesystem::remove(temp, ignored);
}

bool DurableFile::IsDiskFull(const std::error_code& code) {
  // The values below are errno numbers, which have that meaning only in these two categories:
  // ThrowErrno uses the generic one, std::filesystem the system one.
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
  return code.value() == ENOSPC || code.value() == EDQUOT;
}

bool DurableFile::IsNotWritable(const std::error_code& code) {
  if (code.category() != std::generic_category() && code.category() != std::system_category()) return false;
  return code.value() == EACCES || code.value() == EPERM || code.value() == EROFS;
}

}  // namespace Orvane
