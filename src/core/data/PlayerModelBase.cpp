/*
 * Resets the shared part of the player record, whole or by group; the fields PlayerModel adds are
 * left alone.
 */
#include "core/data/PlayerModelBase.h"

#include <cstdio>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

namespace Orvane {

std::string PlayerModelBase::RandomName() {
  char text[16];
  // The upper bound 99999 is not drawn; 42 gives ZV00042.
  std::snprintf(text, sizeof(text), "ZV%05d", engine::Random::Shared().Range(0, 99999));
  return text;
}

void PlayerModelBase::ResetData() {
  // The old state is set aside first, because the next assignment returns every field to its
  // default; a new field that must outlive a reset has to be copied back below.
  PlayerModelBase kept = std::move(*this);
  *this = PlayerModelBase{};
  organic = kept.organic;
  adsPassiveIncomeCount = kept.adsPassiveIncomeCount;
  lastClaim = kept.lastClaim;
  isTutUpgrade = kept.isTutUpgrade;
  UnlockMidNight = kept.UnlockMidNight;
  listMap = std::move(kept.listMap);
  listQuest = std::move(kept.listQuest);
  listWord = std::move(kept.listWord);

  name = RandomName();
  const int64_t now = engine::UtcClock::Current().NowTicks();
  lastLogin = now;
  lastClaimPassIncome = now;
}

void PlayerModelBase::ResetDaily() {
  dailyReward = false;
  dailyRewardShow = false;
  isDailySpin = false;
  dailyGacha = 1;
  dailySpin = 1;
}

void PlayerModelBase::ResetAdsFree() {
  adsCashFreeCount = 0;
  adsGoldFreeCount = 0;
  // Cleared here although ResetData keeps it.
  adsPassiveIncomeCount = 0;
}

}  // namespace Orvane
