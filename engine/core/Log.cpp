/*
 * Sends each log line to standard error and to the registered sinks, all under one process-wide
 * mutex, so lines from different threads do not interleave. LogCapture is built on top: it
 * registers a sink that stores lines under its own mutex, which its queries take as well.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::map<int, Log::Sink> sinks;
  int nextId = 1;
  bool echo = true;
};

LogState& State() {
  // Built on first use, so logging works even from the constructors of other static objects.
  static LogState state;
  return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "INFO";
    case LogLevel::Warning: return "WARNING";
    case LogLevel::Error: return "ERROR";
  }
  return "INFO";
}

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, const std::string& message) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.echo) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
  }
  // Sinks run with the mutex held, and it is not recursive: a sink that logs, or adds or removes a
  // sink, would deadlock.
  for (auto& [id, sink] : state.sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  int id = state.nextId++;
  state.sinks[id] = std::move(sink);
  return id;
}

void Log::RemoveSink(int id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.sinks.erase(id);
}

void Log::SetEchoToStderr(bool echo) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.echo = echo;
}

LogCapture::LogCapture(bool echo) {
  {
    // This scope must end before AddSink, which locks the same mutex.
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    previousEcho_ = state.echo;
    state.echo = echo;
  }
  sinkId_ = Log::AddSink([this](LogLevel level, const std::string& message) {
    std::lock_guard lock(mutex_);
    lines_.push_back({level, message});
  });
}

LogCapture::~LogCapture() {
  // The sink goes first: RemoveSink waits for a Write in progress, so after it no thread can call
  // into this object.
  Log::RemoveSink(sinkId_);
  Log::SetEchoToStderr(previousEcho_);
}

std::vector<LogLine> LogCapture::Lines() const {
  // Returns a copy, so the caller can read it while other threads go on logging.
  std::lock_guard lock(mutex_);
  return lines_;
}

bool LogCapture::Contains(const std::string& fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& line : lines_) {
    if (line.message.find(fragment) != std::string::npos) ++count;
  }
  return count;
}

int LogCapture::CountLevel(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int count = 0;
  for (const auto& line : lines_) {
    if (line.level == level) ++count;
  }
  return count;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
