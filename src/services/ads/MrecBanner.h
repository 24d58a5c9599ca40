#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "services/ads/AdEnums.h"
#include "services/ads/AdUnit.h"
#include "services/ads/MrecName.h"

namespace platform {
class BannerView;
}

namespace Orvane {

// Whole density-independent pixels.
struct AdOffset {
  int x = 0;
  int y = 0;
};

// A medium-rectangle slot: a waterfall of ad unit ids; a loaded banner that was never displayed
// stays fresh for timeExpire seconds.
class MrecBanner : public AdUnit {
 public:
  MrecName mrecName = MrecName::None;
  bool ForceLoadOnCall = false;
  RectanglePosition mrec_pos = RectanglePosition::BottomLeft;
  AdOffset mrec_offset;
  std::vector<std::string> mrec_android;
  std::vector<std::string> mrec_ios;
  float timeExpire = 90;
  bool showMrec = false;
  std::shared_ptr<platform::BannerView> bannerView;
  int mrecRetry = 0;
  bool isDisplayed = false;
  bool isAvailable = false;

  std::string Mrec_name() const { return MrecNameText(mrecName); }

  // Waterfall load; false when no request was sent (no id left, failure cap). A fresh banner is
  // kept (true: the unit has its banner).
  bool LoadMrecBanner(bool reset);
  void ShowMrecBanner(bool reload, RectanglePosition showPos);
  void HideMrecBanner();
  // Takes the banner off the screen for good.
  void DestroyBanner();

  // Places a banner view in density-independent pixels from the top-left corner.
  void SetBannerPos(platform::BannerView* view, RectanglePosition position, AdOffset offset) const;

 private:
  bool Fresh() const;
  void Request();
  void OnLoaded(int ticket);
  void OnLoadFailed(int ticket, int code, const std::string& message);
  void Fail(int code, const std::string& message);
  void ShowOrHide();
};

}  // namespace Orvane
