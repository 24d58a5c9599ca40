/*
 * Builds each record as one line of JSON, then under the lock gives it to the writer if one is
 * set, or else appends it to the file, which is opened anew for each line. The rollover is settled
 * before the file is opened.
 */
#include "platform/analytics/EventLogFile.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"

namespace platform {

namespace fs = std::filesystem;

EventLogFile& EventLogFile::Shared() {
  static EventLogFile file;
  return file;
}

void EventLogFile::Append(const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line = {{"t", IsoTime(engine::UtcClock::Current().NowTicks())}};
  // The stamp goes in first and so leads the line; a field that is itself named "t" would replace
  // it.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // No indent keeps the record on one line, and invalid UTF-8 is replaced where the default would
  // throw.
  std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  std::lock_guard lock(mutex_);
  if (writer_) {
    // Runs under the lock, so a writer must not call Append or SetWriter itself: it would
    // deadlock.
    writer_(text);
    return;
  }
  WriteToFile(text);
}

void EventLogFile::SetWriter(Writer writer) {
  std::lock_guard lock(mutex_);
  writer_ = std::move(writer);
}

void EventLogFile::WriteToFile(const std::string& line) {
  const fs::path folder = engine::Device::Current().DataFolder();
  const fs::path path = folder / kFileName;
  std::error_code error;
  fs::create_directories(folder, error);
  uintmax_t size = fs::file_size(path, error);
  // A missing file sets error and needs no rollover; an empty one is kept even for an oversized
  // line. With 1048500 bytes present, a line of 76 still fits and one of 77 rolls the file over.
  if (!error && size > 0 && size + line.size() > kRolloverBytes) {
    fs::rename(path, folder / kRolledFileName, error);
    if (error) return ReportWriteError(path, "cannot roll it over: " + error.message());
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  out << line;
  // Flushed so that a failed write shows in the stream's state before it is tested.
  out.flush();
  if (!out) return ReportWriteError(path, "the write failed");
  errorReported_ = false;
}

void EventLogFile::ReportWriteError(const fs::path& path, const std::string& reason) {
  if (errorReported_) return;
  errorReported_ = true;
  engine::Log::Error("[Analytics] Cannot write " + path.string() + ": " + reason + "; events are not recorded");
}

std::string EventLogFile::IsoTime(int64_t ticks) {
  using namespace std::chrono;
  const int64_t sinceEpoch = ticks - engine::kUnixEpochTicks;
  const int64_t millis = sinceEpoch / (engine::kTicksPerSecond / 1000);
  const sys_time<milliseconds> time{milliseconds(millis)};
  // Rounding down keeps times before 1970 right: -1 ms falls on 1969-12-31 at 23:59:59.999.
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{floor<milliseconds>(time - day)};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
  return text;
}

}  // namespace platform
