/*
 * Groups a list of themes with a list of sky strings.
 */
#pragma once
#include <string>
#include <vector>

#include "core/data/ThemeModel.h"

namespace Orvane {

struct ThemeData {
  std::vector<ThemeModel> listthemes;
  std::vector<std::string> skies;
};

}  // namespace Orvane
