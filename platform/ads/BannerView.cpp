/*
 * Holds a banner's position and its shown, loaded and destroyed flags, and leaves the drawing to
 * the network. Changes of position or visibility end in Refresh, which places or removes the
 * banner according to those flags.
 */
#include "platform/ads/BannerView.h"

#include <cmath>

#include "platform/ads/LocalAdNetwork.h"

namespace platform {

BannerView::BannerView(LocalAdNetwork& network, int id, std::string unitId, AdSize size, AdAnchor anchor)
    : network_(network), id_(id), unitId_(std::move(unitId)), size_(size) {
  // Nothing is loaded yet, so the Refresh inside cannot place a half-built view.
  SetPosition(anchor);
}

// Needs a view owned by a shared_ptr, as shared_from_this does.
void BannerView::Load(const AdRequest&) { network_.LoadBanner(shared_from_this()); }

void BannerView::Show() {
  visible_ = true;
  Refresh();
}

void BannerView::Hide() {
  visible_ = false;
  Refresh();
}

void BannerView::Destroy() {
  // Set first, so that a later Refresh cannot bring the banner back.
  destroyed_ = true;
  network_.RemoveBanner(id_);
}

void BannerView::SetPosition(AdAnchor anchor) {
  const int safeWidth = static_cast<int>(network_.DeviceSafeWidth());
  const int safeHeight = static_cast<int>(network_.ScreenSizeInPixels().y / network_.DeviceScale());
  // On a safe width of 360 a 320 wide banner gets x 20 when centred and 40 at the right.
  const int centreX = (safeWidth - size_.width) / 2;
  const int centreY = (safeHeight - size_.height) / 2;
  const int right = safeWidth - size_.width;
  const int bottom = safeHeight - size_.height;
  switch (anchor) {
    case AdAnchor::Top: x_ = centreX, y_ = 0; break;
    case AdAnchor::Bottom: x_ = centreX, y_ = bottom; break;
    case AdAnchor::TopLeft: x_ = 0, y_ = 0; break;
    case AdAnchor::TopRight: x_ = right, y_ = 0; break;
    case AdAnchor::BottomLeft: x_ = 0, y_ = bottom; break;
    case AdAnchor::BottomRight: x_ = right, y_ = bottom; break;
    case AdAnchor::Center: x_ = centreX, y_ = centreY; break;
  }
  Refresh();
}

void BannerView::SetPosition(int x, int y) {
  x_ = x;
  y_ = y;
  Refresh();
}

int BannerView::WidthInPixels() const { return static_cast<int>(std::floor(size_.width * network_.DeviceScale())); }

int BannerView::HeightInPixels() const {
  // Rounds down: 50 at a scale of 2.625 is 131.25, so 131 pixels.
  return static_cast<int>(std::floor(size_.height * network_.DeviceScale()));
}

void BannerView::Refresh() {
  if (destroyed_) return;
  // visible_ starts true, so a loaded banner needs no Show before its first placing.
  if (visible_ && loaded_) {
    network_.PlaceBanner(*this);
  } else {
    network_.RemoveBanner(id_);
  }
}

}  // namespace platform
