/*
 * Checks how a player record turns into JSON text and back, which input the reader accepts or
 * rejects, and what a reset keeps. Most tests fill a record in memory, write it with ToSaveText or
 * WriteText, then parse the text and look at its keys or read it into a fresh record. Reading
 * starts from a record that already holds its starting values, so the tests set values that differ
 * from those to prove that a field really travelled. Where time stamps are compared, a
 * ManualUtcClock has to exist before the record is built or reset.
 */
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <type_traits>
#include <vector>

#include "core/data/FileDataHelper.h"
#include "core/data/PlayerModel.h"
#include "core/data/RecordJson.h"
#include "engine/core/Log.h"
#include "engine/core/ManualUtcClock.h"
#include "engine/core/Random.h"

using Orvane::Json;
using Orvane::PlayerModel;
namespace RecordJson = Orvane::RecordJson;

namespace {

// The comparison is of whole lists, so a field that is added, dropped, renamed or moved in the
// record fails the test until this list follows. The field of the derived record, freeCoin, comes
// last.
const std::vector<std::string> kPlayerKeys = {
    "name", "organic", "age", "avatar", "country", "sound", "music", "quality", "vibrate", "sensitivity",
    "driveDirect", "driveType", "currentBike", "currentCash", "currentGold", "currentAdsSkip", "currentLevel",
    "currentMode", "currentGlove", "dayLogin", "dailyReward", "dailyRewardShow", "isDailySpin", "dailyGacha",
    "dailySpin", "lastLogin", "lastClaim", "chooseAge", "chooseLang", "showRate", "completeCount",
    "adsPassiveIncomeCount", "adsCashFreeCount", "adsGoldFreeCount", "playerExp", "playerExpLv", "playerRank",
    "numbersOfGamePlayed", "totalRideTime", "totalDistanceTravel", "maxSpeed", "averageSpeed", "totalNearMiss",
    "timeOppositeLane", "totalWheelieTime", "numbersOfCrashes", "numbersOfContinues", "totalCashCollected",
    "totalGoldCollected", "lastEndlessScore", "bestEndlessScore", "lastTimeTrialScore", "bestTimeTrialScore",
    "lastFreeRideDis", "bestFreeRideDis", "isShowTutGas", "isShowTutHighSpeed", "isTutUpgrade", "isFirstRace",
    "isNewMode", "isTutUnlockNewMode", "TypeModeUnlock", "lastClaimPassIncome", "UnlockLiberty", "UnlockDust",
    "UnlockMidNight", "UnlockAspen", "UnlockBikeFirst", "countBackHome", "isFirstSpin", "listMode", "listBike",
    "listGlove", "listMap", "listQuest", "listWord", "remoteConfig", "magnet", "nitro", "multiCoin", "trialCar",
    "version", "CoinFlip", "freeCoin"};

// Gives the keys in the order in which the Json type iterates. The order test needs a type that
// keeps insertion order: a sorting one would put "age" before "name".
std::vector<std::string> KeysOf(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The target begins as a new record, so a key lost on the way would leave the starting value there
// instead of raising an error. A caller sees such a loss only for fields it has set to something
// else.
PlayerModel RoundTrip(const PlayerModel& record) {
  PlayerModel read;
  RecordJson::Read(Json::parse(Orvane::FileDataHelper::ToSaveText(record)), read);
  return read;
}

// These two flags start as false and are turned on by a partial specialisation, because
// std::is_same can name only one exact type and the element type may be anything.
template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

// Moves every saved field (nested records too) away from its value.
struct Disturb {
  // Has the shape of a visitor that Fields calls with a key and a reference to the field. It is
  // const so that a temporary Disturb can be passed in and a nested record can be handed *this.
  template <class V>
  void operator()(const char*, V& value) const {
    // The test for bool must come before the one for numbers, since bool counts as arithmetic too.
    // Adding 7 to a true field would convert back to true and leave it unchanged.
    if constexpr (std::is_same_v<V, bool>) {
      value = !value;
    } else if constexpr (std::is_arithmetic_v<V>) {
      value += 7;
    } else if constexpr (std::is_enum_v<V>) {
      // The result may match no named enumerator. It only has to differ from the old value and be
      // written as a different number.
      value = static_cast<V>(static_cast<int>(value) + 1);
    } else if constexpr (std::is_same_v<V, std::string>) {
      value += "changed";
    } else if constexpr (kIsVector<V>) {
      value.emplace_back();
    } else if constexpr (kIsOptional<V>) {
      // For a list held in an optional, this turns an absent list into one that is present and
      // empty.
      value.emplace();
    } else {
      // Whatever is left is taken to be a nested record. A new field type without a static Fields
      // method stops the build here instead of being passed over silently.
      V::Fields(value, *this);
    }
  }
};

}  // namespace

TEST(PlayerRecord, NewRecordIsWrittenWithEveryKeyInOrder) {
  Json written = Json::parse(RecordJson::WriteText(PlayerModel()));
  EXPECT_EQ(KeysOf(written), kPlayerKeys);
  // Absent lists are written as empty arrays; the remote record is a nested object.
  EXPECT_EQ(written["listMap"], Json::array());
  EXPECT_EQ(written["listWord"], Json::array());
  EXPECT_TRUE(written["remoteConfig"].is_object());
  // begin() is the first key in the order of writing, so this fixes the start of the nested record
  // as well.
  EXPECT_EQ(written["remoteConfig"].begin().key(), "Version");
}

TEST(PlayerRecord, SaveTextIsCompactJson) {
  std::string text = Orvane::FileDataHelper::ToSaveText(PlayerModel());
  EXPECT_EQ(text.find('\n'), std::string::npos);
  // Looks for the space that indented output puts after a key. A value containing a colon and a
  // space would match as well, so the test relies on a new record having none.
  EXPECT_EQ(text.find(": "), std::string::npos);
  // rfind with position 0 can match only at the very start, which makes this a prefix test: 0 when
  // the text starts so, npos otherwise.
  EXPECT_EQ(text.rfind("{\"name\":\"ZV", 0), 0u);
}

TEST(PlayerRecord, NewRecordStartsAsANewPlayer) {
  // The clock has to be set before the record is built, because building it stamps lastLogin and
  // lastClaimPassIncome with the current ticks. lastClaim is not stamped and stays 0.
  engine::ManualUtcClock clock(638400000000000123);
  PlayerModel record;
  EXPECT_TRUE(std::regex_match(record.name, std::regex("ZV[0-9]{5}")));
  EXPECT_EQ(record.lastLogin, 638400000000000123);
  EXPECT_EQ(record.lastClaimPassIncome, 638400000000000123);
  EXPECT_EQ(record.lastClaim, 0);
  EXPECT_TRUE(record.chooseLang);
  EXPECT_EQ(record.playerExpLv, 1);
  EXPECT_EQ(record.remoteConfig.InterStartFromLevel, 100);
  EXPECT_FALSE(record.listMap.has_value());
}

TEST(PlayerRecord, RandomNameNeverReaches99999) {
  // A fixed seed makes the 2000 draws the same in each run, so a failure can be repeated.
  engine::Random::Shared().Seed(7);
  for (int i = 0; i < 2000; ++i) {
    std::string name = PlayerModel::RandomName();
    ASSERT_EQ(name.size(), 7u);
    // The digits are padded with zeros, so "ZV00042" has seven characters and reads as 42. The
    // largest number allowed is 99998.
    EXPECT_LT(std::stoi(name.substr(2)), 99999);
  }
}

TEST(PlayerRecord, OneChangedValueOfEachTypeReadsBackUnchanged) {
  PlayerModel record;
  record.name = "Rider \xC3\xA9";                 // text with a non-ASCII letter
  record.organic = true;                            // bool
  // Written as a subtraction because 2147483648 does not fit an int, and negating it would give a
  // wider type.
  record.currentCash = -2147483647 - 1;             // int32 at its limit
  // Doubles of this size are 128 apart, so a detour through one would give 638400000000000128 and
  // the comparison below would fail.
  record.lastClaim = 638400000000000123;            // tick count above 2^53
  record.sound = 0.7f;                              // float
  record.sensitivity = 4.123457f;
  record.driveType = ControllMode::Tilt;            // enumeration
  record.TypeModeUnlock = MODE_TYPE::FREE_RIDE;
  record.freeCoin = 9;                              // a field of the derived record
  record.remoteConfig.DurationBetweenAds = 45;      // nested record
  record.remoteConfig.test_segment = "B";
  Orvane::BikeModelSave bike;                       // lists of records, with an empty inner list
  bike.ID = 3;
  bike.ColorHex = "#FF0000";
  bike.listColor = {{2, true}};
  record.listBike = {bike};
  // An absent list is written as an empty array too, so this checks what reading such an array
  // gives: a list that is present with no elements.
  record.listMap = std::vector<Orvane::MapModelSave>{};  // present but empty

  PlayerModel read = RoundTrip(record);
  EXPECT_EQ(read.name, record.name);
  EXPECT_TRUE(read.organic);
  EXPECT_EQ(read.currentCash, record.currentCash);
  EXPECT_EQ(read.lastClaim, 638400000000000123);
  // The comparison is exact, so the text must carry enough digits to give back the same float, not
  // merely a close one.
  EXPECT_EQ(read.sound, 0.7f);
  EXPECT_EQ(read.sensitivity, 4.123457f);
  EXPECT_EQ(read.driveType, ControllMode::Tilt);
  EXPECT_EQ(read.TypeModeUnlock, MODE_TYPE::FREE_RIDE);
  EXPECT_EQ(read.freeCoin, 9);
  EXPECT_EQ(read.remoteConfig.DurationBetweenAds, 45);
  EXPECT_EQ(read.remoteConfig.test_segment, "B");
  ASSERT_EQ(read.listBike.size(), 1u);
  EXPECT_EQ(read.listBike[0].ColorHex, "#FF0000");
  ASSERT_EQ(read.listBike[0].listColor.size(), 1u);
  EXPECT_TRUE(read.listBike[0].listColor[0].Unlock);
  EXPECT_TRUE(read.listBike[0].listDecal.empty());
  ASSERT_TRUE(read.listMap.has_value());
  EXPECT_TRUE(read.listMap->empty());
}

TEST(PlayerRecord, FloatsAreWrittenShortAndTicksExact) {
  PlayerModel record;
  record.sound = 0.7f;
  record.lastClaim = 638400000000000123;
  std::string text = Orvane::FileDataHelper::ToSaveText(record);
  // Widened to double, 0.7f would print as 0.699999988. The comma in the pattern matters: without
  // it 0.70000001 would match too.
  EXPECT_NE(text.find("\"sound\":0.7,"), std::string::npos);
  EXPECT_NE(text.find("\"lastClaim\":638400000000000123,"), std::string::npos);
}

TEST(PlayerRecord, MissingKeysKeepNewRecordValuesAndUnknownKeysAreIgnored) {
  Json partial = Json::parse(R"({"currentCash": 500, "someFutureKey": [1, 2], "remoteConfig": {"BannerSize": 300}})");
  PlayerModel read;
  // Read replaces the fields whose keys are present and leaves the others alone, at both levels.
  // The list under the unknown key causes no error.
  RecordJson::Read(partial, read);
  EXPECT_EQ(read.currentCash, 500);
  EXPECT_EQ(read.quality, 3);
  EXPECT_TRUE(read.vibrate);
  EXPECT_EQ(read.remoteConfig.BannerSize, 300);
  EXPECT_EQ(read.remoteConfig.DurationBetweenAds, 30);  // the nested record keeps its defaults too
  EXPECT_FALSE(read.listMap.has_value());
}

TEST(PlayerRecord, ValuesOfTheWrongKindAreRejected) {
  const char* cases[] = {
      R"({"currentCash": "lots"})",         // text for a number
      R"({"organic": 1})",                  // number for a bool
      R"({"currentGold": 3000000000})",     // beyond 32 bits
      R"({"currentGold": 1.5})",            // fraction for an integer
      R"({"listBike": {"ID": 1}})",         // object for a list
      R"({"listBike": [{"Unlock": "no"}]})",  // wrong kind deep inside a list
  };
  // Each case gets a new record, so whatever a failed read has already filled in cannot reach the
  // next one. Text that did not parse would throw another type and fail the check.
  for (const char* text : cases) {
    PlayerModel read;
    EXPECT_THROW(RecordJson::Read(Json::parse(text), read), Orvane::JsonFieldError) << text;
  }
}

TEST(PlayerRecord, BrokenTextInANameIsReplacedNotThrownOn) {
  PlayerModel record;
  // The byte 0xFF cannot occur in valid UTF-8, so the name cannot be written as it stands. Parsing
  // the result shows that the text is still valid JSON.
  record.name = "bad\xFF";
  std::string text;
  ASSERT_NO_THROW(text = Orvane::FileDataHelper::ToSaveText(record));
  EXPECT_NO_THROW(Json::parse(text));
}

TEST(PlayerRecord, ShowDaily) {
  struct Case {
    int dayLogin;
    bool dailyReward;
    bool dailyRewardShow;
    bool shown;
  };
  // With both flags false, day 5 is shown and day 6 is not, which fixes the limit. The last two
  // cases stay on day 2, so only the flags can hide it, and dailyRewardShow is enough by itself.
  const Case cases[] = {
      {1, false, false, true}, {5, false, false, true},  {6, false, false, false},
      {9, false, false, false}, {2, true, true, false},   {2, false, true, false},
  };
  for (const Case& c : cases) {
    PlayerModel record;
    record.dayLogin = c.dayLogin;
    record.dailyReward = c.dailyReward;
    record.dailyRewardShow = c.dailyRewardShow;
    EXPECT_EQ(record.ShowDaily(), c.shown) << "day " << c.dayLogin;
  }
}

TEST(PlayerRecord, ResetDataKeepsWhatItShouldKeep) {
  PlayerModel record;
  record.organic = true;
  record.adsPassiveIncomeCount = 4;
  record.lastClaim = 99;
  record.isTutUpgrade = true;
  record.UnlockMidNight = true;
  record.listWord = std::vector<Orvane::WordModelSave>{{1, true}};
  // From here on the values are ones the reset must drop, while those set above must survive it.
  record.currentCash = 1000;
  record.UnlockDust = true;
  record.isDailySpin = true;
  record.ResetData();
  EXPECT_TRUE(record.organic);
  EXPECT_EQ(record.adsPassiveIncomeCount, 4);
  EXPECT_EQ(record.lastClaim, 99);
  EXPECT_TRUE(record.isTutUpgrade);
  EXPECT_TRUE(record.UnlockMidNight);
  EXPECT_TRUE(record.listWord.has_value());
  EXPECT_EQ(record.currentCash, 0);
  EXPECT_FALSE(record.UnlockDust);
  EXPECT_FALSE(record.isDailySpin);
}

TEST(PlayerRecord, ResetDataGivesAFreshRecordButForTheKeptFieldsAndTheRunTimeOnes) {
  Orvane::PlayerModelBase record;
  // Goes through the fields by way of Fields, so a field added there is changed here without
  // touching this test. It must then either be reset or be added to the kept ones below.
  Orvane::PlayerModelBase::Fields(record, Disturb{});
  const Orvane::PlayerModelBase before = record;
  // Set after the fields are changed and before the reset, so that the fresh time stamps are known
  // ticks.
  engine::ManualUtcClock clock(638400000000000123);
  record.ResetData();

  Orvane::PlayerModelBase expected;
  expected.organic = before.organic;
  expected.adsPassiveIncomeCount = before.adsPassiveIncomeCount;
  expected.lastClaim = before.lastClaim;
  expected.isTutUpgrade = before.isTutUpgrade;
  expected.UnlockMidNight = before.UnlockMidNight;
  expected.listMap = before.listMap;
  expected.listQuest = before.listQuest;
  expected.listWord = before.listWord;
  // The reset draws a random name, which cannot be predicted. It is copied to make the records
  // comparable, and its form is checked separately.
  expected.name = record.name;
  expected.lastLogin = 638400000000000123;
  expected.lastClaimPassIncome = 638400000000000123;
  EXPECT_TRUE(std::regex_match(record.name, std::regex("ZV[0-9]{5}")));
  // Comparing the written forms covers the written fields in one step, nested records and lists
  // included, and shows the differing part on failure.
  EXPECT_EQ(Json::parse(RecordJson::WriteText(record)), Json::parse(RecordJson::WriteText(expected)));
}

TEST(RemoteConfigRecord, ApplyJsonOverwritesOnlyTheNamedFields) {
  Orvane::RemoteConfig config;
  config.ApplyJsonToObject(R"({"DurationBetweenAds": 45, "test_segment": "B"})");
  EXPECT_EQ(config.DurationBetweenAds, 45);
  EXPECT_EQ(config.test_segment, "B");
  // The last two checks are on fields the text does not name, which must keep their starting
  // values.
  EXPECT_EQ(config.TimeLoadInter, 6);
  EXPECT_TRUE(config.ShowInter);
}
