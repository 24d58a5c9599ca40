/*
 * Shows the login calendar, decides whether today's reward is open, and records and grants the
 * claim. ShowStart counts the rewards and calls Init, which fixes the current day, paints the
 * cards and bike panel, then shows or hides the claim part. A claim marks the player, hands the
 * reward to the UI manager and ends in OnClaimDone, which saves and hides the popup. The player
 * model's login day and daily flags drive what is shown.
 */
#include "screens/DailyRewardsUI.h"

#include <algorithm>
#include <string>

#include "core/ui/Helpers.h"
#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/UtcClock.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

int DailyRewardsUI::RecordCount(const DataManager& data) {
  return data.catalogue && data.catalogue->dailyRewards
             ? static_cast<int>(data.catalogue->dailyRewards->listItems.size())
             : 0;
}

// Looks up the uncapped dayLogin, unlike curDay, so a login day without a record leaves nothing to
// claim.
bool DailyRewardsUI::ClaimPossible(const DataManager& data) {
  const PlayerModel& player = data.playerModel();
  return !player.dailyReward && !player.dailyRewardShow && data.GetDailyReward(player.dayLogin) != nullptr;
}

void DailyRewardsUI::BindParts(const ScreenParts& parts) {
  ListReward = parts.Object("ListReward");
  Claim = parts.Object("Claim");
  btnClaim = parts.Get<engine::Button>("Claim/btnClaim");
  btnClose = parts.Get<engine::Button>("btnClose");
  txtBikeName = parts.Get<engine::Text>("Bike/txtBikeName");
  imgBikeThumb = parts.Get<engine::Image>("Bike/imgBikeThumb");
  txtBikeClass = parts.Get<engine::Text>("Bike/txtBikeClass");
  txtBikeSpeedBase = parts.Get<engine::Text>("Bike/txtBikeSpeedBase");
  stars = DailyRewardItem::AddStars(parts.Object("Bike/stars"));
  TodayBike = parts.Object("Bike/TodayBike");
  TickBike = parts.Object("Bike/TickBike");
  if (!ListReward) return;
  // A card's position in the list decides its day, so the children must be in calendar order.
  for (const auto& card : ListReward->children()) {
    card->AddComponent<DailyRewardItem>()->BindParts(ScreenParts(card.get()));
  }
}

void DailyRewardsUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnClaim.Get(), this, &DailyRewardsUI::OnClaim);
  ScreenButtons::OnClick(btnClose.Get(), this, &DailyRewardsUI::OnClose);
}

void DailyRewardsUI::ShowStart() {
  PopupBase::ShowStart();
  Rotation::BlockDrag(true);
  DataManager* manager = data();
  if (!manager) return;
  maxDaily = RecordCount(*manager);
  PlayerModel& player = manager->playerModel();
  // The first showing can only be left by claiming.
  if (btnClose) btnClose->gameObject()->SetActive(player.UnlockBikeFirst);
  // The flag changes only after the close button has read it, so the button is hidden on the first
  // showing and present on later ones.
  if (!player.UnlockBikeFirst) {
    player.UnlockBikeFirst = true;
    manager->Save();
  }
  Init();
}

void DailyRewardsUI::Init() {
  DataManager* manager = data();
  if (!manager) return;
  const PlayerModel& player = manager->playerModel();
  // With six records, login day 4 gives 4 and login day 9 gives 6, so curDay never passes the last
  // record.
  curDay = std::min(player.dayLogin, maxDaily);
  UpdateUi();
  if (ClaimPossible(*manager)) {
    Helpers::SetActive(Claim, true);
    return;
  }
  // UpdateUi has just drawn today's card as unclaimed, so the tick for a claim already made must
  // be put on after it.
  if (player.dailyRewardShow) {
    if (DailyRewardItem* card = CardOfDay(curDay)) card->SetClaimToday();
  }
  Helpers::SetActive(Claim, false);
}

void DailyRewardsUI::UpdateUi() {
  DataManager* manager = data();
  if (!manager) return;
  ShowBikePanel(manager->GetDailyReward(kBikeDay));
  SetDayBike();
  // The first card gets reward 1, the next reward 2 and so on; a card without a record is hidden
  // instead of set up.
  int id = 1;
  for (DailyRewardItem* card : Cards()) {
    const RewardModel* reward = manager->GetDailyReward(id++);
    card->gameObject()->SetActive(reward != nullptr);
    if (reward) card->SetUp(*reward, curDay);
  }
}

void DailyRewardsUI::ShowBikePanel(const RewardModel* reward) {
  DataManager* manager = data();
  const BikeModel* bike = reward && reward->Type == REWARD_TYPE::BIKE ? manager->GetBike(reward->TargetID, 0) : nullptr;
  if (!bike) return;
  if (imgBikeThumb) {
    imgBikeThumb->sprite = bike->Thumb;
    imgBikeThumb->SetNativeSize();
  }
  if (txtBikeName) txtBikeName->text = bike->Name;
  if (txtBikeClass) txtBikeClass->text = std::string(EnumName(bike->Class));
  if (txtBikeSpeedBase) txtBikeSpeedBase->text = std::to_string(bike->SpeedBase);
  if (stars) stars->SetStars(bike->Star);
}

void DailyRewardsUI::SetDayBike() {
  DataManager* manager = data();
  if (!manager) return;
  const PlayerModel& player = manager->playerModel();
  // With six days, login day 6 shows the today mark until the claim and the tick after it. Login
  // day 7 shows the tick whatever the flag says, and login day 3 shows neither.
  Helpers::SetActive(TodayBike, player.dayLogin <= maxDaily && curDay == maxDaily && !player.dailyReward);
  Helpers::SetActive(TickBike, player.dayLogin > maxDaily || (curDay == maxDaily && player.dailyReward));
}

void DailyRewardsUI::OnClaim() {
  DataManager* manager = data();
  if (!manager || !ClaimPossible(*manager)) return;
  // The claim is marked before the grant, so the grant's save holds both: a quit can never leave
  // a granted reward claimable again.
  const RewardModel reward = *manager->GetDailyReward(curDay);
  MarkClaimed(manager->playerModel());
  if (UIManager* ui = UIManager::Instance()) ui->ShowReward(reward);
  OnClaimDone();
}

void DailyRewardsUI::OnClaimDone() {
  DataManager* manager = data();
  if (!manager) return;
  PlayerModel& player = manager->playerModel();
  // After OnClaim this sets the same flags again and only refreshes lastClaim; when the method is
  // called on its own, this is what records the claim.
  MarkClaimed(player);
  manager->Save();
  if (DailyRewardItem* card = CardOfDay(curDay)) card->SetClaimToday();
  curDay = std::min(player.dayLogin, maxDaily);
  SetDayBike();
  Hide();
}

void DailyRewardsUI::MarkClaimed(PlayerModel& player) {
  player.dailyReward = true;
  player.dailyRewardShow = true;
  player.lastClaim = engine::UtcClock::Current().NowTicks();
}

void DailyRewardsUI::OnClose() { Hide(); }

void DailyRewardsUI::OnDisable() {
  PopupBase::OnDisable();
  Rotation::BlockDrag(false);
}

std::vector<DailyRewardItem*> DailyRewardsUI::Cards() const {
  std::vector<DailyRewardItem*> cards;
  if (!ListReward) return cards;
  for (const auto& child : ListReward->children()) {
    if (auto* card = child->GetComponent<DailyRewardItem>()) cards.push_back(card);
  }
  return cards;
}

// Day 1 is index 0. Day 0, the highest curDay can be with an empty calendar, gives null too.
DailyRewardItem* DailyRewardsUI::CardOfDay(int day) const {
  std::vector<DailyRewardItem*> cards = Cards();
  return day >= 1 && day <= static_cast<int>(cards.size()) ? cards[static_cast<size_t>(day - 1)] : nullptr;
}

void DailyRewardsUI::Refs(engine::RefVisitor& visit) {
  visit(ListReward);
  visit(Claim);
  visit(btnClaim);
  visit(btnClose);
  visit(txtBikeName);
  visit(imgBikeThumb);
  visit(txtBikeClass);
  visit(txtBikeSpeedBase);
  visit(stars);
  visit(TodayBike);
  visit(TickBike);
}

}  // namespace Orvane
