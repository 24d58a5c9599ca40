#pragma once
#include <string>
#include <vector>

#include "services/ads/AdEnums.h"

namespace Orvane {

// A native-ad slot; the controller looks its ad unit ids up for the native banner.
struct AdmobNative {
  NativeName nativeName = NativeName::None;
  std::vector<std::string> native_android;
  std::vector<std::string> native_ios;

  // The id at index, the first id when index is past the end, empty text without ids.
  std::string GetIDAndroid(int index) const {
    if (native_android.empty()) return {};
    if (index >= 0 && static_cast<size_t>(index) < native_android.size()) return native_android[index];
    return native_android.front();
  }
};

}  // namespace Orvane
