#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/AdEnums.h"
#include "services/ads/FullScreenAdUnit.h"

namespace platform {
class FullScreenAd;
}

namespace Orvane {

// A rewarded slot: a waterfall of ad unit ids. Its show runs the completion only when the reward
// is earned.
class AdmobReward : public FullScreenAdUnit {
 public:
  RewardName rewardName = RewardName::None;
  bool preload = false;
  std::vector<std::string> rw_android;
  std::vector<std::string> rw_ios;
  std::string currentPlacement = "start";
  int rewardRetry = 0;
  std::shared_ptr<platform::FullScreenAd> rewardedAd;

  std::string Reward_name() const { return RewardNameText(rewardName); }
  bool Ready() const;

  // Waterfall load; false when no request was sent (gated off, loading, no id left, failure cap).
  bool LoadAdmobReward(bool reset);
  void ShowAdmobReward(std::function<void()> onSuccess, const std::string& place);

 private:
  bool IsDefault() const { return rewardName == RewardName::Reward_Default; }
  std::string UnitName() const override { return Reward_name(); }
  bool Gated() const override;
  const std::vector<std::string>& Ids() const override { return rw_android; }
  int& Retry() override { return rewardRetry; }
  std::shared_ptr<platform::FullScreenAd>& LoadedAd() override { return rewardedAd; }
  void SendRequest(const std::string& id, platform::LocalAdNetwork::LoadCallback onLoaded) override;
  void OnLoadSucceeded() override;
  void OnIdFailed(int code, const std::string& message) override;
  void OnWaterfallFailed() override;
  void AttachShowHandlers();
  void AfterShow();
};

}  // namespace Orvane
