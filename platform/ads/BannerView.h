#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"

namespace platform {

class LocalAdNetwork;

// A banner or medium-rectangle view of the local network, placed by an anchor or by a position in
// density-independent pixels from the top-left corner of the safe area. Load answers on the worker
// thread through onLoaded or onLoadFailed; the view is on screen only while loaded and shown, until
// it is destroyed.
class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  std::function<void()> onLoaded;
  std::function<void(const AdError&)> onLoadFailed;
  std::function<void(const AdValue&)> onPaid;

  BannerView(LocalAdNetwork& network, int id, std::string unitId, AdSize size, AdAnchor anchor);

  int id() const { return id_; }
  const std::string& unitId() const { return unitId_; }
  AdSize size() const { return size_; }

  void Load(const AdRequest& request);
  void Show();
  void Hide();
  void Destroy();
  void SetPosition(AdAnchor anchor);
  void SetPosition(int x, int y);

  int WidthInPixels() const;
  int HeightInPixels() const;
  // Top-left corner in density-independent pixels.
  int x() const { return x_; }
  int y() const { return y_; }
  bool visible() const { return visible_; }
  bool loaded() const { return loaded_; }
  bool destroyed() const { return destroyed_; }

 private:
  friend class LocalAdNetwork;
  void MarkLoaded() { loaded_ = true; }
  // Puts the view on screen or takes it off (main thread).
  void Refresh();

  LocalAdNetwork& network_;
  int id_;
  std::string unitId_;
  AdSize size_;
  int x_ = 0;
  int y_ = 0;
  bool visible_ = true;
  std::atomic<bool> loaded_ = false;
  std::atomic<bool> destroyed_ = false;
};

}  // namespace platform
