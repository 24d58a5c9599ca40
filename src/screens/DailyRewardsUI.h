#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/DailyRewardItem.h"
#include "screens/Stars.h"

namespace Orvane {

class DataManager;
class PlayerModel;
struct RewardModel;

// The login calendar: a card per day and a large panel for the bike of the calendar's last day.
// Today's reward is claimed once and granted by the receive screen. The garage camera stays still
// while it is up.
class DailyRewardsUI : public engine::ComponentOf<DailyRewardsUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "DailyRewardsUI";
  // The day whose reward the bike panel shows.
  static constexpr int kBikeDay = 6;

  engine::Ref<engine::GameObject> ListReward;
  engine::Ref<engine::GameObject> Claim;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Text> txtBikeName;
  engine::Ref<engine::Image> imgBikeThumb;
  engine::Ref<engine::Text> txtBikeClass;
  engine::Ref<engine::Text> txtBikeSpeedBase;
  engine::Ref<Stars> stars;
  engine::Ref<engine::GameObject> TodayBike;
  engine::Ref<engine::GameObject> TickBike;
  int curDay = 0;
  int maxDaily = 0;

  // Today's reward can be claimed: not claimed yet and the calendar has a record for today. The main
  // menu opens the screen only then, so past the calendar's end it offers the rating instead.
  static bool ClaimPossible(const DataManager& data);

  void BindParts(const ScreenParts& parts) override;

  void Init();
  void UpdateUi();
  void SetDayBike();
  void OnClaim();
  void OnClaimDone();
  void OnClose();

  void OnDisable() override;
  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  static int RecordCount(const DataManager& data);
  static void MarkClaimed(PlayerModel& player);
  std::vector<DailyRewardItem*> Cards() const;
  // The card of day `day` (from 1), or null past the last card.
  DailyRewardItem* CardOfDay(int day) const;
  void ShowBikePanel(const RewardModel* reward);
};

}  // namespace Orvane
