#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <utility>

#include "core/data/FileDataHelper.h"
#include "core/data/FileSystemCalls.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"

namespace datatest {

// Steps frames until the condition holds; work on the save threads runs in wall-clock time, so the
// limit is wall-clock too.
inline bool StepUntil(engine::Engine& eng, const std::function<bool()>& condition, double wallSeconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    eng.Step(1.0f / 60.0f);
    std::this_thread::yield();
  }
  return true;
}

template <class T>
bool Ready(const std::shared_future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

inline std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-data-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The game's own catalogues, read once for all tests.
inline std::shared_ptr<const Orvane::GameCatalogue> GameCatalogueForTests() {
  static auto catalogue = std::make_shared<const Orvane::GameCatalogue>(
      Orvane::GameCatalogue::Load(Orvane::GameCatalogue::DefaultFolder()));
  return catalogue;
}

// File calls that fail the way a machine can, which a test running as root cannot arrange through
// permissions. Installed for the whole test program (a reader thread may still be inside a call
// after its test), with no fault until a test asks for one.
class FaultyFiles : public Orvane::FileSystemCalls {
 public:
  static FaultyFiles& Get() {
    static FaultyFiles* const files = [] {
      auto* made = new FaultyFiles;
      Install(made);
      return made;
    }();
    return *files;
  }

  // Opens of paths whose name holds fragment fail with error.
  void FailOpen(const std::string& fragment, int error) { Set(openFragment_, fragment, openError_, error); }
  void FailReads(int error) { Set(readError_, error); }
  void FailWrites(int error) { Set(writeError_, error); }
  void FailRenames(int error) { Set(renameError_, error); }
  // Reads wait until ReleaseReads.
  void HoldReads() { Set(holdReads_, true); }
  void ReleaseReads() {
    Set(holdReads_, false);
    released_.notify_all();
  }
  // Runs once, just before the next open of a path whose name holds fragment.
  void BeforeOpen(const std::string& fragment, std::function<void(const char*)> action) {
    std::lock_guard lock(mutex_);
    beforeOpenFragment_ = fragment;
    beforeOpen_ = std::move(action);
  }
  void Clear() {
    ReleaseReads();
    std::lock_guard lock(mutex_);
    openFragment_.clear();
    openError_ = readError_ = writeError_ = renameError_ = 0;
    beforeOpen_ = nullptr;
  }

  int Open(const char* path, int flags, mode_t mode) override {
    std::function<void(const char*)> action;
    {
      std::lock_guard lock(mutex_);
      if (openError_ && std::string(path).find(openFragment_) != std::string::npos) return Fault(openError_);
      if (beforeOpen_ && std::string(path).find(beforeOpenFragment_) != std::string::npos)
        action = std::exchange(beforeOpen_, nullptr);
    }
    if (action) action(path);
    return FileSystemCalls::Open(path, flags, mode);
  }
  ssize_t Read(int fd, void* buffer, size_t size) override {
    std::unique_lock lock(mutex_);
    released_.wait(lock, [this] { return !holdReads_; });
    if (readError_) return Fault(readError_);
    lock.unlock();
    return FileSystemCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* buffer, size_t size) override {
    if (int error = Value(writeError_)) return Fault(error);
    return FileSystemCalls::Write(fd, buffer, size);
  }
  int Rename(const char* from, const char* to, unsigned flags) override {
    if (int error = Value(renameError_)) return Fault(error);
    return FileSystemCalls::Rename(from, to, flags);
  }

 private:
  static int Fault(int error) {
    errno = error;
    return -1;
  }
  template <class T>
  void Set(T& field, T value) {
    std::lock_guard lock(mutex_);
    field = value;
  }
  void Set(std::string& fragment, const std::string& text, int& field, int value) {
    std::lock_guard lock(mutex_);
    fragment = text;
    field = value;
  }
  int Value(const int& field) {
    std::lock_guard lock(mutex_);
    return field;
  }

  std::mutex mutex_;
  std::condition_variable released_;
  std::string openFragment_, beforeOpenFragment_;
  int openError_ = 0, readError_ = 0, writeError_ = 0, renameError_ = 0;
  bool holdReads_ = false;
  std::function<void(const char*)> beforeOpen_;
};

// An engine and an empty data folder of its own; queued saves are finished before the engine goes,
// and faults asked of FaultyFiles end with the test.
class DataFolderFixture : public ::testing::Test {
 protected:
  DataFolderFixture() : folder(MakeTempFolder()) { engine::Device::Current().SetDataFolder(folder); }
  ~DataFolderFixture() override {
    faults.Clear();
    Orvane::FileDataHelper::FlushSaves();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path SavePath(const std::string& fileName = "game") const { return folder / (fileName + ".gd"); }

  FaultyFiles& faults = FaultyFiles::Get();
  engine::Engine eng;
  std::filesystem::path folder;
};

}  // namespace datatest
