/*
 * Moves the player's progress between the level catalogue and the save records, and answers
 * lookups on modes and levels. Saving walks modes, campaigns and levels and copies their progress
 * fields; restoring walks the catalogue and finds each saved entry by ID, so the catalogue decides
 * what exists and the save only fills it in. The authored fields of a level are never written by a
 * restore.
 */
#include "core/data/LevelData.h"

#include <algorithm>

namespace Orvane {
namespace {

// The counterpart of RestoreLevel: a new progress field must be added to both, or it is lost at
// the next load.
LevelModelSave SaveLevel(const LevelModel& level) {
  LevelModelSave saved;
  saved.ID = level.ID;
  saved.Unlock = level.Unlock;
  saved.Completed = level.Compeleted;
  saved.Medal = level.Medal;
  saved.FirstCompleted = level.FirstCompeleted;
  saved.CompletedBonus = level.CompletedBonus;
  saved.FirstCompletedBonus = level.FirstCompletedBonus;
  saved.HighestScore = level.HighestScore;
  saved.PlayIndex = level.PlayIndex;
  return saved;
}

void RestoreLevel(LevelModel& level, const LevelModelSave& saved) {
  level.Unlock = saved.Unlock;
  level.Compeleted = saved.Completed;
  level.Medal = saved.Medal;
  level.FirstCompeleted = saved.FirstCompleted;
  level.CompletedBonus = saved.CompletedBonus;
  level.FirstCompletedBonus = saved.FirstCompletedBonus;
  level.HighestScore = saved.HighestScore;
  level.PlayIndex = saved.PlayIndex;
}

// Matching by ID rather than position keeps progress when levels are reordered or added. A level
// with no saved entry keeps its present values, and saved entries with no level are ignored.
void RestoreLevels(std::vector<LevelModel>& levels, const std::vector<LevelModelSave>& saved) {
  for (LevelModel& level : levels) {
    auto entry = std::ranges::find(saved, level.ID, &LevelModelSave::ID);
    if (entry != saved.end()) RestoreLevel(level, *entry);
  }
}

CampaginModelSave SaveCampaign(const CampaignModel& campaign) {
  CampaginModelSave saved;
  saved.Id = campaign.ID;
  saved.Name = campaign.Name;
  saved.Unlock = campaign.ID == 1;
  // Zero counts as not set yet and is saved as level 1.
  saved.CurLev = campaign.curLev == 0 ? 1 : campaign.curLev;
  for (const LevelModel& level : campaign.levels) {
    LevelModelSave entry = SaveLevel(level);
    if (level.ID == 1) entry.Unlock = true;
    saved.listLevel.push_back(entry);
  }
  return saved;
}

void RestoreCampaign(CampaignModel& campaign, const ModeModelSave& savedMode) {
  // Set before the lookup, so a campaign absent from the save still starts at level 1, with its
  // Unlock and levels untouched.
  campaign.curLev = 1;
  auto saved = std::ranges::find(savedMode.listCampaign, campaign.ID, &CampaginModelSave::Id);
  if (saved == savedMode.listCampaign.end()) return;
  campaign.Unlock = saved->Unlock;
  campaign.curLev = saved->CurLev;
  RestoreLevels(campaign.levels, saved->listLevel);
}

void ResetChoices(ModeModel& mode) {
  mode.curCampaign = 1;
  mode.curLev = 1;
  mode.curTheme = 0;
  mode.curWay = 0;
  mode.trafficDensity = 50;
}

}  // namespace

// The pointers lead into the modes' own lists, so they go stale when a list is resized, and refer
// to other levels once UnlockMode has sorted it. Campaign levels are not included.
std::vector<LevelModel*> LevelData::AllLevels() {
  std::vector<LevelModel*> all;
  for (ModeModel& mode : Modes) {
    for (LevelModel& level : mode.levels) all.push_back(&level);
  }
  return all;
}

std::vector<ModeModelSave> LevelData::SaveDataList() const {
  std::vector<ModeModelSave> list;
  list.reserve(Modes.size());
  for (const ModeModel& mode : Modes) {
    ModeModelSave saved;
    saved.Id = mode.ID;
    saved.Unlock = mode.ID == 1 || mode.Unlock;
    saved.CurLev = mode.curLev == 0 ? 1 : mode.curLev;
    saved.CurCampaign = mode.curCampaign;
    saved.CurTheme = mode.curTheme;
    saved.CurWay = mode.curWay;
    // Zero density is saved as 50, the same default that ResetChoices sets.
    saved.TrafficDensity = mode.trafficDensity == 0 ? 50 : mode.trafficDensity;
    for (const CampaignModel& campaign : mode.campaigns) saved.listCampaign.push_back(SaveCampaign(campaign));
    for (const LevelModel& level : mode.levels) saved.listLevel.push_back(SaveLevel(level));
    list.push_back(std::move(saved));
  }
  return list;
}

void LevelData::UpdateFromSaveData(const std::vector<ModeModelSave>* saveData) {
  // No save data leaves everything as it is, whereas an empty list still resets each mode's
  // choices.
  if (!saveData) return;
  for (ModeModel& mode : Modes) {
    ResetChoices(mode);
    auto saved = std::ranges::find(*saveData, mode.ID, &ModeModelSave::Id);
    if (saved == saveData->end()) continue;
    mode.Unlock = saved->Unlock;
    mode.curCampaign = saved->CurCampaign;
    mode.curLev = saved->CurLev;
    mode.curTheme = saved->CurTheme;
    mode.curWay = saved->CurWay;
    mode.trafficDensity = saved->TrafficDensity;
    for (CampaignModel& campaign : mode.campaigns) RestoreCampaign(campaign, *saved);
    RestoreLevels(mode.levels, saved->listLevel);
  }
}

void LevelData::UnlockMode(int32_t modeId, bool all) {
  auto mode = std::ranges::find(Modes, modeId, &ModeModel::ID);
  if (mode == Modes.end()) return;
  mode->Unlock = true;
  // Sorting puts the lowest ID first, so without all only that level opens: IDs 3, 1, 2 become 1,
  // 2, 3 and level 1 is unlocked. The new order stays in the catalogue.
  std::ranges::sort(mode->levels, {}, &LevelModel::ID);
  for (LevelModel& level : mode->levels) {
    level.Unlock = true;
    if (!all) break;
  }
}

LevelModel* LevelData::FirstLevel(MODE_TYPE modeType) {
  auto mode = std::ranges::find(Modes, modeType, &ModeModel::Mode);
  if (mode == Modes.end() || mode->levels.empty()) return nullptr;
  // Finds the lowest ID without reordering the list; the empty case is ruled out above because
  // min_element would return end().
  return &*std::ranges::min_element(mode->levels, {}, &LevelModel::ID);
}

LevelModel* LevelData::GetLevel(int32_t levelID, MODE_TYPE modeType) {
  auto mode = std::ranges::find(Modes, modeType, &ModeModel::Mode);
  return mode == Modes.end() ? nullptr : mode->GetLevel(levelID);
}

}  // namespace Orvane
