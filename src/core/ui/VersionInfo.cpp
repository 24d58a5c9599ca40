/*
 * Writes the app version and the data's version number into a text, such as "VERSION 1.2 [34]".
 */
#include "core/ui/VersionInfo.h"

#include <string>

#include "core/data/DataManager.h"
#include "engine/core/Device.h"

namespace Orvane {

void VersionInfo::Awake() {
  if (!txtVersion) txtVersion = GetComponent<engine::Text>();
}

void VersionInfo::Start() {
  // Without a DataManager, bundleVersion keeps the value it had.
  if (DataManager* data = DataManager::Instance()) bundleVersion = data->version;
  UpdateVersionInfo();
}

void VersionInfo::UpdateVersionInfo() {
  if (!txtVersion) return;
  txtVersion->text = "VERSION " + engine::Device::Current().AppVersion() + " [" + std::to_string(bundleVersion) + "]";
}

}  // namespace Orvane
