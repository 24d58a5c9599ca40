/*
 * Exercises how the catalogue classes exchange progress with save records: UpdateFromSaveData puts
 * saved flags and choices onto authored entries by id, and SaveDataList writes the records,
 * filling in defaults. Small helper catalogues carry flags and numbers that make a wrong match or
 * a missed reset visible. A null list, an empty list and an entry missing from a list are distinct
 * inputs, and the classes do not answer them alike. Lookups, unlock rules and the player level
 * table are tested on similar small data.
 */
#include <gtest/gtest.h>

#include "core/data/BikeData.h"
#include "core/data/CustomData.h"
#include "core/data/DailyQuestData.h"
#include "core/data/LevelData.h"
#include "core/data/MapData.h"
#include "core/data/PLayerExpData.h"
#include "core/data/RewardModel.h"
#include "core/data/WordData.h"

using namespace Orvane;

namespace {

// The three defaults differ from one another, so a mix-up between colour, decal and key chain
// shows. Item 1 starts open and item 2 locked in both lists, which lets a test see a flag change
// in either direction.
BikeModel Bike(int id) {
  BikeModel bike;
  bike.ID = id;
  bike.DefaultColor = 4;
  bike.DefaultDecal = 2;
  bike.DefaultKeychain = 3;
  bike.color = {{1, true}, {2, false}};
  bike.decal = {{1, true}, {2, false}};
  return bike;
}

// The item lists stay empty here; tests that need saved colours or decals add them. Power 3 and
// colour 2 differ from what Bike sets up, so a restored value can be told from an untouched one.
BikeModelSave SavedBike(int id) {
  BikeModelSave saved;
  saved.ID = id;
  saved.Unlock = true;
  saved.LvPower = 3;
  saved.Color = 2;
  return saved;
}

LevelModel Level(int id, bool unlock = false) {
  LevelModel level;
  level.ID = id;
  level.Unlock = unlock;
  return level;
}

// A career mode with two campaigns of three levels, and a mode of its own levels.
LevelData TwoModes() {
  LevelData data;
  ModeModel career;
  career.ID = 1;
  career.Mode = MODE_TYPE::CAREER;
  for (int c = 1; c <= 2; ++c) {
    CampaignModel campaign;
    campaign.ID = c;
    campaign.Mode = static_cast<CAMPAIGN_MODE_TYPE>(c);
    campaign.levels = {Level(1), Level(2), Level(3)};
    career.campaigns.push_back(campaign);
  }
  // Career also gets levels of its own, so a test can tell a mode's level from a campaign's level
  // with the same id.
  career.levels = {Level(1), Level(2)};
  ModeModel endless;
  endless.ID = 3;
  endless.Mode = MODE_TYPE::ENDLESS;
  // Listed as 2 and then 1, so a lookup that took the front entry instead of the lowest id would
  // give itself away.
  endless.levels = {Level(2), Level(1)};
  data.Modes = {career, endless};
  return data;
}

MapData TwoMaps() {
  MapData data;
  for (int id = 1; id <= 2; ++id) {
    MapModel map;
    map.ID = id;
    map.Unlock = true;
    map.Times = {{1, "Noon"}, {2, "Night"}};
    // Maps and times start open, so whatever a restore locks can be seen.
    for (TimeMap& time : map.Times) time.Unlock = true;
    data.maps.push_back(map);
  }
  return data;
}

}  // namespace

// ---- Bikes ----

TEST(BikeCatalogue, SavedBikesMissingFromTheCatalogueAreIgnoredWithTheirLists) {
  BikeData data;
  data.listBike = {Bike(1), Bike(2)};
  BikeModelSave ghost = SavedBike(9);
  // The unknown bike 9 brings an open colour 2. Bike 1 has a colour 2 as well, still locked, and
  // must not pick that flag up.
  ghost.listColor = {{2, true}};
  std::vector<BikeModelSave> saved = {ghost, SavedBike(2)};
  data.UpdateFromSaveData(&saved);
  EXPECT_FALSE(data.listBike[0].Unlock);
  EXPECT_FALSE(data.listBike[0].color[1].Unlock);
  EXPECT_TRUE(data.listBike[1].Unlock);
  EXPECT_EQ(data.listBike[1].CurLvPower, 3);
}

TEST(BikeCatalogue, EmptySavedListsLeaveTheBikesListsAsAuthored) {
  BikeData data;
  data.listBike = {Bike(1)};
  std::vector<BikeModelSave> saved = {SavedBike(1)};
  data.UpdateFromSaveData(&saved);
  // The chosen colour comes from the record even though that colour's own flag stays locked: an
  // empty list says nothing about the flags.
  EXPECT_EQ(data.listBike[0].CurrentColor, 2);
  EXPECT_TRUE(data.listBike[0].color[0].Unlock);
  EXPECT_FALSE(data.listBike[0].color[1].Unlock);
}

TEST(BikeCatalogue, SavedListEntriesUnlockOnlyIdsTheBikeHas) {
  BikeData data;
  data.listBike = {Bike(1)};
  BikeModelSave entry = SavedBike(1);
  // Colour 7 is not on the bike and is not added. The decal entry shows the other direction: a
  // saved false locks decal 1, which the catalogue had open.
  entry.listColor = {{2, true}, {7, true}};
  entry.listDecal = {{1, false}};
  std::vector<BikeModelSave> saved = {entry};
  data.UpdateFromSaveData(&saved);
  EXPECT_EQ(data.listBike[0].color.size(), 2u);
  EXPECT_TRUE(data.listBike[0].color[1].Unlock);
  EXPECT_FALSE(data.listBike[0].decal[0].Unlock);
}

TEST(BikeCatalogue, LaterDuplicateSavedEntryWins) {
  BikeData data;
  data.listBike = {Bike(1)};
  BikeModelSave first = SavedBike(1);
  BikeModelSave second = SavedBike(1);
  second.LvPower = 5;
  // Entries are applied in list order, so power 5 from the second replaces power 3 from the first.
  std::vector<BikeModelSave> saved = {first, second};
  data.UpdateFromSaveData(&saved);
  EXPECT_EQ(data.listBike[0].CurLvPower, 5);
}

TEST(BikeCatalogue, NullSaveListChangesNothing) {
  BikeData data;
  data.listBike = {Bike(1)};
  data.UpdateFromSaveData(nullptr);
  EXPECT_FALSE(data.listBike[0].Unlock);
  // 1 is the power level of a newly made BikeModel, left as it was by the call.
  EXPECT_EQ(data.listBike[0].CurLvPower, 1);
}

TEST(BikeCatalogue, UnsetLooksAreSavedAsTheBikesDefaults) {
  struct Case {
    int color, decal, keychain;
    int savedColor, savedDecal, savedKeychain;
  };
  // Zero and negative choices count as unset, field by field: {-1, 5, 0} saves colour 4 and key
  // chain 3 from the defaults but keeps decal 5. A set choice is saved as it is, even when the
  // bike's lists have no such id.
  const Case cases[] = {{0, 0, 0, 4, 2, 3}, {-1, 5, 0, 4, 5, 3}, {6, 7, 8, 6, 7, 8}};
  for (const Case& c : cases) {
    BikeData data;
    data.listBike = {Bike(1)};
    data.listBike[0].CurrentColor = c.color;
    data.listBike[0].CurrentDecal = c.decal;
    data.listBike[0].CurrentKeyChain = c.keychain;
    BikeModelSave saved = data.SaveDataList()[0];
    EXPECT_EQ(saved.Color, c.savedColor);
    EXPECT_EQ(saved.Decal, c.savedDecal);
    EXPECT_EQ(saved.KeyChain, c.savedKeychain);
  }
}

TEST(BikeCatalogue, FirstUnlockIsTheSmallestOwnedId) {
  BikeData data;
  // Bike 3 stands before bike 2, so the result 2 below comes from comparing ids and not from
  // taking the first open entry. With nothing open the answer is 0.
  data.listBike = {Bike(1), Bike(3), Bike(2)};
  EXPECT_EQ(data.FirstUnlock(), 0);
  data.listBike[1].Unlock = true;
  data.listBike[2].Unlock = true;
  EXPECT_EQ(data.FirstUnlock(), 2);
}

// ---- Customisation items ----

TEST(CustomCatalogue, RestoringGloves) {
  CustomData gloves;
  for (int id = 1; id <= 4; ++id) gloves.listItems.push_back(CustomModel{.ID = id, .Unlock = true});
  // A null list locks the gloves that were open, whereas the same call on BikeData changes
  // nothing.
  gloves.UpdateFromSaveData(nullptr);
  for (const CustomModel& glove : gloves.listItems) {
    EXPECT_FALSE(glove.Unlock);
    EXPECT_TRUE(glove.FreeSpinCustom);
  }
  // Glove 9 is unknown and gets no entry, so looking it up gives null. The saved form still lists
  // all four gloves, the locked ones included.
  std::vector<CustomModelSave> saved = {{3, true}, {9, true}};
  gloves.UpdateFromSaveData(&saved);
  EXPECT_EQ(gloves.FirstUnlock(), 3);
  EXPECT_TRUE(gloves.GetCustom(3)->Unlock);
  EXPECT_FALSE(gloves.GetCustom(4)->Unlock);
  EXPECT_EQ(gloves.GetCustom(9), nullptr);
  EXPECT_EQ(gloves.SaveDataList().size(), 4u);
}

// ---- Modes, campaigns and levels ----

TEST(LevelCatalogue, SavedChoicesAreRestoredAndAbsentModesGetDefaults) {
  LevelData data = TwoModes();
  // Values on the mode that the save leaves out. They must give way to 0 and 50: a mode absent
  // from a given list is reset, not kept.
  data.Modes[1].curWay = 7;
  data.Modes[1].trafficDensity = 12;
  ModeModelSave saved;
  saved.Id = 1;
  saved.TrafficDensity = 30;
  saved.CurWay = 2;
  std::vector<ModeModelSave> list = {saved};
  data.UpdateFromSaveData(&list);
  EXPECT_EQ(data.Modes[0].trafficDensity, 30);
  EXPECT_EQ(data.Modes[0].curWay, 2);
  const ModeModel& absent = data.Modes[1];
  EXPECT_EQ(absent.trafficDensity, 50);
  EXPECT_EQ(absent.curWay, 0);
  EXPECT_EQ(absent.curTheme, 0);
  EXPECT_EQ(absent.curCampaign, 1);
  EXPECT_EQ(absent.curLev, 1);
}

TEST(LevelCatalogue, ZeroChoicesAreSavedAsTheirDefaults) {
  LevelData data = TwoModes();
  // A 0 stands for no choice made: in the save record the density becomes 50 and the current level
  // 1, for modes and campaigns alike.
  data.Modes[1].trafficDensity = 0;
  data.Modes[1].curLev = 0;
  data.Modes[0].campaigns[0].curLev = 0;
  std::vector<ModeModelSave> saved = data.SaveDataList();
  EXPECT_EQ(saved[1].TrafficDensity, 50);
  EXPECT_EQ(saved[1].CurLev, 1);
  EXPECT_EQ(saved[0].listCampaign[0].CurLev, 1);
}

TEST(LevelCatalogue, FirstModeCampaignAndCampaignLevelAreAlwaysSavedUnlocked) {
  // Nothing is open in this data, so the true flags below are put there by SaveDataList itself.
  LevelData data = TwoModes();
  std::vector<ModeModelSave> saved = data.SaveDataList();
  EXPECT_TRUE(saved[0].Unlock);
  EXPECT_FALSE(saved[1].Unlock);
  EXPECT_TRUE(saved[0].listCampaign[0].Unlock);
  EXPECT_FALSE(saved[0].listCampaign[1].Unlock);
  EXPECT_TRUE(saved[0].listCampaign[1].listLevel[0].Unlock);   // level 1 of every campaign
  EXPECT_FALSE(saved[0].listCampaign[1].listLevel[1].Unlock);
  EXPECT_FALSE(saved[0].listLevel[0].Unlock);                  // a mode's own level 1 keeps its flag
}

TEST(LevelCatalogue, LevelProgressRoundTripsThroughTheSaveForm) {
  LevelData data = TwoModes();
  // The last level of the second campaign, so a restore that mixed up campaigns or levels would
  // land elsewhere. It is a reference into data, which makes the changes below visible to
  // SaveDataList.
  LevelModel& level = data.Modes[0].campaigns[1].levels[2];
  level.Unlock = level.Compeleted = level.Medal = level.CompletedBonus = true;
  level.FirstCompeleted = level.FirstCompletedBonus = false;
  level.HighestScore = 1234;
  level.PlayIndex = 5;
  data.Modes[0].campaigns[1].curLev = 3;
  std::vector<ModeModelSave> saved = data.SaveDataList();

  // A second catalogue without this progress, so the score, play index and current level found in
  // it must come from the save.
  LevelData restored = TwoModes();
  restored.UpdateFromSaveData(&saved);
  const LevelModel& back = restored.Modes[0].campaigns[1].levels[2];
  EXPECT_TRUE(back.Unlock && back.Compeleted && back.Medal && back.CompletedBonus);
  EXPECT_FALSE(back.FirstCompeleted || back.FirstCompletedBonus);
  EXPECT_EQ(back.HighestScore, 1234);
  EXPECT_EQ(back.PlayIndex, 5);
  EXPECT_EQ(restored.Modes[0].campaigns[1].curLev, 3);
}

TEST(LevelCatalogue, CampaignMissingFromTheSaveKeepsItsLevelsAndStartsAtLevelOne) {
  LevelData data = TwoModes();
  data.Modes[0].campaigns[1].levels[1].Unlock = true;
  data.Modes[0].campaigns[1].curLev = 3;
  ModeModelSave saved;
  saved.Id = 1;
  // Campaign 2 is missing from the record. Its level flags stay as they are, but its current level
  // falls back from 3 to 1.
  saved.listCampaign = {CampaginModelSave{.Id = 1}};
  std::vector<ModeModelSave> list = {saved};
  data.UpdateFromSaveData(&list);
  EXPECT_TRUE(data.Modes[0].campaigns[1].levels[1].Unlock);
  EXPECT_EQ(data.Modes[0].campaigns[1].curLev, 1);
}

TEST(LevelCatalogue, NullSaveListChangesNothing) {
  LevelData data = TwoModes();
  data.Modes[0].curWay = 4;
  // Null leaves the choices alone, unlike a list that merely lacks the mode, which resets them.
  data.UpdateFromSaveData(nullptr);
  EXPECT_EQ(data.Modes[0].curWay, 4);
}

TEST(LevelCatalogue, UnlockRules) {
  CampaignModel campaign;
  // IsUnlock goes by the levels: with the campaign's own flag true and both levels locked it says
  // false, and opening level 2 alone is enough to turn it true.
  campaign.Unlock = true;
  campaign.levels = {Level(1), Level(2)};
  EXPECT_FALSE(campaign.IsUnlock());
  campaign.levels[1].Unlock = true;
  EXPECT_TRUE(campaign.IsUnlock());

  ModeModel mode;
  mode.levels = {Level(1)};
  EXPECT_FALSE(mode.IsUnlock());
  mode.levels[0].Unlock = true;
  EXPECT_TRUE(mode.IsUnlock());
}

TEST(LevelCatalogue, Lookups) {
  LevelData data = TwoModes();
  // With career's own two levels gone, the two of the endless mode remain; counting the six
  // campaign levels would give 8.
  data.Modes[0].levels.clear();
  EXPECT_EQ(data.AllLevels().size(), 2u);  // campaign levels are not included
  data.Modes[1].levels.clear();
  EXPECT_TRUE(data.AllLevels().empty());

  // A fresh copy, because the lookups need the levels cleared above.
  LevelData modes = TwoModes();
  EXPECT_EQ(modes.FirstLevel(MODE_TYPE::RELAX), nullptr);
  EXPECT_EQ(modes.FirstLevel(MODE_TYPE::ENDLESS)->ID, 1);
  EXPECT_EQ(modes.GetLevel(2, MODE_TYPE::ENDLESS)->ID, 2);
  // Null answers both an id that the mode lacks and, on the next line, a mode that the catalogue
  // lacks.
  EXPECT_EQ(modes.GetLevel(5, MODE_TYPE::ENDLESS), nullptr);
  EXPECT_EQ(modes.GetLevel(1, MODE_TYPE::FREE_RIDE), nullptr);
}

TEST(LevelCatalogue, UnlockModeOpensItsFirstLevelOrAll) {
  LevelData data = TwoModes();
  // 3 is the mode's ID, not its index, which is 1 here. The call also puts the levels in ID order,
  // so an index taken before it may name another level afterwards.
  data.UnlockMode(3, false);
  EXPECT_TRUE(data.Modes[1].Unlock);
  EXPECT_EQ(data.Modes[1].levels[0].ID, 1);  // ordered by ID
  EXPECT_TRUE(data.Modes[1].levels[0].Unlock);
  EXPECT_FALSE(data.Modes[1].levels[1].Unlock);
  data.UnlockMode(3, true);
  EXPECT_TRUE(data.Modes[1].levels[1].Unlock);
}

// ---- Maps, quests, words ----

TEST(MapCatalogue, RestoreWithoutASavedListLocksMapsAndKeepsTimes) {
  MapData data = TwoMaps();
  // Without a list the maps are locked but their times of day keep their flags; with a list, as in
  // the next test, the times are reset too.
  data.UpdateFromSaveData(nullptr);
  EXPECT_FALSE(data.maps[0].Unlock);
  EXPECT_TRUE(data.maps[0].Times[1].Unlock);
}

TEST(MapCatalogue, RestoreWithASavedList) {
  MapData data = TwoMaps();
  // The record opens map 1 with time 1. What a given list leaves out ends up locked, even though
  // TwoMaps had it open.
  std::vector<MapModelSave> saved = {{1, true, {{1, true}}}};
  data.UpdateFromSaveData(&saved);
  EXPECT_TRUE(data.maps[0].Unlock);
  EXPECT_TRUE(data.maps[0].Times[0].Unlock);
  EXPECT_FALSE(data.maps[0].Times[1].Unlock);  // time missing from the saved map
  EXPECT_FALSE(data.maps[1].Unlock);           // map missing from the save
  EXPECT_FALSE(data.maps[1].Times[0].Unlock);
  EXPECT_FALSE(data.maps[1].Times[1].Unlock);
}

TEST(MapCatalogue, GetMapIsByPositionAndBoundsChecked) {
  MapData data = TwoMaps();
  // Positions count from 1, so 2 reads the second map, while 0 and 3 fall outside a list of two
  // and give null.
  EXPECT_EQ(data.GetMap(2)->ID, 2);
  EXPECT_EQ(data.GetMap(0), nullptr);
  EXPECT_EQ(data.GetMap(3), nullptr);
}

TEST(QuestCatalogue, SavedEntriesReplaceTypeProgressAndTarget) {
  DailyQuestData data;
  data.listQuest = {DailyQuestModel{.Id = 1, .Type = DailyQuestType::Nearmiss, .Target = 30},
                    DailyQuestModel{.Id = 2, .Type = DailyQuestType::Endless, .Target = 1}};
  // The saved entry decides more than progress: quest 1 turns from Nearmiss with target 30 into
  // RideRange with target 10. Quest 2 has no saved entry and keeps its authored type.
  std::vector<DailyQuestModelSave> saved = {{1, DailyQuestType::RideRange, true, 4.5f, 10}};
  data.UpdateFromSaveData(&saved);
  EXPECT_EQ(data.listQuest[0].Type, DailyQuestType::RideRange);
  EXPECT_TRUE(data.listQuest[0].isClaim);
  EXPECT_EQ(data.listQuest[0].CurProgress, 4.5f);
  EXPECT_EQ(data.listQuest[0].Target, 10);
  EXPECT_EQ(data.listQuest[1].Type, DailyQuestType::Endless);
}

TEST(WordCatalogue, SavedClaimsAreRestored) {
  WordData data;
  data.listWord = {{1, "MOTO", false}, {2, "SPEED", false}};
  // Id 5 matches no word and is passed over.
  std::vector<WordModelSave> saved = {{2, true}, {5, true}};
  data.UpdateFromSaveData(&saved);
  EXPECT_FALSE(data.listWord[0].IsClaim);
  EXPECT_TRUE(data.listWord[1].IsClaim);
}

// ---- Player levels and rewards ----

TEST(PlayerLevelTable, TheAuthoringRule) {
  PLayerExpData table;
  table.IconCash = "cash";
  // Fifty entries, because the index is the level: entry 0 is a blank without rewards and entry 49
  // the last level.
  table.ListExpLv.resize(50);
  table.ForceData();
  struct Case {
    int level, baseExp, cash, gold;
  };
  // BaseExp in these rows is 100 + 60 * (level - 1), so level 31 gives 100 + 60 * 30 = 1900. Cash
  // jumps between levels 9 and 10, from 1450 to 2500, and between 30 and 31, from 5500 to 9550, so
  // the rows stand on both sides of those steps.
  const Case cases[] = {{1, 100, 1000, 1}, {2, 160, 1100, 1},   {9, 580, 1450, 1},   {10, 640, 2500, 2},
                        {30, 1840, 5500, 3}, {31, 1900, 9550, 3}, {49, 2980, 18450, 3}};
  for (const Case& c : cases) {
    const ExpLevelModel& entry = table.ListExpLv[static_cast<size_t>(c.level)];
    EXPECT_EQ(entry.Id, c.level);
    EXPECT_EQ(entry.BaseExp, c.baseExp);
    ASSERT_EQ(entry.ListReward.size(), 2u);
    EXPECT_EQ(entry.ListReward[0].Value, c.cash) << c.level;
    EXPECT_EQ(entry.ListReward[0].Icon, "cash");
    EXPECT_EQ(entry.ListReward[1].Value, c.gold) << c.level;
  }
  EXPECT_TRUE(table.ListExpLv[0].ListReward.empty());
  EXPECT_EQ(table.ListExpLv[0].BaseExp, 0);
}

TEST(Rewards, ANewRewardAndItsClone) {
  RewardModel reward;
  EXPECT_EQ(reward.Value, 100);
  EXPECT_EQ(reward.Name, "Gold");
  EXPECT_EQ(reward.Type, REWARD_TYPE::NONE);
  // The clone has its own Value: setting it to 5 leaves the original at 100.
  RewardModel copy = reward.clone();
  copy.Value = 5;
  EXPECT_EQ(reward.Value, 100);
}
