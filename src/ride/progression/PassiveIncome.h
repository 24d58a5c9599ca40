#pragma once
#include <cstdint>

#include "core/pool/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/IPassiveIncomeScreen.h"
#include "services/ads/AdsController.h"

// Cash that accrues while time passes since the player's last claim, up to a cap, and a fixed
// cash-and-gold bonus for a limited number of rewarded ads a day. Time comes from the UTC clock,
// so a clock moved backwards pays nothing.
class PassiveIncome : public Orvane::Singleton<PassiveIncome> {
 public:
  void Awake() override;
  void OnDestroy() override;

  int32_t GetCashCanCollect();
  // Refreshes the screen at once and every 0.3 s until the store is full.
  void StartCount();
  void StopCount();
  void Claim();
  void WatchAds();
  void OnRewardAds(Orvane::ADTYPE type);

  void SetScreen(IPassiveIncomeScreen* screen) { uiPI = screen; }

  ComponentInterfaceRef<IPassiveIncomeScreen> uiPI;
  void Refs(engine::RefVisitor& visit) override { visit(uiPI); }
  int64_t timeLastClaim = 0;  // UTC ticks
  int64_t timePlus = 0;       // UTC ticks: when the store is full
  int64_t timeRemain = 0;     // ticks until full, never negative
  int32_t cashPerMin = 12;
  int32_t cashCanCollect = 0;
  int32_t goldAds = 2;
  int32_t cashAds = 2000;
  int32_t maxPassiveHour = 4;
  int32_t maxAdsPassive = 10;

 private:
  void SetClaimTimes();
  void UpdateCount();
  engine::Routine Count();

  engine::RoutineHandle tick_;
  engine::Ref<Orvane::AdsController> ads_;
  engine::Event<Orvane::ADTYPE>::Id rewardSubscription_ = 0;
};
