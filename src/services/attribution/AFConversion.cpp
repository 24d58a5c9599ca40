/*
 * Connects the attribution client to the game: Start sets up and starts the client, which then
 * calls back into this component as its listener. Every callback is logged through the client, and
 * only successful conversion data go further, to the data manager.
 */
#include "services/attribution/AFConversion.h"

#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

platform::AttributionClient& Client() { return platform::AttributionClient::Shared(); }

}  // namespace

void AFConversion::Start() {
  Client().SetIsDebug(isDebug);
  // A null listener switches the conversion callbacks off when getConversionData is false.
  Client().InitSDK(devKey, appID, getConversionData ? this : nullptr);
  Client().StartSDK(engine::Engine::Current().dispatcher());
}

// The client is shared and can outlive this component, so its pointer must be withdrawn here.
void AFConversion::OnDestroy() { Client().RemoveListener(this); }

void AFConversion::onConversionDataSuccess(const std::string& conversionData) {
  Client().AFLog("didReceiveConversionData", conversionData);
  // With exceptions turned off, malformed text gives a discarded value, which fails the same
  // is_object test as an array or a number.
  const nlohmann::json data = nlohmann::json::parse(conversionData, nullptr, false);
  if (!data.is_object()) {
    engine::Log::Warning("[AFConversion] The conversion data are not a JSON object: " + conversionData);
    return;
  }
  if (DataManager* manager = DataManager::Instance()) manager->UserConversion(data);
}

void AFConversion::onConversionDataFail(const std::string& error) {
  Client().AFLog("didReceiveConversionDataWithError", error);
}

void AFConversion::onAppOpenAttribution(const std::string& attributionData) {
  Client().AFLog("onAppOpenAttribution", attributionData);
}

void AFConversion::onAppOpenAttributionFailure(const std::string& error) {
  Client().AFLog("onAppOpenAttributionFailure", error);
}

}  // namespace Orvane
