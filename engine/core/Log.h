#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// The engine's log. Lines go to standard error with their level unless a capture is active.
// Safe to call from any thread.
class Log {
 public:
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  static void Write(LogLevel level, const std::string& message);

  using Sink = std::function<void(LogLevel, const std::string&)>;
  // Adds a sink beside standard error; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // Standard error output on or off (tests turn it off while capturing).
  static void SetEchoToStderr(bool echo);
};

struct LogLine {
  LogLevel level;
  std::string message;
};

// Collects every log line written while it lives; for tests.
class LogCapture {
 public:
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  bool Contains(const std::string& fragment) const;
  int Count(const std::string& fragment) const;
  int CountLevel(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
  int sinkId_ = 0;
  bool previousEcho_ = true;
};

}  // namespace engine
