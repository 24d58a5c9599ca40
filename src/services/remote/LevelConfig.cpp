/*
 * Turns the remote game configuration into a map from level to offset, dropping bad entries one by
 * one instead of rejecting the whole table.
 */
#include "services/remote/LevelConfig.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Orvane {

namespace {

// The whole key must be a number: "12" gives 12, while "12a", " 5" and "" give nothing.
std::optional<int> LevelNumber(const std::string& key) {
  int level = 0;
  const char* end = key.data() + key.size();
  auto [ptr, error] = std::from_chars(key.data(), end, level);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return level;
}

}  // namespace

std::optional<std::map<int, float>> ParseLevelConfig(const std::string& gameConfig) {
  const nlohmann::json parsed = nlohmann::json::parse(gameConfig, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("level_config")) return std::nullopt;
  const nlohmann::json& entries = parsed.at("level_config");
  if (!entries.is_object()) return std::nullopt;
  std::map<int, float> offsets;
  for (const auto& [key, value] : entries.items()) {
    std::optional<int> level = LevelNumber(key);
    // NAN marks a value that is not a number, so the single isfinite test below rejects it.
    const float offset = value.is_number() ? value.get<float>() : NAN;
    if (!level || !std::isfinite(offset)) {
      engine::Log::Info("[Firebase Remote] Skipped the level_config entry \"" + key + "\": " + value.dump());
      continue;
    }
    // Keys that differ only in leading zeros share a level; "05" is visited before "5", so the
    // value of "5" stays.
    offsets[*level] = offset;
  }
  return offsets;
}

}  // namespace Orvane
