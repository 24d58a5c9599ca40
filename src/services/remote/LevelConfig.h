#pragma once
#include <map>
#include <optional>
#include <string>

namespace Orvane {

// The per-level difficulty offsets of the remote "GameConfig": its "level_config" object maps level
// numbers (as keys) to offsets. Nothing when the JSON does not parse or has no "level_config" object; entries
// whose key is not a level number or whose value is not a number are skipped with a log line.
std::optional<std::map<int, float>> ParseLevelConfig(const std::string& gameConfig);

}  // namespace Orvane
