#pragma once
#include <functional>
#include <string>

namespace platform {

// What a shown full-screen ad says about itself.
struct FullScreenContent {
  std::string unitName;
  std::string placement;
  bool rewarded = false;
};

// A banner's frame in screen units from the top-left corner.
struct BannerFrame {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

// Puts the local network's ads on screen (main thread only).
class AdPresenter {
 public:
  // An interstitial may be closed after this long; a rewarded ad is earned after its count-down.
  static constexpr float kCloseAfterSeconds = 3;
  static constexpr float kRewardCountdownSeconds = 5;

  virtual ~AdPresenter() = default;
  // Shows a full-screen ad over everything; finished runs once when it closes, with whether the
  // reward was earned.
  virtual void PresentFullScreen(const FullScreenContent& content, std::function<void(bool earned)> finished) = 0;
  virtual void PlaceBanner(int bannerId, const BannerFrame& frame) = 0;
  virtual void RemoveBanner(int bannerId) = 0;
};

}  // namespace platform
