/*
 * Hands a full-screen ad to its network to be shown, marking the content as rewarded by the ad's
 * kind. The ad must be owned by a shared_ptr for Show to work.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/LocalAdNetwork.h"

namespace platform {

FullScreenAd::FullScreenAd(LocalAdNetwork& network, FullScreenKind kind, std::string unitId)
    : network_(network), kind_(kind), unitId_(std::move(unitId)) {}

void FullScreenAd::Show(const std::string& unitName, const std::string& placement,
                        std::function<void()> onRewardEarned) {
  network_.ShowFullScreen(shared_from_this(), {unitName, placement, kind_ == FullScreenKind::Rewarded},
                          std::move(onRewardEarned));
}

}  // namespace platform
