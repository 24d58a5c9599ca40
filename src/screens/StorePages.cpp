/*
 * Answers each store question from the data manager when it exists and its field is filled, and
 * from a fallback otherwise. Opening a page joins the host and a package identifier and passes
 * both to StoreListing.
 */
#include "screens/StorePages.h"

#include "core/data/DataManager.h"
#include "engine/core/Device.h"
#include "platform/store/StoreListing.h"

namespace Orvane {

namespace {

// Returns a reference to the manager's own field or to the fallback, so the fallback has to
// outlive this call; the callers below keep theirs in function statics.
const std::string& Setting(std::string DataManager::*field, const std::string& fallback) {
  DataManager* manager = DataManager::Instance();
  return manager && !(manager->*field).empty() ? manager->*field : fallback;
}

}  // namespace

const std::string& StorePages::AppID_iOS() {
  static const std::string kNone;
  return Setting(&DataManager::appID_ios, kNone);
}

const std::string& StorePages::Bundle_Android() {
  return Setting(&DataManager::bundle_android, engine::Device::Current().PackageIdentifier());
}

const std::string& StorePages::Host() {
  static const std::string kDefault = DataManager::kDefaultStoreHost;
  return Setting(&DataManager::storeHost, kDefault);
}

void StorePages::OpenApp() { OpenPackage(Bundle_Android()); }

void StorePages::OpenPackage(const std::string& packageId) { StoreListing::Open(Host(), packageId); }

}  // namespace Orvane
