/*
 * Names the interstitial units and gives each its text, with "None" for a value outside the list
 * too.
 */
#pragma once

namespace Orvane {

enum class InterName { None = 0, Inter_Open = 1, Inter_Default = 2 };

inline const char* InterNameText(InterName name) {
  switch (name) {
    case InterName::Inter_Open: return "Inter_Open";
    case InterName::Inter_Default: return "Inter_Default";
    case InterName::None: break;
  }
  return "None";
}

}  // namespace Orvane
