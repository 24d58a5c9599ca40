/*
 * Stands in for an attribution service: StartSDK works out the conversion answer on the caller's
 * thread and queues it, and Deliver hands it to the listener. Revenue and events go straight to
 * EventLogFile. One mutex guards the source, the debug flag and the listener, and is held just to
 * read or set them, so file reads and listener calls run without it.
 */
#include "platform/attribution/AttributionClient.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/analytics/EventLogFile.h"

namespace platform {

const char* MediationNetworkName(MediationNetwork network) {
  switch (network) {
    case MediationNetwork::GoogleAdMob:
      return "GoogleAdMob";
  }
  return "GoogleAdMob";
}

AttributionClient& AttributionClient::Shared() {
  static AttributionClient client;
  return client;
}

void AttributionClient::SetConversionSource(std::string source) {
  std::lock_guard lock(mutex_);
  source_ = std::move(source);
}

void AttributionClient::SetIsDebug(bool debug) {
  std::lock_guard lock(mutex_);
  debug_ = debug;
}

void AttributionClient::InitSDK(const std::string& /*devKey*/, const std::string& /*appId*/,
                                IConversionListener* listener) {
  std::lock_guard lock(mutex_);
  // Replaces any earlier listener. The pointer is not owned, so the listener has to call
  // RemoveListener before it goes away.
  listener_ = listener;
}

void AttributionClient::RemoveListener(IConversionListener* listener) {
  std::lock_guard lock(mutex_);
  // Takes off the caller alone: if B has registered since A, a late call from A leaves B in place.
  if (listener_ == listener) listener_ = nullptr;
}

void AttributionClient::StartSDK(engine::MainThreadDispatcher& dispatcher) {
  std::string answer;
  // The source is settled here, while the listener is looked up at delivery, so one registered
  // after this call can still get the answer.
  const bool success = ConversionAnswer(answer);
  dispatcher.Enqueue([this, success, answer] { Deliver(success, answer); });
}

bool AttributionClient::ConversionAnswer(std::string& answer) const {
  std::string source;
  {
    std::lock_guard lock(mutex_);
    source = source_;
  }
  if (source == "organic" || source == "non-organic") {
    answer = nlohmann::json{{"af_status", source == "organic" ? "Organic" : "Non-organic"}}.dump();
    return true;
  }
  if (source == "fail") {
    answer = "Conversion data are not available";
    return false;
  }
  // Any other source is taken as a path. The text is not checked as JSON, and an empty file still
  // counts as success with an empty answer.
  std::ifstream file(source, std::ios::binary);
  if (!file) {
    answer = "Cannot read the conversion data file " + source;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  answer = text.str();
  return true;
}

// On the main thread, to whichever listener is registered by then.
void AttributionClient::Deliver(bool success, const std::string& answer) {
  IConversionListener* listener = nullptr;
  {
    std::lock_guard lock(mutex_);
    // Copied so that the call below runs without the lock; a listener may then call RemoveListener
    // from inside it.
    listener = listener_;
  }
  if (!listener) return;
  if (success) {
    listener->onConversionDataSuccess(answer);
  } else {
    listener->onConversionDataFail(answer);
  }
}

void AttributionClient::LogAdRevenue(const AdRevenueData& revenue,
                                     const std::map<std::string, std::string>& additionalParameters) {
  // The nested pairs become one "ad_revenue" object, with the additional parameters as an object
  // of their own in key order.
  EventLogFile::Shared().Append({{"sink", "attribution"},
                                 {"ad_revenue",
                                  {{"network", revenue.monetizationNetwork},
                                   {"mediation", MediationNetworkName(revenue.mediationNetwork)},
                                   {"currency", revenue.currencyIso4217Code},
                                   {"revenue", revenue.eventRevenue},
                                   {"params", additionalParameters}}}});
}

void AttributionClient::SendEvent(const std::string& name, const std::map<std::string, std::string>& values) {
  // AnalyticsClient also writes an "event" key, so "sink" is what tells the two kinds of line
  // apart.
  EventLogFile::Shared().Append({{"sink", "attribution"}, {"event", name}, {"values", values}});
}

void AttributionClient::AFLog(const std::string& method, const std::string& text) const {
  bool debug = false;
  {
    std::lock_guard lock(mutex_);
    debug = debug_;
  }
  if (debug) engine::Log::Info(kLogPrefix + method + ": " + text);
}

}  // namespace platform
