#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdUnit.h"

namespace platform {
class FullScreenAd;
}

namespace Orvane {

// What the interstitial and the rewarded unit share: the waterfall load of one full-screen ad, one id
// at a time, with its time-out, its failure count and the hand-over of the loaded ad. Each unit says
// what its gates, ids and ad are, which kind of ad it asks the network for, and how it reports.
class FullScreenAdUnit : public AdUnit {
 protected:
  // Gates, a running load and the waterfall's steps, then the request of the current id; false when
  // no request was sent, so that no outcome will be reported.
  bool LoadWaterfall(bool reset);

  virtual std::string UnitName() const = 0;
  virtual bool Gated() const = 0;
  virtual const std::vector<std::string>& Ids() const = 0;
  // The index of the id being tried.
  virtual int& Retry() = 0;
  virtual std::shared_ptr<platform::FullScreenAd>& LoadedAd() = 0;
  // Logs the request of id and asks the network for the unit's kind of ad.
  virtual void SendRequest(const std::string& id, platform::LocalAdNetwork::LoadCallback onLoaded) = 0;
  // The ad is in LoadedAd() and the load is over: report it and attach the show handlers.
  virtual void OnLoadSucceeded() = 0;
  // Logs and reports the failure of the id being tried.
  virtual void OnIdFailed(int code, const std::string& message) = 0;
  // Every id failed: report the failed load.
  virtual void OnWaterfallFailed() = 0;
  // The ad's paid impressions go to the controller.
  void ForwardPaid(platform::FullScreenAd& ad);

 private:
  void Request();
  void OnLoaded(int ticket, std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error);
  void OnLoadFailed(int code, const std::string& message);
};

}  // namespace Orvane
