/*
 * Runs DataManager through loading, play and saving against real files in a test folder, with a
 * clock and disk faults that the tests control. Most tests make a manager on the game's
 * catalogues, start its loading routine and step the engine until dataLoaded is set, then check
 * the player, the lookups or the file. Loading and saving finish over later frames, so a test has
 * to wait for them before it looks at the result. Several tests write or edit a save first, to see
 * how loading treats old, damaged or out-of-range data.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <limits>

#include "DataTestSupport.h"
#include "core/data/DataManager.h"
#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GZip.h"
#include "core/data/SavedValueLimits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualUtcClock.h"

using namespace Orvane;
using engine::UtcClock;

namespace {

constexpr int64_t kTicksPerHour = engine::kTicksPerSecond * 3600;
// 2026-01-01 00:00 UTC.
const int64_t kDay = UtcClock::UnixSecondsToTicks(1'767'225'600);

// Gives the tick count for a time counted from day 0, which is 1 January 2026. Days may be
// negative: At(1, 0, 10) is 00:10 on 2 January and At(-1, 12) is noon on 31 December 2025.
int64_t At(int day, int hour, int minute = 0) {
  return kDay + day * engine::kTicksPerDay + hour * kTicksPerHour + minute * engine::kTicksPerSecond * 60;
}

// Holds the steps shared by the tests: making a manager, loading it, writing a save for it to find
// and waiting for the save queue. The order matters, since a save and the clock must be in place
// before the loading routine starts.
class DataManagerFixture : public datatest::DataFolderFixture {
 protected:
  // A data manager on the game's catalogues, not yet loaded.
  DataManager* Make() {
    auto* object = engine::GameObject::Create("DataManager");
    auto* manager = object->AddComponent<DataManager>();
    // The catalogue is set before a test can start loading, because the loaded player is built
    // against it.
    manager->catalogue = datatest::GameCatalogueForTests();
    return manager;
  }

  // Starts the loading routine and steps the engine until it reports completion. On return the
  // player is ready to use, whether it came from a save or from the defaults.
  DataManager* MakeLoaded() {
    DataManager* manager = Make();
    manager->StartRoutine(manager->DoLoadData());
    EXPECT_TRUE(datatest::StepUntil(eng, [&] { return manager->dataLoaded; }));
    return manager;
  }

  // Saves are carried out through a shared queue, so Save returning does not mean that the file is
  // written. Call this before reading the file or expecting a save's failure to have been
  // reported.
  void WaitForSaves() {
    EXPECT_TRUE(datatest::StepUntil(eng, [] { return !SaveQueue::Shared().Processing(); }));
  }

  // Writes under the package identifier, the name a manager made by these tests loads from, and
  // steps the engine until the write is done. An ASSERT that fails here leaves only this helper,
  // not the test that called it.
  void WriteSave(const PlayerModel& record) {
    auto done = FileDataHelper::SaveAsync(engine::Device::Current().PackageIdentifier(), record);
    ASSERT_TRUE(datatest::StepUntil(eng, [&] { return datatest::Ready(done); }));
  }

  // The player as a data manager loads it from the given save at the given time.
  PlayerModel LoadAt(const PlayerModel& saved, int64_t now) {
    // The save is written first and the clock moved afterwards, so that loading compares the saved
    // login and claim times with the given time. The player is returned as a copy, which a test
    // can alter and feed into the next load.
    WriteSave(saved);
    clock.Set(now);
    return MakeLoaded()->playerModel();
  }

  std::filesystem::path GamePath() const { return SavePath(engine::Device::Current().PackageIdentifier()); }

  // A test starts at noon UTC on day 0 unless it sets another time.
  engine::ManualUtcClock clock{At(0, 12)};
};

}  // namespace

TEST_F(DataManagerFixture, ANewPlayerStartsFromTheCatalogueDefaults) {
  DataManager* manager = Make();
  EXPECT_EQ(DataManager::Instance(), manager);
  manager->StartRoutine(manager->DoLoadData());
  // Starting the routine is not enough to finish it, even with no file to read; a frame has to
  // pass first.
  EXPECT_FALSE(manager->dataLoaded);
  eng.Step(1.0f / 60.0f);
  EXPECT_TRUE(manager->dataLoaded);  // with no file, one frame later

  for (const BikeModel& bike : *manager->GetBikeList()) {
    EXPECT_EQ(bike.Unlock, bike.ID == 1) << bike.Name;
    EXPECT_EQ(bike.CurLvPower + bike.CurLvHandling + bike.CurLvBrake + bike.CurLvSpeed, 0);
    EXPECT_EQ(bike.CurrentColor, bike.DefaultColor);
    EXPECT_EQ(bike.CurrentDecal, bike.DefaultDecal);
    EXPECT_EQ(bike.CurrentKeyChain, bike.DefaultKeychain);
  }
  for (const ModeModel& mode : *manager->GetListMode()) EXPECT_EQ(mode.Unlock, mode.ID == 1) << mode.Name;
  for (const CampaignModel& campaign : manager->GetMode(1)->campaigns) {
    // The first level is open in every career campaign, not just the first. Whether a campaign
    // itself may be entered is a separate question, answered by CheckUnlockCampaign.
    EXPECT_TRUE(campaign.levels.front().Unlock) << campaign.Name;
  }
  const PlayerModel& player = manager->playerModel();
  // What a new player starts with is theirs before the first save.
  EXPECT_TRUE(manager->GetGlove(player.currentGlove)->Unlock);
  const MapModel* firstMap = manager->GetMap(1);
  EXPECT_TRUE(firstMap->Unlock);
  EXPECT_TRUE(firstMap->Times.front().Unlock);
  for (const MapModel& map : *manager->GetMapList()) {
    if (map.ID != 1) {
      EXPECT_EQ(map.Unlock, false) << map.Name;
    }
  }
  EXPECT_FALSE(player.dailyReward || player.dailyRewardShow || player.isDailySpin);
  EXPECT_EQ(player.lastLogin, clock.NowTicks());
  EXPECT_TRUE(manager->ShowDaily());
  EXPECT_EQ(manager->CurrentBike()->ID, 1);
  EXPECT_EQ(manager->CurrentCampaign()->Mode, CAMPAIGN_MODE_TYPE::LIBERTY);

  // Nothing is written until the first save after loading.
  WaitForSaves();
  // The folder is still empty at this point, so loading defaults creates no file by itself.
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  manager->Save();
  WaitForSaves();
  EXPECT_TRUE(std::filesystem::exists(GamePath()));
}

TEST_F(DataManagerFixture, TheSaveFileIsNamedAfterThePackageIdentifierTheGameSet) {
  engine::Device& device = engine::Device::Current();
  const std::string before = device.PackageIdentifier();
  device.SetPackageIdentifier("com.example.racer");
  DataManager* manager = MakeLoaded();
  // The device is shared, so the old identifier is put back for later tests. Doing so before the
  // checks also shows that the manager keeps the name it loaded with: both SAVEFILE and the
  // written file still use the changed identifier.
  device.SetPackageIdentifier(before);
  EXPECT_EQ(manager->SAVEFILE, "com.example.racer");
  manager->Save();
  WaitForSaves();
  EXPECT_TRUE(std::filesystem::exists(SavePath("com.example.racer")));
}

TEST_F(DataManagerFixture, ALaterRunStartsFromTheSave) {
  DataManager* first = MakeLoaded();
  first->playerModel().currentCash = 5000;
  first->UnlockBike(3);
  // The upgrade names no bike and applies to the current one, so bike 3 has to be made current
  // first. The later run finds power level 1 on it.
  first->playerModel().currentBike = 3;
  first->UpgradeBike(UPGRADE_TYPE::Power);
  first->UnlockColor(9);
  first->UnlockGlove(2);
  first->GetMap(2)->Unlock = true;
  first->CurrentCampaign()->levels[1].Unlock = true;
  first->GetMode(1)->curCampaign = 1;
  first->GetMode(4)->trafficDensity = 30;
  first->Save();
  WaitForSaves();

  // The file is the package identifier + ".gd": GZip of compact JSON, keys in the record's order.
  std::string text = GZip::Decompress(DurableFile::ReadAll(GamePath()));
  // Compact JSON has no line breaks. The next two checks fix the ends of the record: name is the
  // first key, and freeCoin, still 0, closes the object.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_EQ(text.rfind("{\"name\":", 0), 0u);
  EXPECT_NE(text.find("\"freeCoin\":0}"), std::string::npos);

  DataManager* second = MakeLoaded();
  // The first manager still exists here, and Instance must now give the newer one.
  EXPECT_EQ(DataManager::Instance(), second);
  EXPECT_EQ(second->playerModel().currentCash, 5000);
  BikeModel* bike = second->CurrentBike();
  ASSERT_NE(bike, nullptr);
  EXPECT_EQ(bike->ID, 3);
  EXPECT_TRUE(bike->Unlock);
  EXPECT_EQ(bike->CurLvPower, 1);
  EXPECT_TRUE(second->GetColorSave(9)->Unlock);
  EXPECT_TRUE(second->GetGlove(2)->Unlock);
  EXPECT_EQ(second->playerModel().countBackHome, 5);  // a glove other than the first is owned
  EXPECT_TRUE(second->GetMap(2)->Unlock);
  EXPECT_TRUE(second->CurrentCampaign()->levels[1].Unlock);
  EXPECT_EQ(second->GetMode(4)->trafficDensity, 30);
  // The two bikes owned are bike 1, which a new player starts with, and bike 3, unlocked in the
  // first run.
  EXPECT_EQ(second->BikeOwnCount(), 2);
}

// When loading gives up on a slow disk, the session runs on default data. Saving that data would
// destroy the player's real progress, so saves stay off for the rest of the session, even after
// the read has finished.
TEST_F(DataManagerFixture, ASaveTooSlowToReadIsNeverOverwritten) {
  PlayerModel saved;
  saved.currentCash = 777;
  WriteSave(saved);
  const std::string before = DurableFile::ReadAll(GamePath());
  faults.HoldReads();  // a disk that does not answer
  engine::LogCapture log;
  DataManager* manager = Make();
  // A short limit keeps the test quick, as the held read will not finish before it.
  manager->loadTimeoutSeconds = 0.3f;
  int savingOff = 0;
  manager->SaveProblemAction.Subscribe([&](SaveProblem problem) { savingOff += problem == SaveProblem::SavingOff; });
  manager->StartRoutine(manager->DoLoadData());
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return manager->dataLoaded; }));
  EXPECT_TRUE(log.Contains("[DataManager] Load data timed out; using default data for this session."));
  EXPECT_FALSE(manager->SavesAllowed());
  manager->playerModel().currentCash = 10;
  manager->Save();
  manager->Save();
  // Neither call to Save may put work in the queue. Checking straight away, without stepping the
  // engine, would catch a save that had been queued.
  EXPECT_FALSE(SaveQueue::Shared().Processing());
  EXPECT_EQ(savingOff, 1);  // the player is told once

  // The read finishes late: its record is ignored and the save is still the one on disk.
  faults.ReleaseReads();
  // Running frames after the release gives the late result a chance to arrive, so the checks below
  // would notice if it replaced the player or the file.
  eng.RunFor(0.5f);
  EXPECT_EQ(manager->playerModel().currentCash, 10);
  EXPECT_EQ(DurableFile::ReadAll(GamePath()), before);
}

// The reader is still held when the manager quits and is destroyed. If either step waited for it,
// the test would hang, because the release comes only afterwards.
TEST_F(DataManagerFixture, QuittingDoesNotWaitForAReadThatNeverEnds) {
  WriteSave(PlayerModel());
  faults.HoldReads();
  DataManager* manager = Make();
  manager->loadTimeoutSeconds = 0.1f;
  manager->StartRoutine(manager->DoLoadData());
  ASSERT_TRUE(datatest::StepUntil(eng, [&] { return manager->dataLoaded; }));
  manager->OnApplicationQuit();
  engine::GameObject::DestroyImmediate(manager->gameObject());
  eng.Step(1.0f / 60.0f);  // nothing here waits for the reader, which is still held
  faults.ReleaseReads();
}

// A save that cannot be opened may still be intact, so it is treated differently from a damaged
// one: it is neither moved aside nor overwritten, and the session plays on defaults with saving
// off.
TEST_F(DataManagerFixture, AnUnreadableSaveIsLeftWhereItIsAndThisSessionIsNotSaved) {
  PlayerModel saved;
  saved.currentCash = 777;
  WriteSave(saved);
  const std::string before = DurableFile::ReadAll(GamePath());
  faults.FailOpen(engine::Device::Current().PackageIdentifier(), EACCES);
  engine::LogCapture log;
  DataManager* manager = MakeLoaded();
  // The fault is lifted before Save is called, so the file stays unchanged because the manager
  // refuses to save and not because the disk would fail.
  faults.Clear();
  EXPECT_TRUE(log.Contains("Permission denied"));
  EXPECT_FALSE(log.Contains("Corrupted save detected"));
  EXPECT_FALSE(manager->SavesAllowed());
  EXPECT_EQ(manager->playerModel().currentCash, 0);
  manager->Save();
  WaitForSaves();
  EXPECT_EQ(DurableFile::ReadAll(GamePath()), before);
  EXPECT_TRUE(DurableFile::AsideCopies(GamePath()).empty());
}

TEST_F(DataManagerFixture, ADamagedSaveIsMovedAsideAndPlayStartsAfresh) {
  // The first two bytes mark GZip data, but what follows is not a valid stream, so the file opens
  // and reads normally and fails only when it is unpacked.
  std::ofstream(GamePath(), std::ios::binary) << "\x1f\x8b garbage";
  DataManager* manager = MakeLoaded();
  EXPECT_TRUE(manager->SavesAllowed());
  EXPECT_EQ(manager->playerModel().currentCash, 0);
  // The damaged file is kept as one aside copy, which frees its name. Saving can therefore stay
  // on, unlike for a file that could not be read.
  EXPECT_EQ(DurableFile::AsideCopies(GamePath()).size(), 1u);
  manager->Save();
  WaitForSaves();
  EXPECT_NO_THROW(GZip::Decompress(DurableFile::ReadAll(GamePath())));
}

// Saved numbers at the edges of their types are brought within what the game's arithmetic holds;
// the daily-login check and a ride's additions then run on them (this runs under UBSan too).
TEST_F(DataManagerFixture, SavedValuesAreKeptWithinWhatTheGameCanHold) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // One saved key, the value put in the file, how to read it back and what it must become. Reading
  // returns 64 bits so that counts, ticks, enums and volumes can share one column.
  struct Row {
    const char* key;
    Json saved;
    std::function<int64_t(const PlayerModel&)> read;
    int64_t expected;
  };
  // The highest player level comes from the last entry of the level list, so the expected cap
  // follows the catalogue.
  const int32_t topLevel = datatest::GameCatalogueForTests()->playerLevels->ListExpLv.back().Id;
  // The lower bound depends on the field: a minimum 32-bit value becomes 0 for cash but 1 for the
  // player level and the login day. Upper bounds differ too, since cash may keep the largest
  // 32-bit value while playerExp is cut to kMaxCount.
  const Row rows[] = {
      {"currentCash", kMin, [](const PlayerModel& p) { return p.currentCash; }, 0},
      {"currentGold", -5, [](const PlayerModel& p) { return p.currentGold; }, 0},
      {"currentAdsSkip", -1, [](const PlayerModel& p) { return p.currentAdsSkip; }, 0},
      {"currentCash", kMax, [](const PlayerModel& p) { return p.currentCash; }, kMax},
      {"playerExpLv", kMax, [](const PlayerModel& p) { return p.playerExpLv; }, topLevel},
      {"playerExpLv", kMin, [](const PlayerModel& p) { return p.playerExpLv; }, 1},
      {"playerExp", kMax, [](const PlayerModel& p) { return p.playerExp; }, SavedValueLimits::kMaxCount},
      {"dayLogin", kMax, [](const PlayerModel& p) { return p.dayLogin; }, SavedValueLimits::kMaxCount},
      {"dayLogin", kMin, [](const PlayerModel& p) { return p.dayLogin; }, 1},
      {"completeCount", kMax, [](const PlayerModel& p) { return p.completeCount; }, SavedValueLimits::kMaxCount},
      {"totalRideTime", kMin, [](const PlayerModel& p) { return p.totalRideTime; }, 0},
      {"lastClaim", std::numeric_limits<int64_t>::min(), [](const PlayerModel& p) { return p.lastClaim; }, 0},
      {"lastClaimPassIncome", std::numeric_limits<int64_t>::max(),
       [](const PlayerModel& p) { return p.lastClaimPassIncome; }, SavedValueLimits::kMaxTicks},
      {"sound", 1e30, [](const PlayerModel& p) { return static_cast<int64_t>(p.sound); }, 1},
      {"driveType", 7, [](const PlayerModel& p) { return static_cast<int64_t>(p.driveType); }, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.key) + " = " + row.saved.dump());
    // Starting from a default record's own text means that only the key under test differs from a
    // normal save.
    Json json = Json::parse(FileDataHelper::ToSaveText(PlayerModel()));
    json[row.key] = row.saved;
    std::ofstream(GamePath(), std::ios::binary) << GZip::Compress(json.dump());
    engine::LogCapture log;
    DataManager* manager = MakeLoaded();
    EXPECT_EQ(row.read(manager->playerModel()), row.expected);
    // A value already in range, such as the largest cash amount, is left as it is, so a log entry
    // is expected only where loading had to change something.
    if (row.saved != Json(row.expected)) {
      EXPECT_TRUE(log.Contains("brought within range: "));
      EXPECT_TRUE(log.Contains(row.key));
    }
    // The manager is destroyed before the next row, which writes a new file and loads it with a
    // new manager.
    engine::GameObject::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(DataManagerFixture, PlayCountsAndUpgradeLevelsAreKeptWithinRange) {
  DataManager* first = MakeLoaded();
  // A real save is made first because the edits below reach into its lists of modes, campaigns,
  // levels and bikes, which must already be filled.
  first->Save();
  WaitForSaves();
  Json json = Json::parse(GZip::Decompress(DurableFile::ReadAll(GamePath())));
  // List positions count from 0 and mode IDs from 1, so position 2 is the mode read back below as
  // GetMode(3).
  json["listMode"][2]["listLevel"][0]["PlayIndex"] = std::numeric_limits<int32_t>::max();  // endless
  json["listMode"][0]["listCampaign"][0]["listLevel"][0]["PlayIndex"] = -3;
  json["listMode"][0]["listCampaign"][0]["listLevel"][1]["HighestScore"] = std::numeric_limits<int32_t>::min();
  json["listBike"][0]["LvPower"] = std::numeric_limits<int32_t>::max();
  json["listBike"][0]["LvBrake"] = -2;
  std::ofstream(GamePath(), std::ios::binary) << GZip::Compress(json.dump());
  engine::GameObject::DestroyImmediate(first->gameObject());

  DataManager* manager = MakeLoaded();
  EXPECT_EQ(manager->GetMode(3)->levels[0].PlayIndex, SavedValueLimits::kMaxCount);
  CampaignModel& liberty = manager->GetMode(1)->campaigns[0];
  EXPECT_EQ(liberty.levels[0].PlayIndex, 0);
  EXPECT_EQ(liberty.levels[1].HighestScore, 0);
  BikeModel* bike = manager->GetBike(1);
  // The cap on an upgrade is the bike's own MaxLvUpgrade, not the general kMaxCount used for play
  // counts.
  EXPECT_EQ(bike->CurLvPower, bike->MaxLvUpgrade);
  EXPECT_EQ(bike->CurLvBrake, 0);
}

// A save can point at a mode, campaign or level that the catalogue does not have. Loading must
// then fall back to career, the LIBERTY campaign and level 1 together, so that the current
// campaign and level are never null in play.
TEST_F(DataManagerFixture, APlaceTheCatalogueLacksGivesWayToTheFirstCareerLevel) {
  struct Row {
    const char* what;
    std::function<void(Json&)> change;
  };
  // The last two rows are both reported as a level: one breaks the campaign's own CurLev, the
  // other the player's currentLevel.
  const Row rows[] = {
      {"mode", [](Json& j) { j["currentMode"] = 77; }},
      {"campaign", [](Json& j) { j["listMode"][0]["CurCampaign"] = 9; }},
      {"level", [](Json& j) { j["listMode"][0]["listCampaign"][0]["CurLev"] = 99; }},
      {"level", [](Json& j) { j["currentLevel"] = 500; }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    DataManager* first = MakeLoaded();
    // Moving the campaign on to level 4 makes the fallback visible, since a curLev of 1 afterwards
    // can then only come from a reset.
    first->GetMode(1)->campaigns[0].curLev = 4;
    first->Save();
    WaitForSaves();
    Json json = Json::parse(GZip::Decompress(DurableFile::ReadAll(GamePath())));
    row.change(json);
    std::ofstream(GamePath(), std::ios::binary) << GZip::Compress(json.dump());
    engine::GameObject::DestroyImmediate(first->gameObject());

    engine::LogCapture log;
    DataManager* manager = MakeLoaded();
    EXPECT_TRUE(log.Contains(std::string("The saved ") + row.what));
    EXPECT_EQ(manager->CurrentMode(), static_cast<int32_t>(MODE_TYPE::CAREER));
    ASSERT_NE(manager->CurrentCampaign(), nullptr);
    EXPECT_EQ(manager->CurrentCampaign()->Mode, CAMPAIGN_MODE_TYPE::LIBERTY);
    EXPECT_EQ(manager->CurrentCampaign()->curLev, 1);
    ASSERT_NE(manager->CurrentLevel(), nullptr);
    EXPECT_EQ(manager->CurrentLevel()->ID, 1);
    engine::GameObject::DestroyImmediate(manager->gameObject());
  }
}

TEST_F(DataManagerFixture, DailyRewardRollsOverAtTheFirstUtcMidnightAfterTheClaim) {
  PlayerModel saved;
  saved.dayLogin = 2;
  saved.dailyReward = saved.dailyRewardShow = true;
  // The claim is at 23:50 on day 0 and the load at 00:10 on day 1. Only 20 minutes have passed,
  // but the UTC date has changed, so dayLogin goes from 2 to 3 and the reward can be claimed
  // again.
  saved.lastClaim = At(0, 23, 50);
  saved.lastLogin = At(0, 23, 50);

  PlayerModel justAfterMidnight = LoadAt(saved, At(1, 0, 10));
  EXPECT_EQ(justAfterMidnight.dayLogin, 3);
  EXPECT_FALSE(justAfterMidnight.dailyReward || justAfterMidnight.dailyRewardShow);

  justAfterMidnight.isDailySpin = true;  // spun the wheel at 00:10
  // The second load on day 1, at 15:00, must not count the day again: dayLogin stays at 3 and the
  // spin used at 00:10 stays used.
  PlayerModel laterThatDay = LoadAt(justAfterMidnight, At(1, 15));
  EXPECT_EQ(laterThatDay.dayLogin, 3);
  EXPECT_TRUE(laterThatDay.isDailySpin);

  PlayerModel sameDay = saved;
  // Here both the claim and the login are at 08:00 on day 1 and the game is reopened at 20:00 that
  // day, so the reward remains claimed and is not shown again.
  sameDay.lastClaim = At(1, 8);
  sameDay.lastLogin = At(1, 8);
  PlayerModel reopened = LoadAt(sameDay, At(1, 20));
  EXPECT_EQ(reopened.dayLogin, 2);
  EXPECT_TRUE(reopened.dailyReward);
  EXPECT_FALSE(reopened.ShowDaily());
}

TEST_F(DataManagerFixture, ANewUtcDayResetsTheDaysAllowances) {
  PlayerModel saved;
  saved.dayLogin = 2;
  // The last claim is three days old while the last login was yesterday. The new day clears the
  // spin and the ad counts, but dayLogin moves on only after a claim made the day before.
  saved.lastClaim = At(-3, 10);
  saved.lastLogin = At(-1, 12);
  saved.isDailySpin = true;
  saved.dailyRewardShow = true;
  saved.adsCashFreeCount = 3;
  saved.adsGoldFreeCount = 2;
  saved.adsPassiveIncomeCount = 4;
  PlayerModel player = LoadAt(saved, At(0, 9));
  EXPECT_EQ(player.dayLogin, 2);  // not claimed the day before: the cycle does not move on
  EXPECT_FALSE(player.isDailySpin || player.dailyRewardShow);
  EXPECT_EQ(player.adsCashFreeCount + player.adsGoldFreeCount + player.adsPassiveIncomeCount, 0);
  EXPECT_TRUE(player.ShowDaily());
}

TEST_F(DataManagerFixture, RestartingOnTheSameDayGivesNoSecondFreeSpin) {
  PlayerModel saved;  // never claimed a daily reward
  saved.isDailySpin = true;
  saved.adsCashFreeCount = 2;
  // The earlier login is at 08:00 and this load at 09:00 on the same day. As there is no claim to
  // go by, the saved login time has to show that the day has not changed.
  saved.lastLogin = At(0, 8);
  PlayerModel player = LoadAt(saved, At(0, 9));
  EXPECT_TRUE(player.isDailySpin);
  EXPECT_EQ(player.adsCashFreeCount, 2);
}

TEST_F(DataManagerFixture, AFullDiskRaisesTheDiskFullEventOncePerFailedSave) {
  DataManager* manager = MakeLoaded();
  int raised = 0;
  std::vector<SaveProblem> told;
  manager->DiskFullAction.Subscribe([&] { ++raised; });
  manager->SaveProblemAction.Subscribe([&](SaveProblem problem) { told.push_back(problem); });
  engine::LogCapture log;

  faults.FailWrites(ENOSPC);
  manager->Save();
  // Waiting after each call lets that save fail and be reported before the next one is asked for,
  // which makes the count of two events exact.
  WaitForSaves();
  manager->Save();
  WaitForSaves();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(log.Count("SAVE GAME ERROR: "), 2);

  // Any other failure is logged but is not a full disk.
  faults.Clear();
  // The fault matches names containing the temporary file's ending, which a save opens before it
  // replaces the real file. Being refused there is reported as FolderNotWritable.
  faults.FailOpen(".tmp", EACCES);
  manager->Save();
  WaitForSaves();
  faults.Clear();
  faults.FailWrites(EIO);
  manager->Save();
  WaitForSaves();
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(log.Count("SAVE GAME ERROR: "), 4);
  // The player is told once for each cause.
  EXPECT_EQ(told, (std::vector<SaveProblem>{SaveProblem::DiskFull, SaveProblem::FolderNotWritable,
                                            SaveProblem::WriteFailed}));
}

// The step is added to the ID and the result wraps at both ends: one past the last bike gives bike
// 1, and one before bike 1 gives the last.
TEST_F(DataManagerFixture, BikeLookupsWrapAroundTheCatalogue) {
  DataManager* manager = MakeLoaded();
  const int32_t total = manager->TotalCar();
  EXPECT_EQ(manager->GetBike(total, 1)->ID, 1);
  EXPECT_EQ(manager->GetBike(1, -1)->ID, total);
  EXPECT_EQ(manager->GetBike(2, 1)->ID, 3);
  // Wrapping applies only when starting from a real bike; an ID of 0 gives null even with a step.
  EXPECT_EQ(manager->GetBike(0, -1), nullptr);
  manager->playerModel().currentBike = 0;
  // A current bike of 0 falls back to bike 1, but an ID past the end gives null, so callers have
  // to be ready for both.
  EXPECT_EQ(manager->CurrentBike()->ID, 1);
  manager->playerModel().currentBike = total + 1;
  EXPECT_EQ(manager->CurrentBike(), nullptr);
}

// Positions and IDs start at 1, so 0 is outside the lists, as is anything beyond the last entry.
// These lookups answer with null instead of stopping the game, and callers need to check for it.
TEST_F(DataManagerFixture, LookupsByPositionOrIdGiveNothingOutsideTheLists) {
  DataManager* manager = MakeLoaded();
  const int32_t colors = static_cast<int32_t>(manager->GetColorList()->size());
  EXPECT_EQ(manager->GetColor(1)->ID, 1);
  EXPECT_EQ(manager->GetColor(0), nullptr);
  EXPECT_EQ(manager->GetColor(colors + 1), nullptr);
  EXPECT_EQ(manager->GetMap(0), nullptr);
  EXPECT_EQ(manager->GetMap(5), nullptr);
  EXPECT_EQ(manager->GetTimeList(4)->size(), 3u);
  EXPECT_EQ(manager->GetTimeList(9), nullptr);
  EXPECT_EQ(manager->GetDailyReward(0), nullptr);
  EXPECT_EQ(manager->GetDailyReward(7), nullptr);
  EXPECT_EQ(manager->GetDailyReward(6)->Type, REWARD_TYPE::BIKE);
  EXPECT_EQ(manager->GetDecal(99), nullptr);
  EXPECT_EQ(manager->GetKeyChain(2)->Type, CUSTOM_TYPE::KEYCHAIN);
  // A custom type with no list behind it, here WHEEL, gives null even for an ID of 1.
  EXPECT_EQ(manager->GetCustom(CUSTOM_TYPE::WHEEL, 1), nullptr);
  EXPECT_EQ(manager->GetMode(9), nullptr);
  EXPECT_EQ(manager->GetLevelNonCareer(3)->Mode, MODE_TYPE::ENDLESS);
  EXPECT_EQ(manager->GetLevelNonCareer(9), nullptr);
  EXPECT_EQ(manager->GetWord(99), nullptr);
  EXPECT_EQ(manager->GetDailyQuest(1)->Id, 1);
  // The career save list is filled by saving, so it has no entry in a session that has only loaded
  // defaults.
  EXPECT_EQ(manager->GetLvCareerSave(1), nullptr);  // nothing saved yet
  EXPECT_EQ(manager->GetShopProduct(ProductEvent::ads_reward_gold)->ValueGold, 5);
  EXPECT_EQ(manager->GetShopProduct(ProductEvent::none), nullptr);
}

TEST_F(DataManagerFixture, GoToNextLevelMovesThroughTheCampaigns) {
  DataManager* manager = MakeLoaded();
  CampaignModel* liberty = manager->CurrentCampaign();
  // The returned value is the campaign to play next. NONE means that there is nowhere to go,
  // either because no level was given or because the last campaign is finished.
  EXPECT_EQ(manager->GoToNextLvCamp(nullptr), CAMPAIGN_MODE_TYPE::NONE);
  EXPECT_EQ(manager->GoToNextLvCamp(liberty->GetLevel(3)), CAMPAIGN_MODE_TYPE::LIBERTY);
  EXPECT_EQ(liberty->curLev, 4);
  // Level 15 is the last in LIBERTY, so finishing it makes campaign 2 current and starts it at
  // level 1. Finishing level 3 above only moved curLev to 4.
  EXPECT_EQ(manager->GoToNextLvCamp(liberty->GetLevel(15)), CAMPAIGN_MODE_TYPE::DUST);
  EXPECT_EQ(manager->GetMode(1)->curCampaign, 2);
  EXPECT_EQ(manager->CurrentCampaign()->Mode, CAMPAIGN_MODE_TYPE::DUST);
  EXPECT_EQ(manager->CurrentCampaign()->curLev, 1);
  // Campaign 4 is the last one, so its level 15 has nothing after it.
  manager->GetMode(1)->curCampaign = 4;
  EXPECT_EQ(manager->GoToNextLvCamp(manager->CurrentCampaign()->GetLevel(15)), CAMPAIGN_MODE_TYPE::NONE);
}

TEST_F(DataManagerFixture, ACampaignOpensWhenThePreviousOneIsDoneWithEnoughMedals) {
  DataManager* manager = MakeLoaded();
  // The first campaign has none before it, so it is open whatever number of medals is asked for.
  EXPECT_TRUE(manager->CheckUnlockCampaign(CAMPAIGN_MODE_TYPE::LIBERTY, 99));
  EXPECT_FALSE(manager->CheckUnlockCampaign(CAMPAIGN_MODE_TYPE::DUST, 3));
  CampaignModel* liberty = manager->CurrentCampaign();
  // Completion is counted from unlocked levels, so opening all 15 makes LIBERTY complete. DUST
  // stays closed all the same, because no medals have been won yet and 3 are required.
  for (LevelModel& level : liberty->levels) level.Unlock = true;
  EXPECT_EQ(manager->TotalCompletedCampaign(CAMPAIGN_MODE_TYPE::LIBERTY), 15);
  EXPECT_FALSE(manager->CheckUnlockCampaign(CAMPAIGN_MODE_TYPE::DUST, 3));
  for (int i = 0; i < 3; ++i) liberty->levels[static_cast<size_t>(i)].Medal = true;
  EXPECT_EQ(manager->TotalMedal(), 3);
  EXPECT_TRUE(manager->CheckUnlockCampaign(CAMPAIGN_MODE_TYPE::DUST, 3));
  // Mode 3 is endless, so the three medals won in career are no longer counted.
  manager->playerModel().currentMode = 3;  // counts are for career and time trial only
  EXPECT_EQ(manager->TotalMedal(), 0);
}

TEST_F(DataManagerFixture, Statistics) {
  DataManager* manager = MakeLoaded();
  // Only whole hours and minutes are shown: 3725 seconds is 1 hour, 2 minutes and 5 seconds,
  // giving "1h2m", and 59 seconds still gives "0h0m". Hours are not turned into days.
  const std::pair<int, const char*> times[] = {{3725, "1h2m"}, {0, "0h0m"}, {59, "0h0m"}, {36000, "10h0m"}};
  for (const auto& [seconds, text] : times) {
    manager->playerModel().totalRideTime = seconds;
    EXPECT_EQ(manager->TotalTimeDrive(), text);
  }
  // The expected speed is the last bike's base speed, so this check relies on the catalogue ending
  // with its fastest bike.
  EXPECT_EQ(manager->MaxSpeedAllBike(), manager->GetBikeList()->back().SpeedBase);
}
