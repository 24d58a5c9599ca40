#pragma once
#include <map>

#include "engine/core/Object.h"
#include "platform/ads/AdPresenter.h"

namespace engine {
class GameObject;
}

namespace platform {

// Shows the local network's ads as clearly marked placeholders on a canvas over everything
// ("AdOverlay"): a full-screen panel ("FullScreenAd") saying "Advertisement" with the unit and
// placement names, and grey rectangles for banners ("Banner<id>"). An interstitial's close button
// comes after 3 s; a rewarded ad counts 5 s down and is earned at the end, and closing it before
// grants nothing. When the presenter closes ads itself (no one to click: headless, scripted
// runs), an interstitial closes after 3 s and a rewarded ad once it is earned.
class PlaceholderAdPresenter : public AdPresenter {
 public:
  static constexpr int kSortingOrder = 1000;

  explicit PlaceholderAdPresenter(bool closesItself) : closesItself_(closesItself) {}

  void PresentFullScreen(const FullScreenContent& content, std::function<void(bool earned)> finished) override;
  void PlaceBanner(int bannerId, const BannerFrame& frame) override;
  void RemoveBanner(int bannerId) override;

 private:
  engine::GameObject* Overlay();

  bool closesItself_;
  engine::Ref<engine::GameObject> overlay_;
  std::map<int, engine::Ref<engine::GameObject>> banners_;
};

}  // namespace platform
