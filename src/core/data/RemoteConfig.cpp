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
    RemoteConfig updated = *this;
    RecordJson::Read(Json::parse(json), updated);
    *this = std::move(updated);
  } catch (const std::exception& error) {
    engine::Log::Warning(std::string("Failed to apply JSON: ") + error.what());
  }
}

}  // namespace Orvane
