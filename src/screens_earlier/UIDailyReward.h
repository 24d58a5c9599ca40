#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvane {

class UIDailyRItem;

// The earlier daily-login calendar: one row per day, today's reward with a claim and a
// double-claim button, or the close button once today's reward is taken.
class UIDailyReward : public engine::ComponentOf<UIDailyReward, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIDailyReward";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::GameObject> ListReward;
  engine::Ref<engine::GameObject> Claim;
  engine::Ref<engine::GameObject> Close;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnClaim2X;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Image> imgBikeThumb;
  int curDay = 0;
  int maxDaily = 0;

  void Init();
  void UpdateUi();
  void OnClaim();
  // The rewarded ad first; today's reward doubled once it is earned.
  void OnClaim2XAds();
  void OnClaimDone();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  // Takes today's reward times xFactor, once a day: the buttons go off at once.
  void ClaimToday(int xFactor);
  UIDailyRItem* Row(int day) const;
  // The picture of the bike the calendar gives.
  std::string BikeThumb() const;
};

}  // namespace Orvane
