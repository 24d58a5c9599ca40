#pragma once
#include <string>

namespace Orvane {

// The store identifiers and host the data manager holds, and opening listing pages with them.
class StorePages {
 public:
  static const std::string& AppID_iOS();
  // The data manager's bundle_android, or the game's own package identifier when that is empty.
  static const std::string& Bundle_Android();
  static const std::string& Host();
  // This app's listing page.
  static void OpenApp();
  // The listing page of another package.
  static void OpenPackage(const std::string& packageId);
};

}  // namespace Orvane
