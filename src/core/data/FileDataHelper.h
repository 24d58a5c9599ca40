#pragma once
#include <filesystem>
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

  // The most text a save may unpack to.
  static constexpr size_t kMaxTextBytes = 64u << 20;

  // Starts reading the record; poll the task's Done() on the main thread. With no file the task is
  // done at once with no record. A damaged file is moved aside (DurableFile::MoveAside) and gives
  // no record; one that cannot be read is left where it is and gives Unreadable.
  template <JsonRecord T>
  static std::shared_ptr<LoadTask<T>> LoadAsync(const std::string& fileName) {
    std::shared_ptr<ReadMailbox> mailbox = StartRead(fileName);
    if (!mailbox) {
      auto task = std::make_shared<LoadTask<T>>();
      task->outcome = LoadOutcome::NoFile;
      return task;
    }
    return std::make_shared<LoadTask<T>>(std::move(mailbox), [fileName](LoadTask<T>& task, ReadResult result) {
      if (result.error.empty()) result.error = Parse(result.text, fileName, task.record);
      task.outcome = result.error.empty() ? LoadOutcome::Loaded : Refuse(fileName, result);
    });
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
  // Reads and decompresses on a thread of its own that nobody waits for; null when there is no file.
  static std::shared_ptr<ReadMailbox> StartRead(const std::string& fileName);
  // Moves a damaged file aside, or leaves one that cannot be read; says which in the log.
  static LoadOutcome Refuse(const std::string& fileName, const ReadResult& result);

  template <JsonRecord T>
  static std::string Parse(const std::string& text, const std::string& fileName, std::optional<T>& record) {
    try {
      if (text.empty()) return "JSON empty or invalid";
      Json json = Json::parse(text);
      if (LogDebug) LogLoaded(fileName);
      T parsed;
      RecordJson::Read(json, parsed);
      // Another program's object: not a save, even though every key of it would be ignored.
      if (!json.empty() && !RecordJson::HoldsAnyKey(json, parsed)) return "the JSON holds none of the save's keys";
      record = std::move(parsed);
      return {};
    } catch (const std::exception& error) {
      return error.what();
    }
  }
  static void LogLoaded(const std::string& fileName);
};

}  // namespace Orvane
