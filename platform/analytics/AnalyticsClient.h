#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// An event parameter's value: a text or a number.
using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

enum class DependencyStatus { Available, UnavailableDisabled };

const char* DependencyStatusName(DependencyStatus status);

// The analytics service client. Events and user properties are appended to the analytics file
// (EventLogFile) as {"t", "event", "params": [[name, value], ...]} and {"t", "user_property", "value"}.
// Safe to use from any thread.
class AnalyticsClient {
 public:
  static AnalyticsClient& Shared();

  // Off (--analytics off): the dependency check answers that the service is disabled.
  void SetAvailable(bool available) { available_ = available; }

  // Answers through the dispatcher, so on the main thread.
  void CheckAndFixDependenciesAsync(engine::MainThreadDispatcher& dispatcher,
                                    std::function<void(DependencyStatus)> continuation);

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
  void SetUserProperty(const std::string& name, const std::string& value);

 private:
  std::atomic<bool> available_{true};
};

}  // namespace platform
