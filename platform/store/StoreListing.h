#pragma once
#include <string>

namespace Orvane {

// The store's listing page of an app: https://HOST/store/apps/details?id=PACKAGE.
class StoreListing {
 public:
  static constexpr const char* kPath = "/store/apps/details";

  // The page's address; the package identifier is percent-encoded.
  static std::string Url(const std::string& host, const std::string& packageId);
  // Opens the page in the browser (logged, not opened, without a window); false when not opened.
  static bool Open(const std::string& host, const std::string& packageId);
  // Every byte but letters, digits and "-._~" as %XX.
  static std::string PercentEncode(const std::string& text);
};

}  // namespace Orvane
