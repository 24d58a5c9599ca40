#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// The analytics file of the data folder, "analytics.jsonl": one JSON object a line, each stamped
// with its UTC time as "t". A line that would take the file past 1 MiB first moves it to
// "analytics.1.jsonl" (replacing the older one). A write error is logged once (until a write works
// again) and the game goes on.
// Safe to use from any thread.
class EventLogFile {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr const char* kRolledFileName = "analytics.1.jsonl";
  static constexpr uintmax_t kRolloverBytes = 1024 * 1024;

  static EventLogFile& Shared();

  // Appends {"t": now, ...fields}.
  void Append(const nlohmann::ordered_json& fields);

  // Lines go to writer instead of the file while it is set; a writer may throw.
  using Writer = std::function<void(const std::string& line)>;
  void SetWriter(Writer writer);

  // "2024-05-01T12:30:05.250Z" for a UTC tick count.
  static std::string IsoTime(int64_t ticks);

 private:
  void WriteToFile(const std::string& line);
  void ReportWriteError(const std::filesystem::path& path, const std::string& reason);

  std::mutex mutex_;
  Writer writer_;
  bool errorReported_ = false;
};

}  // namespace platform
