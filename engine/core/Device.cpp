#include "engine/core/Device.h"

#include <cstdlib>

namespace engine {

Device& Device::Current() {
  static Device device;
  return device;
}

Device::Device() : dataFolder_(DefaultDataFolder()) {}

void Device::SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

std::filesystem::path Device::DefaultDataFolder() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    base = std::filesystem::temp_directory_path();
  }
  return base / kPackageIdentifier;
}

}  // namespace engine
