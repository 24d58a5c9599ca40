/*
 * Turns events and user properties into JSON records and passes them to EventLogFile, whose lock
 * orders calls from several threads. The availability flag affects the dependency check alone:
 * events are recorded whatever it says.
 */
#include "platform/analytics/AnalyticsClient.h"

#include "engine/core/MainThreadDispatcher.h"
#include "platform/analytics/EventLogFile.h"

namespace platform {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::UnavailableDisabled:
      return "UnavailableDisabled";
  }
  return "UnavailableDisabled";
}

AnalyticsClient& AnalyticsClient::Shared() {
  static AnalyticsClient client;
  return client;
}

void AnalyticsClient::CheckAndFixDependenciesAsync(engine::MainThreadDispatcher& dispatcher,
                                                   std::function<void(DependencyStatus)> continuation) {
  // Read at the time of the call, so a later SetAvailable does not change an answer already
  // queued. The continuation is called unchecked and must not be empty.
  DependencyStatus status = available_ ? DependencyStatus::Available : DependencyStatus::UnavailableDisabled;
  dispatcher.Enqueue([continuation = std::move(continuation), status] { continuation(status); });
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::array();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit(
        [&](const auto& value) {
          // Pairs in an array keep the parameters' order and any repeated names, which an object
          // would not. Numbers stay numbers: level 3 becomes ["level",3].
          params.push_back(nlohmann::ordered_json::array({parameter.name, value}));
        },
        parameter.value);
  }
  EventLogFile::Shared().Append({{"event", name}, {"params", std::move(params)}});
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
  EventLogFile::Shared().Append({{"user_property", name}, {"value", value}});
}

}  // namespace platform
