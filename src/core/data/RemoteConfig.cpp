/*
 * Merges a JSON text into the settings record, turning parse and read errors into log warnings.
 */
#include "core/data/RemoteConfig.h"

#include "core/data/RecordJson.h"
#include "engine/core/Log.h"

namespace Orvane {

void RemoteConfig::ApplyJsonToObject(const std::string& json) {
  if (json.empty()) {
    engine::Log::Warning("JSON is empty!");
    return;
  }
  try {
    const Json parsed = Json::parse(json);
    // Starts from the current values so that unnamed fields survive; an exception before the final
    // move leaves this record untouched.
    RemoteConfig updated = *this;
    RecordJson::ReadEachField(parsed, updated, [](const char* key, const std::string& reason) {
      engine::Log::Warning(std::string("Skipped the JSON field ") + key + ": " + reason);
    });
    *this = std::move(updated);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("Failed to apply JSON: ") + error.what());
  }
}

}  // namespace Orvane
