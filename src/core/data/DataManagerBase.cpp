/*
 * Owns the player record and the session's working copies of the catalogues, and keeps the two in
 * step. Loading copies the catalogues, sets new-game defaults, reads the save and lays the
 * record's state over the copies; gameplay then changes those copies through the lookups and
 * unlock methods. Save gathers their state back into the record before handing it to a background
 * write. Nothing is saved until loading has finished, nor in a session whose save could not be
 * read in time or at all.
 */
#include "core/data/DataManagerBase.h"

#include <algorithm>
#include <chrono>

#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "core/data/SavedValueLimits.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/UtcClock.h"

namespace Orvane {
namespace {

// Returns the first match as a pointer into the list, or null. The pointer goes stale when the
// vector is resized or replaced.
template <class T, class Key, class Member>
T* FindBy(std::vector<T>& list, const Key& key, Member member) {
  auto it = std::ranges::find(list, key, member);
  return it == list.end() ? nullptr : &*it;
}

// Looks up by place in the list, counting from 1, and not by an ID member: id 1 gives list[0],
// while 0 and size + 1 give null.
template <class T>
T* AtPosition(std::vector<T>& list, int32_t id) {
  if (id < 1 || id > static_cast<int32_t>(list.size())) return nullptr;
  return &list[static_cast<size_t>(id - 1)];
}

// Fisher-Yates from the back: slot i - 1 swaps with a random slot from 0 to i - 1. It depends on
// Range leaving out its upper bound, since j equal to i would run past the end on the first pass.
template <class T>
void Shuffle(std::vector<T>& items) {
  for (size_t i = items.size(); i > 1; --i) {
    size_t j = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(i)));
    std::swap(items[i - 1], items[j]);
  }
}

// A level already at or above the maximum is left as it is, not lowered.
void RaiseLevel(int32_t& level, int32_t maxLevel) {
  if (level < maxLevel) level += 1;
}

}  // namespace

// ---- Life and the load sequence ----

void DataManagerBase::Awake() { SAVEFILE = engine::Device::Current().PackageIdentifier(); }

void DataManagerBase::OnApplicationQuit() { FinishSaves(); }

void DataManagerBase::OnDestroy() { FinishSaves(); }

// A read still going on is left to itself: it holds nothing of the game's and nobody waits for it.
void DataManagerBase::FinishSaves() { FileDataHelper::FlushSaves(); }

// The order of steps matters: the defaults must be in place before saved state is laid over them,
// and a new player's starting items are partly read from those defaults.
engine::Routine DataManagerBase::DoLoadData() {
  CopyCatalogues();
  SetDefaultData();

  load_ = FileDataHelper::LoadAsync<PlayerModel>(SAVEFILE);
  // A steady clock is used so that a change of the device's time neither cuts the wait short nor
  // stretches it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(loadTimeoutSeconds);
  while (!load_->Done() && std::chrono::steady_clock::now() < deadline) co_await engine::NextFrame{};

  if (load_->outcome == LoadOutcome::Loaded) {
    engine::Log::Info("Load data success");
    player_ = std::move(*load_->record);
    // Comes before the bikes take their saved state, so they start from the record as brought
    // within range.
    ClampSavedValues();
    // Bikes are restored only after a successful load; otherwise they keep what SetDefaultData
    // gave them.
    if (bikes) bikes->UpdateFromSaveData(&player_.listBike);
    KeepUpgradesWithinTheirBikes();
    const bool otherGloveOwned =
        std::ranges::any_of(player_.listGlove, [](const CustomModelSave& g) { return g.ID != 1 && g.Unlock; });
    if (otherGloveOwned) player_.countBackHome = 5;
  } else {
    if (!load_->Done()) {
      engine::Log::Error("[DataManager] Load data timed out; using default data for this session.");
    }
    // A save that is slow or impossible to read must survive this run: play on without writing it.
    if (!load_->Done() || load_->outcome == LoadOutcome::Unreadable) {
      savesAllowed_ = false;
      engine::Log::Warning("[DataManager] Progress of this session will not be saved.");
    }
    // Any outcome other than Loaded starts from a fresh record, including when no save exists; in
    // that case saving stays allowed.
    player_ = PlayerModel();
    GiveStartingItems();
  }

  RestoreCatalogues();
  // Has to follow the restore, because the campaign and level it checks are looked up in the
  // levels copy that was just filled from the record.
  FallBackToAKnownLevel();
  CheckDailyLogin();
  co_await engine::EndOfFrame{};
  // Save returns at once until this is set, so the call to Save in CheckDailyLogin writes nothing
  // during a first load.
  dataLoaded = true;
}

// Changes made in play go to these copies and leave the shared catalogue as it was. Daily rewards,
// the shop and the player levels are not copied; they are read from the catalogue directly.
void DataManagerBase::CopyCatalogues() {
  if (!catalogue) catalogue = GameCatalogue::Default();
  bikes = catalogue->bikes;
  levels = catalogue->levels;
  maps = catalogue->maps;
  dailyQuests = catalogue->dailyQuests;
  words = catalogue->words;
  gloves = catalogue->gloves;
  colors = catalogue->colors;
  decals = catalogue->decals;
  keychains = catalogue->keychains;
  // The list holds pointers into the four optionals above, so it is rebuilt whenever they are
  // assigned. A missing catalogue gets no entry, and GetCustom then returns null for its type.
  customs.clear();
  for (std::optional<CustomData>* copy : {&gloves, &colors, &decals, &keychains}) {
    if (*copy) customs.push_back(&**copy);
  }
}

// Gives the copies the state of a new game: mode 1, map 1 with its first time of day, bike 1 and
// the first level of the first mode are unlocked. Modes, maps and bikes are picked by ID, the
// level by its position.
void DataManagerBase::SetDefaultData() {
  if (levels) {
    for (ModeModel& mode : levels->Modes) {
      mode.Unlock = mode.ID == 1;
      for (LevelModel& level : mode.levels) {
        level.FirstCompeleted = true;
        level.FirstCompletedBonus = true;
      }
    }
  }
  if (maps) {
    if (MapModel* first = FindBy(maps->maps, 1, &MapModel::ID)) {
      first->Unlock = true;
      if (!first->Times.empty()) first->Times.front().Unlock = true;
    }
  }
  if (bikes) {
    for (BikeModel& bike : bikes->listBike) {
      bike.Unlock = bike.ID == 1;
      // Owned progress is wiped along with the upgrades, so values authored in the catalogue
      // cannot leak into a new game.
      bike.CurLvBrake = bike.CurLvSpeed = bike.CurLvPower = bike.CurLvHandling = 0;
      bike.CurrentAds = 0;
      bike.CurrentColor = bike.DefaultColor;
      bike.CurrentDecal = bike.DefaultDecal;
      bike.CurrentKeyChain = bike.DefaultKeychain;
    }
  }
  if (levels && !levels->Modes.empty() && !levels->Modes.front().levels.empty()) {
    levels->Modes.front().levels.front().Unlock = true;
  }
}

// A new player owns the glove they wear and the first map with its first time of day from the
// start: the restore below reads ownership from the record alone.
void DataManagerBase::GiveStartingItems() {
  // CustomData::UpdateFromSaveData locks gloves missing from the list, so without this entry the
  // player would wear a locked glove.
  player_.listGlove = {CustomModelSave{player_.currentGlove, true}};
  // Reads the unlocks that SetDefaultData set on the first map, so it must run after that.
  if (maps) player_.listMap = maps->SaveDataList();
}

// A list absent from the record is passed as null, which is different from an empty list. Colours,
// decals and key chains are not restored here, because their ownership is kept per bike in
// listBike.
void DataManagerBase::RestoreCatalogues() {
  if (levels) levels->UpdateFromSaveData(&player_.listMode);
  if (gloves) gloves->UpdateFromSaveData(&player_.listGlove);
  if (maps) maps->UpdateFromSaveData(player_.listMap ? &*player_.listMap : nullptr);
  if (dailyQuests) dailyQuests->UpdateFromSaveData(player_.listQuest ? &*player_.listQuest : nullptr);
  if (words) words->UpdateFromSaveData(player_.listWord ? &*player_.listWord : nullptr);
}

void DataManagerBase::ClampSavedValues() {
  // The highest Id in the level table is the limit for the player's level. With no table, or none
  // above 1, the limit is 1.
  int32_t topPlayerLevel = 1;
  if (catalogue && catalogue->playerLevels) {
    for (const ExpLevelModel& level : catalogue->playerLevels->ListExpLv) {
      topPlayerLevel = std::max(topPlayerLevel, level.Id);
    }
  }
  std::vector<std::string> changed = SavedValueLimits::Clamp(player_, topPlayerLevel);
  if (changed.empty()) return;
  std::string keys;
  // Joins the names with commas and puts no separator before the first.
  for (const std::string& key : changed) keys += (keys.empty() ? "" : ", ") + key;
  engine::Log::Warning("[DataManager] Saved values out of range were brought within range: " + keys + ".");
}

void DataManagerBase::KeepUpgradesWithinTheirBikes() {
  if (!bikes) return;
  for (BikeModel& bike : bikes->listBike) {
    // SavedValueLimits::Clamp is not given the bikes, so their own limits are applied here. With a
    // maximum of 5, a saved 9 becomes 5 and -2 becomes 0. The inner max keeps the upper bound from
    // falling below 0, which std::clamp does not allow.
    for (int32_t* level : {&bike.CurLvPower, &bike.CurLvHandling, &bike.CurLvBrake, &bike.CurLvSpeed}) {
      *level = std::clamp(*level, 0, std::max(0, bike.MaxLvUpgrade));
    }
  }
}

// Checks the saved position from the outside in: mode, campaign, the campaign's level, then for
// career the player's own level. The first one that cannot be found sends the player back to the
// start, and without a career mode there is nowhere to go back to.
void DataManagerBase::FallBackToAKnownLevel() {
  ModeModel* career = GetMode(MODE_TYPE::CAREER);
  if (!career) return;
  auto fallBack = [&](const std::string& what) {
    engine::Log::Warning("[DataManager] The saved " + what +
                         " is not in the catalogue; going back to level 1 of the first career campaign.");
    player_.currentMode = static_cast<int32_t>(MODE_TYPE::CAREER);
    player_.currentLevel = 1;
    career->curCampaign = static_cast<int32_t>(CAMPAIGN_MODE_TYPE::LIBERTY);
    // CurrentCampaign reads currentMode and curCampaign, so both must be set before this call for
    // it to find the starting campaign.
    if (CampaignModel* liberty = CurrentCampaign()) liberty->curLev = 1;
  };
  ModeModel* mode = CurrentModeModel();
  if (!mode) return fallBack("mode " + std::to_string(player_.currentMode));
  CampaignModel* campaign = CurrentCampaign();
  // A mode that has no campaigns at all is valid, so a missing campaign counts only when the mode
  // has some.
  if (!mode->campaigns.empty() && !campaign) return fallBack("campaign " + std::to_string(mode->curCampaign));
  if (campaign && !campaign->GetLevel(campaign->curLev)) return fallBack("level " + std::to_string(campaign->curLev));
  if (mode == career && !CurrentLevel()) {
    fallBack("level " + std::to_string(player_.currentLevel));
  }
}

// Touches the file alone: the record and the copies in memory keep their values, and a later Save
// writes them out again.
void DataManagerBase::ResetData() { FileDataHelper::Delete(SAVEFILE); }

// ---- Saving ----

void DataManagerBase::Save() {
  // Before loading ends the record may still hold defaults, and writing those would replace the
  // player's real save.
  if (!dataLoaded) return;
  if (!savesAllowed_) return ReportSaveProblem(SaveProblem::SavingOff);
  // Ownership and upgrades are changed on the catalogue copies, so they must be gathered into the
  // record before it is written.
  RefreshSaveLists();
  // The error may arrive after this manager is gone, so the callback holds a Ref and checks it
  // instead of using this.
  engine::Ref<DataManagerBase> self(this);
  FileDataHelper::SaveAsync(SAVEFILE, player_, [self](const SaveError& error) {
    if (DataManagerBase* manager = self.Get()) manager->OnSaveError(error);
  });
}

// The reverse of the restore. A catalogue that is absent leaves its list in the record alone, so
// saved ownership is not wiped for lack of it. Replacing the vectors makes earlier pointers from
// the ...Save lookups stale.
void DataManagerBase::RefreshSaveLists() {
  if (bikes) player_.listBike = bikes->SaveDataList();
  if (levels) player_.listMode = levels->SaveDataList();
  if (gloves) player_.listGlove = gloves->SaveDataList();
  if (maps) player_.listMap = maps->SaveDataList();
  if (dailyQuests) player_.listQuest = dailyQuests->SaveDataList();
  if (words) player_.listWord = words->SaveDataList();
}

void DataManagerBase::OnSaveError(const SaveError& error) {
  engine::Log::Error("SAVE GAME ERROR: " + error.message);
  if (DurableFile::IsDiskFull(error.code)) {
    // Raised on each failed write with a full disk, whereas ReportSaveProblem reports each kind of
    // problem once.
    DiskFullAction.Raise();
    ReportSaveProblem(SaveProblem::DiskFull);
  } else if (DurableFile::IsNotWritable(error.code)) {
    ReportSaveProblem(SaveProblem::FolderNotWritable);
  } else {
    ReportSaveProblem(SaveProblem::WriteFailed);
  }
}

void DataManagerBase::ReportSaveProblem(SaveProblem problem) {
  // insert says whether the problem is new to the set, so repeated failures of one kind raise the
  // event a single time.
  if (reportedProblems_.insert(problem).second) SaveProblemAction.Raise(problem);
}

void DataManagerBase::CheckDailyLogin() {
  const int64_t now = engine::UtcClock::Current().NowTicks();
  const int64_t today = engine::UtcClock::DayNumber(now);
  PlayerModel& player = player_;

  // The daily-login reward rolls over a whole day after the last claim, or at the first UTC
  // midnight after it.
  const bool rewardRollsOver = player.lastClaim == 0 || now - player.lastClaim >= engine::kTicksPerDay ||
                               today == engine::UtcClock::DayNumber(player.lastClaim) + 1;
  // A claim at 23:30 UTC on day 100 rolls over at midnight, half an hour later, because day 101 is
  // the day after. If the clock is set back before the claim, nothing rolls over.
  if (rewardRollsOver) {
    // The count goes up only if the last reward was claimed. Clearing the flag next keeps a second
    // check on the same day from counting again.
    if (player.dailyReward) player.dayLogin += 1;
    player.dailyReward = false;
    player.dailyRewardShow = false;
  }

  // The day's own allowances (the free spin and its counters, the free-reward ads) come back on a
  // new UTC date only, so restarting the app on the same day gives nothing again.
  if (today >= engine::UtcClock::DayNumber(player.lastLogin) + 1) {
    player.dailyRewardShow = false;
    player.isDailySpin = false;
    player.dailyGacha = 1;
    player.dailySpin = 1;
    player.ResetAdsFree();
  }

  // Written after the date check above, which needs the time of the previous login.
  player.lastLogin = now;
  Save();
}

// ---- Bikes ----

BikeModel* DataManagerBase::GetBike(int32_t carId, int32_t offset) {
  const int32_t total = TotalCar();
  // Steps through the IDs 1 to total and wraps at both ends. With 5 bikes, bike 5 and offset 1
  // give 6 % 6 = 0, which becomes 1; bike 1 and offset -1 give 0, which becomes 5. It relies on
  // IDs running from 1 without gaps, and the + 1 also keeps the divisor above zero when there are
  // no bikes.
  int32_t id = (carId + offset) % (total + 1);
  if (id == 0) id = offset < 0 ? total : 1;
  return bikes ? FindBy(bikes->listBike, id, &BikeModel::ID) : nullptr;
}

int32_t DataManagerBase::TotalCar() const { return bikes ? static_cast<int32_t>(bikes->listBike.size()) : 0; }

BikeModel* DataManagerBase::CurrentBike() {
  if (!bikes || bikes->listBike.empty()) return nullptr;
  // Zero or less means no choice yet and gives the first bike, while a positive ID not in the list
  // gives null.
  if (player_.currentBike <= 0) return &bikes->listBike.front();
  return FindBy(bikes->listBike, player_.currentBike, &BikeModel::ID);
}

// Reads the record's list, not the working copy. An unlock made on the bike itself shows up here
// once RefreshSaveLists has run.
BikeModelSave* DataManagerBase::CurrentBikeSave() {
  if (player_.listBike.empty()) return nullptr;
  if (player_.currentBike <= 0) return &player_.listBike.front();
  return FindBy(player_.listBike, player_.currentBike, &BikeModelSave::ID);
}

BikeModelSave* DataManagerBase::GetBikeSave(int32_t id) { return FindBy(player_.listBike, id, &BikeModelSave::ID); }

CustomModelSave* DataManagerBase::GetColorSave(int32_t id) {
  BikeModelSave* bike = CurrentBikeSave();
  return bike ? FindBy(bike->listColor, id, &CustomModelSave::ID) : nullptr;
}

CustomModelSave* DataManagerBase::GetDecalSave(int32_t id) {
  BikeModelSave* bike = CurrentBikeSave();
  return bike ? FindBy(bike->listDecal, id, &CustomModelSave::ID) : nullptr;
}

CustomModelSave* DataManagerBase::GetKeyChainSave(int32_t id) {
  BikeModelSave* bike = CurrentBikeSave();
  return bike ? FindBy(bike->listKeychain, id, &CustomModelSave::ID) : nullptr;
}

CustomModelSave* DataManagerBase::GetGloveSave(int32_t id) {
  return FindBy(player_.listGlove, id, &CustomModelSave::ID);
}

void DataManagerBase::UnlockBike(int32_t carId) {
  if (!bikes) return;
  for (BikeModel& bike : bikes->listBike) {
    if (bike.ID == carId) bike.Unlock = true;
  }
}

void DataManagerBase::UnlockAllBike() {
  if (!bikes) return;
  for (BikeModel& bike : bikes->listBike) bike.Unlock = true;
}

// The member pointer picks which of the bike's lists to search, so colours, decals and key chains
// share this code. The unlock applies to the current bike alone, and an id its list lacks is
// ignored.
void DataManagerBase::UnlockOnCurrentBike(std::vector<CustomModelSave> BikeModelBase::*list, int32_t id) {
  BikeModel* bike = CurrentBike();
  if (!bike) return;
  if (CustomModelSave* entry = FindBy(bike->*list, id, &CustomModelSave::ID)) entry->Unlock = true;
}

void DataManagerBase::UnlockColor(int32_t id) { UnlockOnCurrentBike(&BikeModelBase::color, id); }

void DataManagerBase::UnlockDecal(int32_t id) { UnlockOnCurrentBike(&BikeModelBase::decal, id); }

void DataManagerBase::UnlockKeychain(int32_t id) { UnlockOnCurrentBike(&BikeModelBase::keychain, id); }

void DataManagerBase::UnlockGlove(int32_t id) {
  if (CustomModel* glove = GetGlove(id)) glove->Unlock = true;
}

// The result tells whether the type is an item that can be unlocked, not whether the id was found.
// False leaves other kinds of reward to the caller.
bool DataManagerBase::UnlockItem(REWARD_TYPE type, int32_t id) {
  switch (type) {
    case REWARD_TYPE::BIKE:
      UnlockBike(id);
      return true;
    case REWARD_TYPE::GLOVE:
      UnlockGlove(id);
      return true;
    case REWARD_TYPE::COLOR:
      UnlockColor(id);
      return true;
    case REWARD_TYPE::DECAL:
      UnlockDecal(id);
      return true;
    case REWARD_TYPE::KEYCHAIN:
      UnlockKeychain(id);
      return true;
    default:
      return false;
  }
}

void DataManagerBase::UpgradeBike(UPGRADE_TYPE type) {
  BikeModel* bike = CurrentBike();
  if (!bike) return;
  switch (type) {
    case UPGRADE_TYPE::Power:
      RaiseLevel(bike->CurLvPower, bike->MaxLvUpgrade);
      break;
    case UPGRADE_TYPE::Handling:
      RaiseLevel(bike->CurLvHandling, bike->MaxLvUpgrade);
      break;
    case UPGRADE_TYPE::Brake:
      RaiseLevel(bike->CurLvBrake, bike->MaxLvUpgrade);
      break;
    case UPGRADE_TYPE::MaxSpeed:
      break;
  }
}

BikeModel* DataManagerBase::GetRandomBike() {
  if (!bikes) return nullptr;
  std::vector<BikeModel*> locked;
  for (BikeModel& bike : bikes->listBike) {
    if (!bike.Unlock) locked.push_back(&bike);
  }
  // With nothing left to win there is no valid index to draw, so the result is null.
  if (locked.empty()) return nullptr;
  return locked[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(locked.size())))];
}

std::vector<BikeModel*> DataManagerBase::RandomBike(BIKE_CLASS className, int totalBike) {
  std::vector<BikeModel*> chosen;
  if (!bikes) return chosen;
  for (BikeModel& bike : bikes->listBike) {
    if (!bike.Unlock && bike.Class == className) chosen.push_back(&bike);
  }
  // Shuffled before the cut, so the bikes kept are a random sample and not the first of the list.
  Shuffle(chosen);
  // With 6 locked bikes and totalBike 3, three remain. With fewer bikes than asked for, all of
  // them are returned, and a negative count gives an empty list.
  if (static_cast<int>(chosen.size()) > totalBike) chosen.resize(static_cast<size_t>(std::max(totalBike, 0)));
  return chosen;
}

bool DataManagerBase::IsUnlockAllBike() const {
  // Having no bikes, or an empty list, counts as having them all.
  return !bikes || std::ranges::all_of(bikes->listBike, &BikeModel::Unlock);
}

// ---- Customisation items ----

CustomModel* DataManagerBase::GetColor(int32_t colorId) {
  // Goes by position in the list, while decals, key chains and gloves are found by ID. The two
  // agree when items are numbered as CustomData::ForceData does.
  return colors ? AtPosition(colors->listItems, colorId) : nullptr;
}

CustomModel* DataManagerBase::GetDecal(int32_t id) { return GetCustom(CUSTOM_TYPE::DECAL, id); }

CustomModel* DataManagerBase::GetKeyChain(int32_t id) { return GetCustom(CUSTOM_TYPE::KEYCHAIN, id); }

CustomModel* DataManagerBase::GetGlove(int32_t gloveId) { return gloves ? gloves->GetCustom(gloveId) : nullptr; }

CustomModel* DataManagerBase::GetCustom(CUSTOM_TYPE type, int32_t id) {
  auto it = std::ranges::find(customs, type, &CustomData::type);
  return it == customs.end() ? nullptr : (*it)->GetCustom(id);
}

CustomModel* DataManagerBase::GetRandomItem(CUSTOM_TYPE type) {
  auto it = std::ranges::find(customs, type, &CustomData::type);
  if (it == customs.end()) return nullptr;
  std::vector<CustomModel*> locked;
  for (CustomModel& item : (*it)->listItems) {
    if (!item.Unlock) locked.push_back(&item);
  }
  if (locked.empty()) return nullptr;
  return locked[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(locked.size())))];
}

// ---- Modes, campaigns and levels ----

LevelModel* DataManagerBase::GetLevel(int32_t levelId) {
  return levels ? levels->GetLevel(levelId, static_cast<MODE_TYPE>(player_.currentMode)) : nullptr;
}

// The mode is matched along with the ID, so levels in different modes can share an ID.
LevelModel* DataManagerBase::GetLevel(int32_t levelId, MODE_TYPE mode) {
  if (!levels) return nullptr;
  for (LevelModel* level : levels->AllLevels()) {
    if (level->ID == levelId && level->Mode == mode) return level;
  }
  return nullptr;
}

LevelModel* DataManagerBase::GetLevelNonCareer(int32_t modeId) {
  ModeModel* mode = GetMode(modeId);
  return mode ? mode->GetLevel(1) : nullptr;
}

// Relies on the career mode being the first in the record's list. The entry is as of the last
// refresh of the save lists.
LevelModelSave* DataManagerBase::GetLvCareerSave(int32_t id) {
  if (player_.listMode.empty()) return nullptr;
  return FindBy(player_.listMode.front().listLevel, id, &LevelModelSave::ID);
}

ModeModel* DataManagerBase::GetMode(int32_t id) { return levels ? FindBy(levels->Modes, id, &ModeModel::ID) : nullptr; }

// Searches the Mode member, while the overload above searches ID. CurrentModeModel uses this one,
// so currentMode must hold a MODE_TYPE value.
ModeModel* DataManagerBase::GetMode(MODE_TYPE mode) {
  return levels ? FindBy(levels->Modes, mode, &ModeModel::Mode) : nullptr;
}

ModeModel* DataManagerBase::CurrentModeModel() { return GetMode(static_cast<MODE_TYPE>(player_.currentMode)); }

CampaignModel* DataManagerBase::CurrentCampaign() {
  ModeModel* mode = CurrentModeModel();
  if (!mode) return nullptr;
  // curCampaign is compared with the campaign's Mode here, while GoToNextLvCamp stores a
  // campaign's ID in it, so those two numbers must agree.
  return FindBy(mode->campaigns, static_cast<CAMPAIGN_MODE_TYPE>(mode->curCampaign), &CampaignModel::Mode);
}

CampaignModel* DataManagerBase::NextCampaign() {
  ModeModel* mode = CurrentModeModel();
  CampaignModel* current = CurrentCampaign();
  if (!mode || !current) return nullptr;
  // Campaigns follow one another by ID, so a gap in the numbering ends the sequence with null, as
  // the last campaign does.
  return FindBy(mode->campaigns, current->ID + 1, &CampaignModel::ID);
}

LevelModel* DataManagerBase::CurrentLevel() {
  if (!levels) return nullptr;
  // Career and time-trial levels are held in their campaigns.
  if (CampaignModel* campaign = CurrentCampaign()) {
    // Zero or less means no level chosen yet and gives the campaign's first.
    if (player_.currentLevel <= 0) return campaign->levels.empty() ? nullptr : &campaign->levels.front();
    return campaign->GetLevel(player_.currentLevel);
  }
  // Used when the current mode has no matching campaign, so the search covers all levels and
  // checks the mode too.
  std::vector<LevelModel*> all = levels->AllLevels();
  if (player_.currentLevel <= 0) return all.empty() ? nullptr : all.front();
  const auto mode = static_cast<MODE_TYPE>(player_.currentMode);
  for (LevelModel* level : all) {
    if (level->ID == player_.currentLevel && level->Mode == mode) return level;
  }
  return nullptr;
}

// Career levels live in the career mode's campaigns; the first campaign is the one walked.
LevelModel* DataManagerBase::HighestLevelUnlock() {
  ModeModel* mode = GetMode(1);
  if (!mode || mode->campaigns.empty() || mode->campaigns.front().levels.empty()) return nullptr;
  std::vector<LevelModel>& career = mode->campaigns.front().levels;
  LevelModel* highest = &career.front();
  for (LevelModel& level : career) {
    // Stops at the first locked level: with 1 to 3 unlocked, 4 locked and 5 unlocked, the answer
    // is level 3. The first level is returned even if it is locked.
    if (!level.Unlock) break;
    highest = &level;
  }
  return highest;
}

// Puts the player on the unlocked level with the highest ID in the mode: with 1, 2 and 5 unlocked
// that is 5. With none unlocked it is 1. The change is not saved here.
void DataManagerBase::SetCurrentMode(int32_t mode) {
  player_.currentMode = mode;
  int32_t highest = 0;
  bool found = false;
  if (levels) {
    for (LevelModel* level : levels->AllLevels()) {
      if (level->Unlock && level->Mode == static_cast<MODE_TYPE>(mode) && (!found || level->ID > highest)) {
        highest = level->ID;
        found = true;
      }
    }
  }
  player_.currentLevel = !found || highest < 2 ? 1 : highest;
}

int32_t DataManagerBase::TotalMode() const { return levels ? static_cast<int32_t>(levels->Modes.size()) : 0; }

int32_t DataManagerBase::TotalLevel() const {
  if (!levels) return 0;
  size_t count = 0;
  // Levels held in campaigns are not part of this total.
  for (const ModeModel& mode : levels->Modes) count += mode.levels.size();
  return static_cast<int32_t>(count);
}

void DataManagerBase::UnlockAllLevel() {
  if (!levels) return;
  for (LevelModel* level : levels->AllLevels()) level->Unlock = true;
}

// Moves the position to the level after the one ridden and returns the campaign it lies in, or
// NONE when there is nowhere to go. Past a campaign's last level it moves to the next campaign and
// starts that at level 1. It changes the copies and leaves saving to the caller.
CAMPAIGN_MODE_TYPE DataManagerBase::GoToNextLvCamp(const LevelModel* rideLevel) {
  if (!rideLevel) return CAMPAIGN_MODE_TYPE::NONE;
  CampaignModel* campaign = CurrentCampaign();
  if (!campaign) return CAMPAIGN_MODE_TYPE::NONE;
  if (LevelModel* next = campaign->GetLevel(rideLevel->ID + 1)) {
    campaign->curLev = next->ID;
    return campaign->Mode;
  }
  CampaignModel* nextCampaign = NextCampaign();
  ModeModel* career = GetMode(1);
  if (!nextCampaign || !career) return CAMPAIGN_MODE_TYPE::NONE;
  career->curCampaign = nextCampaign->ID;
  // curCampaign has just changed, so in career mode this lookup finds the new campaign, not the
  // one finished.
  if (CampaignModel* nowCurrent = CurrentCampaign()) nowCurrent->curLev = 1;
  return nextCampaign->Mode;
}

// Answers for modes 1 and 2 only. In other modes the result is null, so the campaign totals below
// come out as 0 and CheckCampaign as false.
CampaignModel* DataManagerBase::FindCampaign(CAMPAIGN_MODE_TYPE campaignMode) {
  if (player_.currentMode != 1 && player_.currentMode != 2) return nullptr;
  ModeModel* mode = CurrentModeModel();
  return mode ? FindBy(mode->campaigns, campaignMode, &CampaignModel::Mode) : nullptr;
}

int32_t DataManagerBase::TotalCompletedCampaign(CAMPAIGN_MODE_TYPE campaignMode) {
  CampaignModel* campaign = FindCampaign(campaignMode);
  // Counts unlocked levels, whether or not they were completed.
  return campaign ? static_cast<int32_t>(std::ranges::count_if(campaign->levels, &LevelModel::Unlock)) : 0;
}

int32_t DataManagerBase::TotalLevelCampaign(CAMPAIGN_MODE_TYPE campaignMode) {
  CampaignModel* campaign = FindCampaign(campaignMode);
  return campaign ? static_cast<int32_t>(campaign->levels.size()) : 0;
}

int32_t DataManagerBase::TotalMedalCampaign(CAMPAIGN_MODE_TYPE campaignMode) {
  CampaignModel* campaign = FindCampaign(campaignMode);
  return campaign ? static_cast<int32_t>(std::ranges::count_if(campaign->levels, &LevelModel::Medal)) : 0;
}

int32_t DataManagerBase::TotalMedal() {
  if (player_.currentMode != 1 && player_.currentMode != 2) return 0;
  ModeModel* mode = CurrentModeModel();
  if (!mode) return 0;
  int32_t medals = 0;
  for (const CampaignModel& campaign : mode->campaigns) {
    medals += static_cast<int32_t>(std::ranges::count_if(campaign.levels, &LevelModel::Medal));
  }
  return medals;
}

bool DataManagerBase::CheckCampaign(CAMPAIGN_MODE_TYPE mode) {
  CampaignModel* campaign = FindCampaign(mode);
  return campaign && campaign->Unlock;
}

// Three campaigns have a condition and the others are open from the start. A gated one opens when
// all levels of the previous campaign are unlocked and the mode's medals reach numberMedal, or
// when it is already unlocked: with 10 of 10 levels and 12 medals against a required 12, it opens.
bool DataManagerBase::CheckUnlockCampaign(CAMPAIGN_MODE_TYPE campaignMode, int32_t numberMedal) {
  if (campaignMode != CAMPAIGN_MODE_TYPE::DUST && campaignMode != CAMPAIGN_MODE_TYPE::MIDNIGHT &&
      campaignMode != CAMPAIGN_MODE_TYPE::ASPEN) {
    return true;
  }
  // The previous campaign is the enum value one lower, so the order of CAMPAIGN_MODE_TYPE is part
  // of this rule.
  const auto previous = static_cast<CAMPAIGN_MODE_TYPE>(static_cast<int32_t>(campaignMode) - 1);
  // A previous campaign that is not found gives 0 == 0 and counts as done, which leaves the medals
  // to decide.
  const bool previousDone = TotalCompletedCampaign(previous) == TotalLevelCampaign(previous);
  if (previousDone && TotalMedal() >= numberMedal) return true;
  return CheckCampaign(campaignMode);
}

// ---- Maps, quests, words, rewards and the shop ----

MapModel* DataManagerBase::GetMap(int32_t id) { return maps ? maps->GetMap(id) : nullptr; }

std::vector<TimeMap>* DataManagerBase::GetTimeList(int32_t id) {
  MapModel* map = GetMap(id);
  return map ? &map->Times : nullptr;
}

WordModel* DataManagerBase::GetWord(int32_t id) { return words ? FindBy(words->listWord, id, &WordModel::Id) : nullptr; }

DailyQuestModel* DataManagerBase::GetDailyQuest(int32_t id) {
  return dailyQuests ? FindBy(dailyQuests->listQuest, id, &DailyQuestModel::Id) : nullptr;
}

const RewardModel* DataManagerBase::GetDailyReward(int32_t id) const {
  if (!catalogue || !catalogue->dailyRewards) return nullptr;
  const auto& list = catalogue->dailyRewards->listItems;
  // Rewards go by position from 1: id 1 is the first item, and an id past the end gives null.
  if (id < 1 || id > static_cast<int32_t>(list.size())) return nullptr;
  return &list[static_cast<size_t>(id - 1)];
}

const ShopProduct* DataManagerBase::GetShopProduct(ProductEvent productEvent) const {
  if (!catalogue || !catalogue->shop) return nullptr;
  return catalogue->shop->GetProductByEvent(productEvent);
}

// These hand out the working lists themselves, so a caller's change to saved state is picked up by
// the next Save. Null means the catalogue is absent, not that the list is empty.
std::vector<ModeModel>* DataManagerBase::GetListMode() { return levels ? &levels->Modes : nullptr; }
std::vector<BikeModel>* DataManagerBase::GetBikeList() { return bikes ? &bikes->listBike : nullptr; }
std::vector<CustomModel>* DataManagerBase::GetColorList() { return colors ? &colors->listItems : nullptr; }
std::vector<CustomModel>* DataManagerBase::GetDecalList() { return decals ? &decals->listItems : nullptr; }
std::vector<CustomModel>* DataManagerBase::GetGloveList() { return gloves ? &gloves->listItems : nullptr; }
std::vector<CustomModel>* DataManagerBase::GetKeyChainList() { return keychains ? &keychains->listItems : nullptr; }
std::vector<MapModel>* DataManagerBase::GetMapList() { return maps ? &maps->maps : nullptr; }
std::vector<DailyQuestModel>* DataManagerBase::GetDailyQuestList() {
  return dailyQuests ? &dailyQuests->listQuest : nullptr;
}
std::vector<WordModel>* DataManagerBase::GetWordList() { return words ? &words->listWord : nullptr; }

// ---- The player ----

bool DataManagerBase::IsInterStart() const {
  // The threshold itself counts: with InterStartFromLevel at 3, a completeCount of 3 passes and 2
  // does not.
  return Remote().InterStartLevel && player_.completeCount >= Remote().InterStartFromLevel;
}

bool DataManagerBase::IsInterWin() const { return player_.completeCount >= Remote().InterCompletedFromLevel; }

bool DataManagerBase::UserOrganic() const { return Remote().RemoteAds && player_.organic; }

bool DataManagerBase::LoadAdsOpen() const { return !player_.chooseLang || !player_.chooseAge; }

// Works on the copies and does not save. Colours, decals and key chains are left as they are.
void DataManagerBase::UnlockAll() {
  UnlockAllBike();
  if (maps) {
    for (MapModel& map : maps->maps) {
      map.Unlock = true;
      for (TimeMap& time : map.Times) time.Unlock = true;
    }
  }
  if (levels) {
    for (ModeModel& mode : levels->Modes) {
      mode.Unlock = true;
      for (LevelModel& level : mode.levels) level.Unlock = true;
      // Campaigns hold levels of their own, apart from mode.levels, so both sets have to be
      // walked.
      for (CampaignModel& campaign : mode.campaigns) {
        campaign.Unlock = true;
        for (LevelModel& level : campaign.levels) level.Unlock = true;
      }
    }
  }
  if (gloves) {
    for (CustomModel& glove : gloves->listItems) glove.Unlock = true;
  }
}

void DataManagerBase::UnlockPlayer() {
  player_.currentCash += 1000000;
  player_.currentGold += 1000;
  player_.playerExpLv = 49;
}

// ---- Statistics ----

std::string DataManagerBase::TotalTimeDrive() const {
  const int32_t seconds = player_.totalRideTime;
  // Minutes come from what is left after whole hours, and spare seconds are dropped: 3725 gives 1
  // hour with 125 seconds left, so "1h2m". Minutes are not padded.
  return std::to_string(seconds / 3600) + "h" + std::to_string(seconds % 3600 / 60) + "m";
}

int32_t DataManagerBase::MaxSpeedAllBike() const {
  int32_t best = 0;
  if (!bikes) return best;
  // Locked bikes take part too. A base of 120 with 3 upgrades of 5 counts as 135.
  for (const BikeModel& bike : bikes->listBike) best = std::max(best, bike.SpeedBase + bike.CurLvSpeed * bike.SpeedUpPerLv);
  return best;
}

int32_t DataManagerBase::BikeOwnCount() const {
  // Counts in the record's list, so a bike unlocked since the last refresh of the save lists is
  // not included yet.
  return static_cast<int32_t>(std::ranges::count_if(player_.listBike, &BikeModelSave::Unlock));
}

int32_t DataManagerBase::LevelCompleteCount() const {
  if (!levels) return 0;
  int32_t count = 0;
  for (const ModeModel& mode : levels->Modes) {
    count += static_cast<int32_t>(std::ranges::count_if(mode.levels, &LevelModel::Compeleted));
    // Unlike TotalLevel, this count takes in the campaigns' levels as well.
    for (const CampaignModel& campaign : mode.campaigns) {
      count += static_cast<int32_t>(std::ranges::count_if(campaign.levels, &LevelModel::Compeleted));
    }
  }
  return count;
}

}  // namespace Orvane
