#pragma once
#include <filesystem>

namespace Orvane {

// Where the game's assets (catalogues, screen layouts, demo scripts) are, found at run time:
// ORVANE_ASSETS when it is set; else assets/ beside the build tree the executable runs from;
// else the installed share/orvane-moto beside the executable's bin folder.
class Assets {
 public:
  static std::filesystem::path Folder();
  // The folder Folder() picks for an executable at this path, given ORVANE_ASSETS (empty: unset).
  static std::filesystem::path FolderFor(const std::filesystem::path& executable, const char* overridePath);
};

}  // namespace Orvane
