/*
 * Answers where the game's data lives and under which name, through one Device for the process.
 * The program's file name serves as the identifier until the game sets one. DefaultDataFolder
 * works the path out anew on each call, so a later change of identifier or environment shows in
 * the next result.
 */
#include "engine/core/Device.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::filesystem::path HomeFromPasswordDatabase() {
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  // Doubles the buffer while the entry does not fit, for example 16384 to 32768, and gives up once
  // a buffer of 1 MiB or more is too small. The strings of the entry lie in buffer, so the path is
  // copied out before it goes.
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  if (!found || !found->pw_dir || !*found->pw_dir) return {};
  return found->pw_dir;
}

std::string ProgramName() {
  std::error_code error;
  std::string name = std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
  return error || name.empty() ? "app" : name;
}

}  // namespace

Device& Device::Current() {
  static Device device;
  return device;
}

Device::Device() : packageIdentifier_(ProgramName()) {}

void Device::SetPackageIdentifier(std::string identifier) {
  // The identifier becomes the last part of a path: ".." would lead out of the base folder, and
  // one starting with '/' would replace the base altogether.
  if (identifier.empty() || identifier == "." || identifier == ".." || identifier.find('/') != std::string::npos) {
    Log::Error("Package identifier \"" + identifier + "\" refused: it must be a plain name; \"" + packageIdentifier_ +
               "\" stays.");
    return;
  }
  packageIdentifier_ = std::move(identifier);
}

// An empty path counts as set too, and DataFolder then returns it instead of the default.
void Device::SetDataFolder(std::filesystem::path folder) { dataFolder_ = std::move(folder); }

std::filesystem::path Device::DefaultDataFolder() const {
  std::filesystem::path base;
  // A variable that is set but empty is treated as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".local" / "share";
  } else {
    std::filesystem::path passwordHome = HomeFromPasswordDatabase();
    if (passwordHome.empty()) return {};
    base = passwordHome / ".local" / "share";
  }
  return base / packageIdentifier_;
}

}  // namespace engine
