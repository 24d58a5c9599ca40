#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Orvane {

// The editor's authoring operations on the catalogue files: ForceData rewrites one catalogue's
// JSON (by its file name without ".json": "bikes", "colors", "words", "daily_rewards", ...) with
// its entries numbered as the catalogue's own ForceData does.
class CatalogueAuthoring {
 public:
  // The catalogues ForceData knows.
  static std::vector<std::string> Names();
  // An error message, or none when the file was rewritten.
  static std::optional<std::string> ForceData(const std::filesystem::path& folder, const std::string& catalogue);
};

}  // namespace Orvane
