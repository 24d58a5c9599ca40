#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform {

class LocalAdNetwork;

enum class FullScreenKind { Interstitial, Rewarded, AppOpen };

// A loaded interstitial, rewarded or app-open ad of the local network. Its events are raised on
// the network's worker thread; set them before showing it. A destroyed ad raises nothing more.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void()> onClicked;
  std::function<void(const AdError&)> onFailedToShow;
  std::function<void(const AdValue&)> onPaid;

  FullScreenAd(LocalAdNetwork& network, FullScreenKind kind, std::string unitId);

  FullScreenKind kind() const { return kind_; }
  const std::string& unitId() const { return unitId_; }
  // Loaded, not yet shown and not destroyed.
  bool CanShow() const { return !shown_ && !destroyed_; }
  bool destroyed() const { return destroyed_; }

  // Shows the ad over everything (main thread); an ad shown before or destroyed fails to show.
  // unitName and placement label the placeholder. A
  // rewarded ad calls onRewardEarned on the worker thread when the player has watched it to its end.
  void Show(const std::string& unitName, const std::string& placement, std::function<void()> onRewardEarned = {});
  void Destroy() { destroyed_ = true; }

 private:
  friend class LocalAdNetwork;
  void MarkShown() { shown_ = true; }

  LocalAdNetwork& network_;
  FullScreenKind kind_;
  std::string unitId_;
  std::atomic<bool> shown_ = false;
  std::atomic<bool> destroyed_ = false;
};

}  // namespace platform
