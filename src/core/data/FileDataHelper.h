#pragma once
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "core/data/LoadTask.h"
#include "core/data/RecordJson.h"
#include "core/data/SaveQueue.h"

namespace Orvane {

// Saves a record as one GZip-compressed compact JSON file in the data folder and reads it back.
// Writes go through the save queue; reads decompress on a worker thread and parse on the main one.
class FileDataHelper {
 public:
  using ErrorCallback = SaveQueue::ErrorCallback;

  // The data folder joined with fileName + ".gd".
  static std::filesystem::path GetPath(const std::string& fileName);

  // Queues a write of the record; the record is not copied: the text is made from it when the
  // write starts, so it must outlive the queue's work (see SaveQueue::Flush).
  template <JsonRecord T>
  static std::shared_future<void> SaveAsync(const std::string& fileName, const T& record,
                                            ErrorCallback onError = {}) {
    return SaveQueue::Shared().Enqueue(GetPath(fileName), fileName, [&record] { return ToSaveText(record); },
                                       std::move(onError), LogDebug);
  }

  // Starts reading the record. With no file the task is done at once with no record; a file that
  // cannot be read is moved aside (one ".corrupt" copy beside it) and gives no record.
  template <JsonRecord T>
  static std::shared_ptr<LoadTask<T>> LoadAsync(const std::string& fileName) {
    auto task = std::make_shared<LoadTask<T>>();
    task->reader = StartRead(fileName, [task, fileName](std::string text, std::string error) {
      if (error.empty()) error = Parse(text, fileName, task->record);
      task->outcome = error.empty() ? LoadOutcome::Loaded : MoveDamagedAside(fileName, error);
    });
    if (!task->reader.valid()) task->outcome = LoadOutcome::NoFile;
    return task;
  }

  static void Delete(const std::string& fileName);
  // Runs every queued write to its end now (before quitting, or before the engine goes).
  static void FlushSaves() { SaveQueue::Shared().Flush(); }

  // The compact JSON text of a record (invalid UTF-8 in its texts is replaced, never thrown on).
  template <JsonRecord T>
  static std::string ToSaveText(const T& record) {
    return RecordJson::WriteText(record);
  }

  // The debug lines are written only while this is on.
  static inline bool LogDebug = false;

 private:
  using ReadDone = std::function<void(std::string text, std::string error)>;
  // Reads and decompresses on a worker; done runs on the main thread. No future when there is no file.
  static std::shared_future<void> StartRead(const std::string& fileName, ReadDone done);
  static LoadOutcome MoveDamagedAside(const std::string& fileName, const std::string& error);

  template <JsonRecord T>
  static std::string Parse(const std::string& text, const std::string& fileName, std::optional<T>& record) {
    try {
      if (text.empty()) return "JSON empty or invalid";
      Json json = Json::parse(text);
      if (LogDebug) LogLoaded(fileName);
      T parsed;
      RecordJson::Read(json, parsed);
      record = std::move(parsed);
      return {};
    } catch (const std::exception& error) {
      return error.what();
    }
  }
  static void LogLoaded(const std::string& fileName);
};

}  // namespace Orvane
