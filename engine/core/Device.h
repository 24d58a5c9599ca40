#pragma once
#include <filesystem>
#include <string>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// What the game asks of the machine it runs on: where its data lives, its version, the network,
// and the display switches. One per process; tests set its values directly.
class Device {
 public:
  static constexpr const char* kPackageIdentifier = "com.orvane.moto";

  static Device& Current();

  // $XDG_DATA_HOME (else ~/.local/share) joined with the package identifier, unless overridden.
  const std::filesystem::path& DataFolder() const { return dataFolder_; }
  void SetDataFolder(std::filesystem::path folder);
  static std::filesystem::path DefaultDataFolder();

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
  std::filesystem::path dataFolder_;
  std::string appVersion_ = "1.0.0";
  NetworkReachability reachability_ = NetworkReachability::ReachableViaLocalAreaNetwork;
};

}  // namespace engine
