/*
 * Runs one medium-rectangle slot, from the request through the ids in turn to placing, showing and
 * hiding the banner. A request replaces the old view, loads the new one hidden, and takes the
 * network's answers on the main thread under a ticket. The wish to show is kept in showMrec apart
 * from the load state, so a banner asked for while loading appears once it arrives. Positions are
 * either handed to the network as an anchor or computed from the screen size.
 */
#include "services/ads/MrecBanner.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/BannerView.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

constexpr int kTimeoutCode = -1;

// Left, Right and Bottom have no anchor here; the empty result sends SetBannerPos to its own
// arithmetic.
std::optional<platform::AdAnchor> AnchorOf(RectanglePosition position) {
  switch (position) {
    case RectanglePosition::Center: return platform::AdAnchor::Center;
    case RectanglePosition::Top: return platform::AdAnchor::Top;
    case RectanglePosition::TopLeft: return platform::AdAnchor::TopLeft;
    case RectanglePosition::TopRight: return platform::AdAnchor::TopRight;
    case RectanglePosition::BottomLeft: return platform::AdAnchor::BottomLeft;
    case RectanglePosition::BottomRight: return platform::AdAnchor::BottomRight;
    default: return std::nullopt;
  }
}

int Truncate(double value) { return static_cast<int>(std::trunc(value)); }

}  // namespace

bool MrecBanner::Fresh() const {
  // With timeExpire at 90 and timeLoad at 100, the banner is fresh until just before 190. Once
  // displayed it is no longer fresh, even after being hidden, so the next load replaces it.
  return isAvailable && !ForceLoadOnCall && !isDisplayed && Now() - timeLoad < timeExpire;
}

bool MrecBanner::LoadMrecBanner(bool reset) {
  if (Fresh()) return true;
  if (isLoading) {
    Log("Admob " + Mrec_name() + " is loading already");
    return false;
  }
  if (!MayRequest(reset, mrecRetry, mrec_android.size())) return false;
  Request();
  return true;
}

void MrecBanner::Request() {
  // A time-out counts as a failure of the current id and moves the waterfall on.
  const int ticket = BeginRequest([this] { Fail(kTimeoutCode, "no answer in time"); });
  DestroyBanner();
  const std::string& id = mrec_android[static_cast<size_t>(mrecRetry)];
  Log("Admob " + Mrec_name() + " request: " + id);
  FirebaseLogger::BannerCall(Mrec_name(), "");
  bannerView = network().CreateBanner(AdsController::Trim(id), platform::AdSize::MediumRectangle(),
                                      platform::AdAnchor::BottomLeft);
  bannerView->onLoaded = [this, ticket] { OnMain([this, ticket] { OnLoaded(ticket); }); };
  bannerView->onLoadFailed = [this, ticket](const platform::AdError& error) {
    OnMain([this, ticket, error] { OnLoadFailed(ticket, error.code, error.message); });
  };
  bannerView->onPaid = [this](const platform::AdValue& value) {
    OnMain([this, value] { owner().OnAdPaid(value); });
  };
  SetBannerPos(bannerView.get(), mrec_pos, mrec_offset);
  bannerView->Load({});
  // The view stays hidden until OnLoaded decides through ShowOrHide.
  bannerView->Hide();
}

void MrecBanner::OnLoaded(int ticket) {
  // Drops answers to a replaced request, and those arriving after a time-out has ended the run.
  if (!IsCurrent(ticket) || !isLoading) return;
  failCount = 0;
  isLoading = false;
  Log("Admob " + Mrec_name() + " load success");
  FirebaseLogger::BannerReady(Mrec_name(), "");
  isDisplayed = false;
  isAvailable = true;
  // Must follow the reset of isDisplayed above, since it sets the flag again when the slot is
  // wanted on screen.
  ShowOrHide();
  owner().LoadMrecSuccess(mrecName);
}

void MrecBanner::OnLoadFailed(int ticket, int code, const std::string& message) {
  if (IsCurrent(ticket) && isLoading) Fail(code, message);
}

void MrecBanner::Fail(int code, const std::string& message) {
  Log("Admob " + Mrec_name() + " load fail, message: " + message);
  FirebaseLogger::BannerCallFail(Mrec_name(), code, "");
  ++failCount;
  // The next id is requested with isLoading still set; the failure is reported to the controller
  // only when the ids run out.
  if (MoveToNextId(mrecRetry, mrec_android.size())) {
    Request();
    return;
  }
  isLoading = false;
  owner().LoadMrecFail(mrecName);
}

void MrecBanner::ShowOrHide() {
  if (!bannerView) return;
  if (showMrec) {
    isDisplayed = true;
    bannerView->Show();
  } else {
    bannerView->Hide();
  }
}

void MrecBanner::ShowMrecBanner(bool reload, RectanglePosition showPos) {
  if (owner().RemoveAds() || owner().DisabledAds() || !owner().UseAdmobMrec()) {
    if (bannerView) bannerView->Hide();
    return;
  }
  // Set even when no banner is ready, so that a load finishing later shows it.
  showMrec = true;
  const RectanglePosition position = showPos == RectanglePosition::None ? mrec_pos : showPos;
  Log("Admob " + Mrec_name() + " show: " + RectanglePositionText(position));
  if (bannerView && isAvailable) {
    isDisplayed = true;
    SetBannerPos(bannerView.get(), position, mrec_offset);
    bannerView->Show();
  } else if (reload) {
    LoadMrecBanner(true);
  }
}

void MrecBanner::HideMrecBanner() {
  // Also cancels a pending show: a banner that loads after this stays hidden. The view is kept and
  // can be shown again.
  showMrec = false;
  Log("Admob " + Mrec_name() + " hide");
  if (bannerView) bannerView->Hide();
}

void MrecBanner::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
  isAvailable = false;
}

// Offsets apply only to the computed positions, where a positive x moves right and a positive y
// moves up.
void MrecBanner::SetBannerPos(platform::BannerView* view, RectanglePosition position, AdOffset offset) const {
  if (!view || position == RectanglePosition::None) return;
  if (auto anchor = AnchorOf(position)) {
    view->SetPosition(*anchor);
    return;
  }
  const AdsController& ads = owner();
  const double scale = ads.ScreenScale;
  const double width = ads.ScreenWidth;
  const engine::Vec2 screen = ads.ScreenSize();
  const double ratio = std::max(screen.x / screen.y, screen.y / screen.x);
  // ScreenWidth is taken as the width in either orientation. At width 384, a 1080 by 1920 screen
  // gives a height of about 682.7, and a 1920 by 1080 one gives 216.
  const double height = screen.x <= screen.y ? width * ratio : width / ratio;
  const int w = Truncate(view->WidthInPixels() / scale);
  const int h = Truncate(view->HeightInPixels() / scale);
  // With scale 2.8125, a 900 by 720 pixel view becomes 320 by 256. On the 682.7 high screen
  // middleY is then 213, and with no offset Right lands at (64, 213) and Bottom at (32, 426).
  const int middleY = Truncate(Truncate(height - h) * 0.5);
  switch (position) {
    case RectanglePosition::Left: view->SetPosition(offset.x, middleY - offset.y); break;
    case RectanglePosition::Right: view->SetPosition(Truncate(width - w) + offset.x, middleY - offset.y); break;
    case RectanglePosition::Bottom:
      view->SetPosition(Truncate(Truncate(width - w) * 0.5) + offset.x, Truncate(height - h) - offset.y);
      break;
    default: break;
  }
}

}  // namespace Orvane
