/*
 * Reads the ad unit ids out of a JSON object field by field.
 */
#include "services/remote/StructAdsConfig.h"

#include "core/data/RecordJson.h"
#include "engine/core/Log.h"

namespace Orvane {

std::optional<StructAdsConfig> StructAdsConfig::Parse(const std::string& json) {
  const Json parsed = Json::parse(json, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  StructAdsConfig config;
  // A bad field is reported and keeps its empty default, which ReplaceInterIds takes as "no new
  // id".
  RecordJson::ReadEachField(parsed, config, [](const char* key, const std::string& reason) {
    engine::Log::Warning(std::string("[Firebase Remote] Skipped the ads config field ") + key + ": " + reason);
  });
  return config;
}

}  // namespace Orvane
