/*
 * Passes each file call straight to the system function of the same name, and hands callers either
 * this plain object or the one a test has installed, through a single atomic pointer.
 */
#include "core/data/FileSystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace Orvane {

std::atomic<FileSystemCalls*> FileSystemCalls::installed_{nullptr};

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }

ssize_t FileSystemCalls::Read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t FileSystemCalls::Write(int fd, const void* buffer, size_t size) { return ::write(fd, buffer, size); }

int FileSystemCalls::Fsync(int fd) { return ::fsync(fd); }

// AT_FDCWD on both sides resolves relative paths against the current folder, as plain rename does.
int FileSystemCalls::Rename(const char* from, const char* to, unsigned flags) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, flags);
}

FileSystemCalls& FileSystemCalls::Current() {
  // Never destroyed: a reader thread may still be inside a call while the process exits.
  static FileSystemCalls* const real = new FileSystemCalls;
  // Loaded once into a local, so an Install on another thread cannot turn the pointer null between
  // the test and the dereference.
  FileSystemCalls* installed = installed_.load();
  return installed ? *installed : *real;
}

void FileSystemCalls::Install(FileSystemCalls* calls) { installed_.store(calls); }

}  // namespace Orvane
