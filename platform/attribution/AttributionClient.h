#pragma once
#include <map>
#include <mutex>
#include <string>

namespace engine {
class MainThreadDispatcher;
}

namespace platform {

// Receives the attribution service's answers, each as the service's JSON text or error text.
class IConversionListener {
 public:
  virtual ~IConversionListener() = default;
  virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void onConversionDataFail(const std::string& error) = 0;
  virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class MediationNetwork { GoogleAdMob };

const char* MediationNetworkName(MediationNetwork network);

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::GoogleAdMob;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

// The attribution service client. Revenue reports and events are appended to the analytics file,
// marked "sink": "attribution". Once started it answers the conversion request through the
// dispatcher: by the conversion source, "organic" ({"af_status": "Organic"}), "non-organic", "fail",
// or the path of a file whose text is delivered as it stands. Safe to use from any thread.
class AttributionClient {
 public:
  static constexpr const char* kLogPrefix = "[Attribution] ";

  static AttributionClient& Shared();

  void SetConversionSource(std::string source);
  void SetIsDebug(bool debug);
  // listener may be null (no conversion answers are delivered).
  void InitSDK(const std::string& devKey, const std::string& appId, IConversionListener* listener);
  // A listener that goes away takes itself off.
  void RemoveListener(IConversionListener* listener);
  void StartSDK(engine::MainThreadDispatcher& dispatcher);

  void LogAdRevenue(const AdRevenueData& revenue, const std::map<std::string, std::string>& additionalParameters);
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  // The service's own log line, written in debug mode.
  void AFLog(const std::string& method, const std::string& text) const;

 private:
  // The conversion answer of the source: true with the data, false with the error.
  bool ConversionAnswer(std::string& answer) const;
  void Deliver(bool success, const std::string& answer);

  mutable std::mutex mutex_;
  std::string source_ = "organic";
  bool debug_ = false;
  IConversionListener* listener_ = nullptr;
};

}  // namespace platform
