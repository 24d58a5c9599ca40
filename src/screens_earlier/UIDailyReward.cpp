/*
 * Runs the login calendar from opening to payout. ShowStart counts the catalogue's rewards and
 * calls Init, which works out today's number, fills the rows and shows either the claim panel or
 * the close panel. Both claim buttons end in ClaimToday, the double one after its ad; it marks the
 * day as taken through OnClaimDone, which saves and returns to the garage, and then grants the
 * reward. The player's dailyReward flag is what stops a second claim.
 */
#include "screens_earlier/UIDailyReward.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/UtcClock.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIDailyRItem.h"
#include "services/ads/AdsController.h"

namespace Orvane {

void UIDailyReward::BindParts(const ScreenParts& parts) {
  ListReward = parts.Object("ListReward");
  Claim = parts.Object("Claim");
  Close = parts.Object("Close");
  btnClaim = parts.Get<engine::Button>("Claim/BtnClaim");
  btnClaim2X = parts.Get<engine::Button>("Claim/BtnClaim2X");
  btnClose = parts.Get<engine::Button>("Close/BtnClose");
  imgBikeThumb = parts.Get<engine::Image>("ImgBikeThumb");
  if (!ListReward) return;
  for (size_t i = 0; i < ListReward->childCount(); ++i) {
    engine::GameObject* row = ListReward->GetChild(i);
    // Row finds these components again by child position, so the order of the children is the
    // order of the days.
    row->AddComponent<UIDailyRItem>()->BindParts(*row);
  }
}

void UIDailyReward::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(ListReward);
  visit(Claim);
  visit(Close);
  visit(btnClaim);
  visit(btnClaim2X);
  visit(btnClose);
  visit(imgBikeThumb);
}

void UIDailyReward::ShowStart() {
  PopupBase::ShowStart();
  DataManager* data = DataManager::Instance();
  // Without a catalogue this is 0, which makes curDay at most 0, so Row finds no row for today and
  // UpdateUi fills none.
  maxDaily = data && data->catalogue && data->catalogue->dailyRewards
                 ? static_cast<int>(data->catalogue->dailyRewards->listItems.size())
                 : 0;
  Init();
}

void UIDailyReward::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnClaim.Get(), this, [this] { OnClaim(); });
  EarlierUi::OnClick(btnClaim2X.Get(), this, [this] { OnClaim2XAds(); });
  EarlierUi::OnClick(btnClose.Get(), this, [this] { OnClose(); });
}

void UIDailyReward::Init() {
  if (!_player) return;
  // Logins beyond the calendar stay on its last day: with 7 rewards, dayLogin 9 gives day 7.
  curDay = std::min(_player->dayLogin, maxDaily);
  UpdateUi();
  const bool taken = _player->dailyRewardShow;
  if (taken) {
    // This has to follow UpdateUi, whose SetUp call would otherwise turn the Today marker back on.
    if (UIDailyRItem* today = Row(curDay)) today->SetClaimToday();
  }
  EarlierUi::SetActive(Claim.Get(), !taken);
  EarlierUi::SetActive(Close.Get(), taken);
  EarlierUi::SetInteractable(btnClaim.Get(), !_player->dailyReward);
  EarlierUi::SetInteractable(btnClaim2X.Get(), !_player->dailyReward);
}

// The first bike reward decides: if its bike is not in the list, the result is empty and later
// days are not tried.
std::string UIDailyReward::BikeThumb() const {
  DataManager* data = DataManager::Instance();
  if (!data) return {};
  for (int day = 1; day <= maxDaily; ++day) {
    const RewardModel* reward = data->GetDailyReward(day);
    if (!reward || reward->Type != REWARD_TYPE::BIKE) continue;
    const std::vector<BikeModel>* bikes = data->GetBikeList();
    if (!bikes) return {};
    auto bike = std::ranges::find(*bikes, reward->TargetID, &BikeModel::ID);
    return bike == bikes->end() ? std::string() : bike->Thumb;
  }
  return {};
}

void UIDailyReward::UpdateUi() {
  DataManager* data = DataManager::Instance();
  if (!data) return;
  const std::string bikeThumb = BikeThumb();
  if (imgBikeThumb) {
    imgBikeThumb->sprite = bikeThumb;
    imgBikeThumb->SetNativeSize();
  }
  for (int day = 1; day <= maxDaily; ++day) {
    const RewardModel* reward = data->GetDailyReward(day);
    UIDailyRItem* row = Row(day);
    if (reward && row) row->SetUp(*reward, curDay, bikeThumb);
  }
}

// Days count from 1 and children from 0, so day 1 is child 0; day 0 or a day past the last row
// gives null.
UIDailyRItem* UIDailyReward::Row(int day) const {
  if (!ListReward || day < 1 || day > static_cast<int>(ListReward->childCount())) return nullptr;
  return ListReward->GetChild(static_cast<size_t>(day - 1))->GetComponent<UIDailyRItem>();
}

void UIDailyReward::OnClaim() { ClaimToday(1); }

void UIDailyReward::OnClaim2XAds() {
  if (!_player || _player->dailyReward) return;
  AdsController* ads = AdsController::Required("showing the double-claim ad of the daily reward");
  if (!ads) return;
  // The reward callback can run after this call has returned, so it holds a Ref and tests it
  // before use. ClaimToday checks dailyReward again, so a day claimed in the meantime is not paid
  // twice.
  engine::Ref<UIDailyReward> self(this);
  ads->ShowReward(ADTYPE::X2_DAILY_REWARD, [self] {
    if (self) self->ClaimToday(2);
  });
}

void UIDailyReward::ClaimToday(int xFactor) {
  DataManager* data = DataManager::Required("claiming the daily reward");
  if (!data || !_player || _player->dailyReward) return;
  EarlierUi::SetInteractable(btnClaim.Get(), false);
  EarlierUi::SetInteractable(btnClaim2X.Get(), false);
  const int day = curDay;
  // The flags are set before the grant, so a repeated call stops at the check above. The day is
  // copied first, so the grant does not depend on curDay once the screen has been left.
  OnClaimDone();
  if (const RewardModel* reward = data->GetDailyReward(day)) EarlierUi::Grant(*reward, xFactor);
}

void UIDailyReward::OnClaimDone() {
  if (!_player) return;
  _player->dailyReward = true;
  _player->dailyRewardShow = true;
  _player->lastClaim = engine::UtcClock::Current().NowTicks();
  if (UIDailyRItem* today = Row(curDay)) today->SetClaimToday();
  if (DataManager* data = DataManager::Instance()) data->Save();
  OnClose();
}

void UIDailyReward::OnClose() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowGarage();
}

}  // namespace Orvane
