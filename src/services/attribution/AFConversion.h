#pragma once
#include <string>

#include "engine/core/Component.h"
#include "platform/attribution/AttributionClient.h"

namespace Orvane {

// Starts the attribution service when the main scene starts and passes its conversion data to the
// data manager, which reports the install as organic or acquired.
class AFConversion : public engine::ComponentOf<AFConversion>, public platform::IConversionListener {
 public:
  std::string devKey;
  std::string appID;
  std::string UWPAppID;
  std::string macOSAppID;
  bool isDebug = false;
  // Listen to the conversion data.
  bool getConversionData = true;

  void Start() override;
  void OnDestroy() override;

  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace Orvane
