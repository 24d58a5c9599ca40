#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// What the game asks of the machine it runs on: where its data lives, its version, the network,
// and the display switches. One per process; tests set its values directly.
class Device {
 public:
  static Device& Current();

  // The application's identifier (e.g. "com.example.game"), which the game sets at boot; until then
  // the program's file name. It names the default data folder, so it must be a plain name.
  const std::string& PackageIdentifier() const { return packageIdentifier_; }
  // An empty identifier, "." or "..", or one holding a '/' is refused with an error.
  void SetPackageIdentifier(std::string identifier);

  // The folder given to SetDataFolder, else DefaultDataFolder().
  std::filesystem::path DataFolder() const { return dataFolder_ ? *dataFolder_ : DefaultDataFolder(); }
  void SetDataFolder(std::filesystem::path folder);
  // $XDG_DATA_HOME (else ~/.local/share, the home folder being $HOME or else the password
  // database's) joined with the package identifier; empty when there is no home folder at all.
  std::filesystem::path DefaultDataFolder() const;

  const std::string& AppVersion() const { return appVersion_; }
  void SetAppVersion(std::string version) { appVersion_ = std::move(version); }

  NetworkReachability Reachability() const { return reachability_; }
  void SetReachability(NetworkReachability reachability) { reachability_ = reachability; }
  bool HasNetwork() const { return reachability_ != NetworkReachability::NotReachable; }

  bool vsync = true;
  bool screenSleepNever = false;
  bool multiTouch = false;

 private:
  Device();
  std::string packageIdentifier_;
  std::optional<std::filesystem::path> dataFolder_;
  std::string appVersion_ = "1.0.0";
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
