#pragma once
#include <sys/types.h>

#include <atomic>

namespace Orvane {

// The file calls the save code makes, behind one seam so that tests can make single calls fail the
// way a real machine does (a full disk, a folder it may not write, a read that never ends), which
// a test running as root cannot arrange through permissions. The calls behave as the POSIX
// functions of the same names.
class FileSystemCalls {
 public:
  virtual ~FileSystemCalls() = default;

  virtual int Open(const char* path, int flags, mode_t mode);
  virtual ssize_t Read(int fd, void* buffer, size_t size);
  virtual ssize_t Write(int fd, const void* buffer, size_t size);
  virtual int Fsync(int fd);
  // renameat2 in the current folder; flags 0 or RENAME_NOREPLACE.
  virtual int Rename(const char* from, const char* to, unsigned flags);

  // The calls in use: the real ones unless a test has installed others.
  static FileSystemCalls& Current();
  // Installs calls (nullptr: the real ones again). They must outlive every save and read they serve.
  static void Install(FileSystemCalls* calls);

 private:
  static std::atomic<FileSystemCalls*> installed_;
};

}  // namespace Orvane
