#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data/GameCatalogue.h"
#include "core/data/LoadTask.h"
#include "core/data/PlayerModel.h"
#include "core/data/RemoteConfig.h"
#include "core/data/SaveError.h"
#include "core/data/SaveProblem.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Orvane {

// The single owner of the player's data. At start it copies the authored catalogues, gives them a
// new player's state, reads the save, restores the saved state into the copies and runs the
// daily-login check; afterwards the game reads and changes the record and the copies directly and
// calls Save(). Every lookup returns null when nothing matches.
class DataManagerBase : public engine::Component {
 public:
  // The save file's name: the package identifier, read at creation (".gd" is added by the file helper).
  std::string SAVEFILE;
  static constexpr float LOAD_DATA_TIMEOUT = 10;
  // How long the load waits for the save to be read, in wall-clock seconds: it guards against a
  // slow disk, and frames may run faster than real time (headless runs).
  float loadTimeoutSeconds = LOAD_DATA_TIMEOUT;

  bool AutoUnlockMode = true;
  // The authored catalogues; the game's own when left unset at load.
  std::shared_ptr<const GameCatalogue> catalogue;
  bool dataLoaded = false;
  // The run-time copies, unset when their catalogue is missing.
  std::optional<LevelData> levels;
  std::optional<MapData> maps;
  std::optional<DailyQuestData> dailyQuests;
  std::optional<WordData> words;
  std::optional<BikeData> bikes;
  std::optional<CustomData> colors;
  std::optional<CustomData> decals;
  std::optional<CustomData> gloves;
  std::optional<CustomData> keychains;
  std::vector<CustomData*> customs;  // gloves, colours, decals, key chains
  bool DebugMode = false;
  bool AF_Conversion = false;
  RemoteConfig remoteConfig;  // the built-in remote values, until remote configuration replaces them
  engine::Event<> DiskFullAction;
  // Raised once per cause and run when progress stops reaching the disk.
  engine::Event<SaveProblem> SaveProblemAction;

  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The load sequence; dataLoaded is set at its end.
  engine::Routine DoLoadData();
  // Writes the whole record through the save queue; does nothing before the data is loaded.
  void Save();
  // Deletes the save file.
  void ResetData();

  PlayerModel& playerModel() { return player_; }
  const PlayerModel& playerModel() const { return player_; }
  // False when this run must not write the save because the file on disk could not be read.
  bool SavesAllowed() const { return savesAllowed_; }

  // Bikes.
  BikeModel* GetBike(int32_t carId, int32_t offset = 0);
  int32_t TotalCar() const;
  BikeModel* CurrentBike();
  BikeModelSave* CurrentBikeSave();
  BikeModelSave* GetBikeSave(int32_t id);
  CustomModelSave* GetColorSave(int32_t id);
  CustomModelSave* GetDecalSave(int32_t id);
  CustomModelSave* GetKeyChainSave(int32_t id);
  CustomModelSave* GetGloveSave(int32_t id);
  void UnlockBike(int32_t carId);
  void UnlockAllBike();
  void UnlockColor(int32_t id);
  void UnlockDecal(int32_t id);
  void UnlockKeychain(int32_t id);
  void UnlockGlove(int32_t id);
  // Unlocks a bike or customisation item won as a reward; false for a reward that is no item.
  bool UnlockItem(REWARD_TYPE type, int32_t id);
  void UpgradeBike(UPGRADE_TYPE type);
  // A random locked bike, or null; up to totalBike locked bikes of a class, in random order.
  BikeModel* GetRandomBike();
  std::vector<BikeModel*> RandomBike(BIKE_CLASS className, int totalBike);
  bool IsUnlockAllBike() const;

  // Customisation items.
  CustomModel* GetColor(int32_t colorId);
  CustomModel* GetDecal(int32_t id);
  CustomModel* GetKeyChain(int32_t id);
  CustomModel* GetGlove(int32_t gloveId);
  CustomModel* GetCustom(CUSTOM_TYPE type, int32_t id);
  CustomModel* GetRandomItem(CUSTOM_TYPE type);

  // Modes, campaigns and levels.
  LevelModel* GetLevel(int32_t levelId);
  LevelModel* GetLevel(int32_t levelId, MODE_TYPE mode);
  LevelModel* GetLevelNonCareer(int32_t modeId);
  LevelModelSave* GetLvCareerSave(int32_t id);
  ModeModel* GetMode(int32_t id);
  ModeModel* GetMode(MODE_TYPE mode);
  ModeModel* CurrentModeModel();
  CampaignModel* CurrentCampaign();
  CampaignModel* NextCampaign();
  LevelModel* CurrentLevel();
  LevelModel* HighestLevelUnlock();
  int32_t CurrentMode() const { return player_.currentMode; }
  // Stores the mode and moves to its highest unlocked level.
  void SetCurrentMode(int32_t mode);
  int32_t TotalMode() const;
  int32_t TotalLevel() const;
  int32_t TotalLevelUnlock() const { return player_.completeCount; }
  void UnlockAllLevel();
  // After a ride of rideLevel: moves to the next level of the current campaign, else to the next
  // campaign; the campaign now current, or NONE.
  CAMPAIGN_MODE_TYPE GoToNextLvCamp(const LevelModel* rideLevel);

  // Campaign counts over the current mode's campaigns (0 outside career and time trial).
  int32_t TotalCompletedCampaign(CAMPAIGN_MODE_TYPE campaignMode);
  int32_t TotalLevelCampaign(CAMPAIGN_MODE_TYPE campaignMode);
  int32_t TotalMedalCampaign(CAMPAIGN_MODE_TYPE campaignMode);
  int32_t TotalMedal();
  bool CheckCampaign(CAMPAIGN_MODE_TYPE mode);
  bool CheckUnlockCampaign(CAMPAIGN_MODE_TYPE campaignMode, int32_t numberMedal);

  // Maps, quests, words, rewards and the shop.
  MapModel* GetMap(int32_t id);
  std::vector<TimeMap>* GetTimeList(int32_t id);
  WordModel* GetWord(int32_t id);
  DailyQuestModel* GetDailyQuest(int32_t id);
  const RewardModel* GetDailyReward(int32_t id) const;
  const ShopProduct* GetShopProduct(ProductEvent productEvent) const;

  // The live lists (null when their catalogue is missing).
  std::vector<ModeModel>* GetListMode();
  std::vector<BikeModel>* GetBikeList();
  std::vector<CustomModel>* GetColorList();
  std::vector<CustomModel>* GetDecalList();
  std::vector<CustomModel>* GetGloveList();
  std::vector<CustomModel>* GetKeyChainList();
  std::vector<MapModel>* GetMapList();
  std::vector<DailyQuestModel>* GetDailyQuestList();
  std::vector<WordModel>* GetWordList();

  // The player.
  const RemoteConfig& Remote() const { return player_.remoteConfig; }
  bool ShowDaily() const { return player_.ShowDaily(); }
  bool IsInterStart() const;
  bool IsInterWin() const;
  bool UserOrganic() const;
  bool LoadAdsOpen() const;
  void UnlockAll();
  void UnlockPlayer();

  // Statistics.
  std::string TotalTimeDrive() const;
  int32_t MaxSpeedAllBike() const;
  int32_t BikeOwnCount() const;
  int32_t LevelCompleteCount() const;

 protected:
  void CheckDailyLogin();
  void OnSaveError(const SaveError& error);
  void ReportSaveProblem(SaveProblem problem);

  PlayerModel player_;

 private:
  void CopyCatalogues();
  void SetDefaultData();
  void GiveStartingItems();
  void RestoreCatalogues();
  // Keeps what the save holds within what the game can hold (see SavedValueLimits).
  void ClampSavedValues();
  void KeepUpgradesWithinTheirBikes();
  // A mode, campaign or level the catalogue lacks gives way to the first career level.
  void FallBackToAKnownLevel();
  void RefreshSaveLists();
  void FinishSaves();
  CampaignModel* FindCampaign(CAMPAIGN_MODE_TYPE campaignMode);
  void UnlockOnCurrentBike(std::vector<CustomModelSave> BikeModelBase::*list, int32_t id);

  bool savesAllowed_ = true;
  std::set<SaveProblem> reportedProblems_;
  std::shared_ptr<LoadTask<PlayerModel>> load_;
};

}  // namespace Orvane
