#pragma once
#include <string>
#include <vector>

#include "core/data/CustomModel.h"
#include "core/data/GameEnums.h"

namespace Orvane {

// A road theme (sky and bridge parts); kept for the catalogue's shape, nothing rides on it.
struct ThemeModel : CustomModel {
  THEME_NAME _name = THEME_NAME::AUTUMN;
  std::string Sky;
  std::vector<std::string> Curves;
  std::string BridgePart;
  std::string BridgeEdgePart;
};

}  // namespace Orvane
