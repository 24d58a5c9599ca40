/*
 * Works out the accrued cash from the clock whenever it is asked, instead of adding it up as time
 * passes. The last claim's time is kept in the player model, and the fill time and the amount are
 * derived from it, so the counting routine only keeps the screen fresh. A claim pays, moves that
 * time to now, saves and restarts the count. A finished ad comes back through the subscription
 * made in Awake and pays a fixed bonus.
 */
#include "ride/progression/PassiveIncome.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/core/UtcClock.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/Money.h"
#include "ride/progression/Toast.h"

namespace {
constexpr int64_t kTicksPerMinute = engine::kTicksPerSecond * 60;
constexpr int64_t kTicksPerHour = kTicksPerMinute * 60;
constexpr float kCountInterval = 0.3f;
constexpr float kToastSeconds = 3;
constexpr const char* kAdLimitMessage = "You've hit today's ad reward limit. Come back tomorrow!";

int64_t Now() { return engine::UtcClock::Current().NowTicks(); }
}  // namespace

void PassiveIncome::Awake() {
  Singleton::Awake();
  if (!IsInstance()) return;
  ads_ = Orvane::AdsController::Instance();
  if (ads_) rewardSubscription_ = ads_->OnRewardComplete.Subscribe([this](Orvane::ADTYPE type) { OnRewardAds(type); });
}

void PassiveIncome::OnDestroy() {
  // The handler captures this, so it has to be removed before the object goes away.
  if (ads_) ads_->OnRewardComplete.Unsubscribe(rewardSubscription_);
  Singleton::OnDestroy();
}

void PassiveIncome::SetClaimTimes() {
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  // Without player data the last claim counts as now, so nothing has accrued.
  timeLastClaim = data ? data->playerModel().lastClaimPassIncome : Now();
  timePlus = timeLastClaim + maxPassiveHour * kTicksPerHour;
}

int32_t PassiveIncome::GetCashCanCollect() {
  SetClaimTimes();
  // Only whole minutes pay. With 12 a minute and 4 hours, 100 minutes give 1200, and from 240
  // minutes on the amount stays at 2880.
  const int64_t minutes = (Now() - timeLastClaim) / kTicksPerMinute;
  const int64_t cap = static_cast<int64_t>(cashPerMin) * 60 * maxPassiveHour;
  cashCanCollect = Money::Add(0, std::clamp(minutes * cashPerMin, int64_t{0}, cap));
  return cashCanCollect;
}

void PassiveIncome::StartCount() {
  SetClaimTimes();
  // Ends a count that is still running, so that two never refresh the screen side by side.
  StopCount();
  tick_ = StartRoutine(Count());
}

void PassiveIncome::StopCount() { tick_.Stop(); }

engine::Routine PassiveIncome::Count() {
  while (true) {
    UpdateCount();
    // Tested after the update, so the screen shows the full store before the routine ends.
    if (timeRemain == 0) co_return;
    co_await engine::WaitForSeconds{kCountInterval};
  }
}

void PassiveIncome::UpdateCount() {
  timeRemain = std::max<int64_t>(0, timePlus - Now());
  GetCashCanCollect();
  if (uiPI) {
    uiPI->UpdateTextRemain(timeRemain);
    uiPI->UpdateTextCash(cashCanCollect);
  }
}

void PassiveIncome::Claim() {
  Orvane::DataManager* data = Orvane::DataManager::Required("claiming the passive income");
  if (!data) return;
  // The amount has to be taken before the claim time moves to now, or it would come out as zero.
  const int32_t cash = GetCashCanCollect();
  data->playerModel().lastClaimPassIncome = Now();
  CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, cash, false);
  data->Save();
  StartCount();
}

void PassiveIncome::WatchAds() {
  const Orvane::DataManager* data = Orvane::DataManager::Required("counting the passive income's ads");
  if (!data) return;
  if (data->playerModel().adsPassiveIncomeCount >= maxAdsPassive) {
    ShowToast(kAdLimitMessage, kToastSeconds);
    return;
  }
  if (ads_) ads_->ShowReward(Orvane::ADTYPE::FREE_PASSIVE_INCOME);
}

void PassiveIncome::OnRewardAds(Orvane::ADTYPE type) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  // The event carries the ad's type, and the other types pay nothing here.
  if (type != Orvane::ADTYPE::FREE_PASSIVE_INCOME || !data) return;
  CurrencyManager::ChangeLive(CURRENCY_TYPE::CASH, cashAds, false);
  CurrencyManager::ChangeLive(CURRENCY_TYPE::GOLD, goldAds, false);
  Orvane::PlayerModel& player = data->playerModel();
  player.adsPassiveIncomeCount = Money::Add(player.adsPassiveIncomeCount, 1);
  if (uiPI) uiPI->UpdateTextAdsCount();
  data->Save();
}
