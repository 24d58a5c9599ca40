/*
 * Turns experience into a player level and the level into unlocks, all kept in the data manager's
 * player model and lists. PlusExp runs the whole chain: add the experience, raise the level from
 * the table, open what that level allows, save. The order matters because the unlock checks read
 * the stored level. OnPlayerLevelUp joins the chain later, raising the level directly and leaving
 * the experience alone.
 */
#include "ride/progression/ExpPlayerManager.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "core/data/PLayerExpData.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "ride/progression/Money.h"

namespace {
// The next threshold ExpFill assumes when the table has no entry for level + 1.
constexpr int32_t kBaseExpAfterTheTable = 99'999;
// CheckUnlockMode passes over the mode with this ID, whatever its unlock rule.
constexpr int32_t kFirstModeId = 1;
}  // namespace

void ExpPlayerManager::PlusExp(int32_t exp) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data) {
    engine::Log::Error("[ExpPlayerManager] No data manager: the experience is lost.");
    return;
  }
  data->playerModel().playerExp = Money::Add(data->playerModel().playerExp, exp);
  UpdateExpLv();
  CheckUnlockAFterExp();
}

void ExpPlayerManager::UpdateExpLv() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data) return;
  Orvane::PlayerModel& player = data->playerModel();
  // Taking the larger value keeps a level granted by OnPlayerLevelUp that the experience alone
  // does not reach.
  player.playerExpLv = std::max(player.playerExpLv, LvWithExp(player.playerExp));
}

const Orvane::PLayerExpData* ExpPlayerManager::Table() const {
  if (expData) return expData;
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data || !data->catalogue || !data->catalogue->playerLevels) return nullptr;
  return &*data->catalogue->playerLevels;
}

int32_t ExpPlayerManager::LvWithExp(int32_t exp) const {
  const Orvane::PLayerExpData* levels = Table();
  if (!levels || levels->ListExpLv.empty()) return 0;
  const auto& table = levels->ListExpLv;
  for (size_t i = 0; i < table.size(); ++i) {
    // Entries must rise by BaseExp. With 0, 100 and 250 for Ids 1, 2 and 3, exp 100 stops at the
    // second entry and gives level 1, 101 stops at the third and gives 2, and 251 passes them all
    // and gives 3.
    if (table[i].BaseExp >= exp) return i == 0 ? 0 : table[i - 1].Id;
  }
  return table.back().Id;
}

const Orvane::ExpLevelModel* ExpPlayerManager::GetLevel(int32_t id) const {
  const Orvane::PLayerExpData* levels = Table();
  if (!levels) return nullptr;
  for (const auto& entry : levels->ListExpLv) {
    // Matches the Id, not the position in the list, so a level without an entry gives null.
    if (entry.Id == id) return &entry;
  }
  return nullptr;
}

int32_t ExpPlayerManager::CurrentBaseExpLv() const {
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  const Orvane::ExpLevelModel* entry = data ? GetLevel(data->playerModel().playerExpLv) : nullptr;
  return entry ? entry->BaseExp : 0;
}

int32_t ExpPlayerManager::BaseExpLv(int32_t exp) const {
  // Works from the level that exp itself reaches, whereas CurrentBaseExpLv uses the stored level,
  // which may be higher.
  const Orvane::ExpLevelModel* entry = GetLevel(LvWithExp(exp));
  return entry ? entry->BaseExp : 0;
}

float ExpPlayerManager::CurExpFill() const {
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!data) return 0;
  const Orvane::PlayerModel& player = data->playerModel();
  return ExpFill(player.playerExp, player.playerExpLv);
}

float ExpPlayerManager::ExpFill(int32_t exp, int32_t level) const {
  const Orvane::ExpLevelModel* current = GetLevel(level);
  const Orvane::ExpLevelModel* next = GetLevel(level + 1);
  // 64-bit values keep the subtractions below from overflowing.
  const int64_t from = current ? current->BaseExp : 0;
  const int64_t to = next ? next->BaseExp : kBaseExpAfterTheTable;
  // Shows a full bar when the thresholds do not rise, which also prevents a division by zero.
  if (to <= from) return 1;
  // Between 100 and 200, exp 150 gives 0.5; exp 80, possible after a directly granted level, is
  // clamped to 0.
  return engine::Mathf::Clamp01(static_cast<float>(exp - from) / static_cast<float>(to - from));
}

void ExpPlayerManager::CheckUnlockAFterExp() {
  CheckUnlockEndless();
  CheckUnlockMode();
  // CheckUnlockMode returns without saving when there is no mode list, and CheckUnlockEndless does
  // not save at all, so this call keeps the map and time unlocks.
  if (Orvane::DataManager* data = Orvane::DataManager::Required("saving the unlocks of a player level")) data->Save();
}

void ExpPlayerManager::CheckUnlockEndless() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::MapModel>* maps = data ? data->GetMapList() : nullptr;
  if (!maps) return;
  const int32_t level = data->playerModel().playerExpLv;
  // A price equal to the level is enough: price 5 opens at level 5. Entries with another unlock
  // type are left as they are, and nothing is locked again.
  auto opensAt = [level](CURRENCY_TYPE type, int32_t price) {
    return type == CURRENCY_TYPE::USER_LEVEL && price <= level;
  };
  for (Orvane::MapModel& map : *maps) {
    if (opensAt(map.UnlockType, map.Price)) map.Unlock = true;
    // Times are tested on their own, so one can open while its map is still locked.
    for (Orvane::TimeMap& time : map.Times) {
      if (opensAt(time.UnlockType, time.Price)) time.Unlock = true;
    }
  }
}

void ExpPlayerManager::CheckUnlockMode() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::ModeModel>* modes = data ? data->GetListMode() : nullptr;
  if (!modes) return;
  Orvane::PlayerModel& player = data->playerModel();
  for (Orvane::ModeModel& mode : *modes) {
    if (mode.ID == kFirstModeId || mode.UnlockType != CURRENCY_TYPE::USER_LEVEL) continue;
    if (mode.Price > player.playerExpLv) continue;
    // Only a mode that was still locked is announced, so repeated checks stay quiet. When several
    // open in one pass, TypeModeUnlock ends up with the last in the list.
    if (!mode.Unlock) {
      player.isNewMode = true;
      player.TypeModeUnlock = mode.Mode;
    }
    mode.Unlock = true;
  }
  data->Save();
}

void ExpPlayerManager::OnPlayerLevelUp() {
  Orvane::DataManager* data = Orvane::DataManager::Required("raising the player level");
  if (!data) return;
  data->playerModel().playerExpLv += 1;
  if (topBar) topBar->UpdatePlayerInfo();
  CheckUnlockAFterExp();
  data->Save();
}
