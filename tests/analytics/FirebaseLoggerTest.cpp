/*
 * Pins the exact event names, parameter order and value types that FirebaseLogger sends. The table
 * tests list a label, a call and the events it must produce, and hand the list to ExpectEvents.
 * The others call the logger directly and read back the event file, the attribution lines or the
 * captured log. FirebaseManager::AnalyticStatus and the shared event file are reached through
 * statics and the flags sit on firebase, so a test sets them before the call it checks.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "analytics/AnalyticsWorld.h"
#include "services/analytics/FirebaseLogger.h"

using analyticstest::Json;
using Orvane::FirebaseLogger;
using Orvane::FirebaseManager;
using Orvane::FirebaseStatus;

namespace {

class FirebaseLoggerTest : public analyticstest::AnalyticsWorld {};

// Parameters are expected as an array of pairs, not as an object, so their order is part of the
// check. A quoted number must arrive as text and a bare one as a number.
TEST_F(FirebaseLoggerTest, LevelEventsCarryTheirParametersInOrderWithTextsAndNumbersAsTyped) {
  // Differs from kCareerFail only in play_duration: LevelSuccess takes a float, so 12.5 stays a
  // number.
  constexpr const char* kCareerWin =
      R"([["mode_id","CAREER"],["level_id","3"],["car_id","Scout"],["play_index","2"],["play_duration",12.5],
          ["campaign","LIBERTY"]])";
  // Shared by fail, restart and quit, which are given the play time as text and must pass it on as
  // text.
  constexpr const char* kCareerFail =
      R"([["mode_id","CAREER"],["level_id","3"],["car_id","Scout"],["play_index","2"],["play_duration","12.5"],
          ["campaign","LIBERTY"]])";
  // Shared by start, replay and next, which have no play time to report.
  constexpr const char* kCareerStart =
      R"([["mode_id","CAREER"],["level_id","3"],["car_id","Scout"],["play_index","2"],["campaign","LIBERTY"]])";
  // Start, win and revive send the campaign for a career mode, spelled CAREER or Career in the
  // start cases, and drop it otherwise. The per-level win name joins mode, campaign and level, as
  // in level_win_CAREER_LIBERTY_3, but campaign "other" is left out, which gives
  // level_win_TIME_TRIAL_3. A time-up on level 10 still gets its own event while level 11 does
  // not, and a crash on level 3 is padded to Level_03. The play time 0.1f must appear as 0.1,
  // without the extra digits that widening a float to double would show.
  const std::vector<EventCase> cases = {
      {"career start has 5 parameters",
       [] { FirebaseLogger::LevelStart("CAREER", "3", "Scout", "2", "LIBERTY"); },
       {{"level_start", kCareerStart}}},
      {"endless start has 4",
       [] { FirebaseLogger::LevelStart("ENDLESS", "1", "Scout", "4", "other"); },
       {{"level_start", R"([["mode_id","ENDLESS"],["level_id","1"],["car_id","Scout"],["play_index","4"]])"}}},
      {"the mode record's name counts as career",
       [] { FirebaseLogger::LevelStart("Career", "3", "Scout", "2", "LIBERTY"); },
       {{"level_start",
         R"([["mode_id","Career"],["level_id","3"],["car_id","Scout"],["play_index","2"],["campaign","LIBERTY"]])"}}},
      {"career win, then its per-level event",
       [] { FirebaseLogger::LevelSuccess("CAREER", "3", "Scout", "2", 12.5f, "LIBERTY"); },
       {{"level_win", kCareerWin}, {"level_win_CAREER_LIBERTY_3", kCareerWin}}},
      {"a failed time trial is a win with campaign other, which is not sent",
       [] { FirebaseLogger::LevelSuccess("TIME_TRIAL", "3", "Scout", "2", 0.1f, "other"); },
       {{"level_win",
         R"([["mode_id","TIME_TRIAL"],["level_id","3"],["car_id","Scout"],["play_index","2"],["play_duration",0.1]])"},
        {"level_win_TIME_TRIAL_3",
         R"([["mode_id","TIME_TRIAL"],["level_id","3"],["car_id","Scout"],["play_index","2"],["play_duration",0.1]])"}}},
      {"a fail carries the play time as text and always the campaign",
       [] { FirebaseLogger::LevelFail("CAREER", "3", "Scout", "2", "12.5", "LIBERTY"); },
       {{"level_fail", kCareerFail}, {"level_fail_CAREER_LIBERTY_3", kCareerFail}}},
      {"restart",
       [] { FirebaseLogger::LevelRestart("CAREER", "3", "Scout", "2", "12.5", "LIBERTY"); },
       {{"level_restart", kCareerFail}}},
      {"revive outside career has no campaign",
       [] { FirebaseLogger::LevelRevive("ENDLESS", "3", "Scout", "2", "12.5", "None"); },
       {{"level_revive",
         R"([["mode_id","ENDLESS"],["level_id","3"],["car_id","Scout"],["play_index","2"],["play_duration","12.5"]])"}}},
      {"quit",
       [] { FirebaseLogger::LevelQuit("CAREER", "3", "Scout", "2", "12.5", "LIBERTY"); },
       {{"level_quit", kCareerFail}}},
      {"replay",
       [] { FirebaseLogger::LevelReplay("CAREER", "3", "Scout", "2", "LIBERTY"); },
       {{"level_replay", kCareerStart}}},
      {"next",
       [] { FirebaseLogger::LevelNext("CAREER", "3", "Scout", "2", "LIBERTY"); },
       {{"level_next", kCareerStart}}},
      {"time-up on level 11 has no per-level event",
       [] { FirebaseLogger::LevelFailTimeup(1, 11, 2); },
       {{"Level_all_failed_timeup", R"([["mode_id","1"],["level_id","11"],["car_id","2"]])"}}},
      {"time-up on level 10",
       [] { FirebaseLogger::LevelFailTimeup(1, 10, 2); },
       {{"Level_all_failed_timeup", R"([["mode_id","1"],["level_id","10"],["car_id","2"]])"},
        {"Level_10_failed_timeup", "[]"}}},
      {"crash on level 3 names it with two digits",
       [] { FirebaseLogger::LevelFailCrashed(1, 3, 2); },
       {{"Level_all_failed_crashed", R"([["mode_id","1"],["level_id","3"],["car_id","2"]])"},
        {"Level_03_failed_crashed", "[]"}}},
      {"level up", [] { FirebaseLogger::LevelUp(7, 2); }, {{"level_up", R"([["level","7"],["character","2"]])"}}},
  };
  ExpectEvents(cases);
}

// With the flag off the ad_id pair is still expected, holding an empty text, so the parameter list
// keeps the same shape in both modes.
TEST_F(FirebaseLoggerTest, AdEventsSendTheAdUnitOnlyWithLogAdUnit) {
  // The calls pass "unit-7" in both rounds, so only the flag can make the difference.
  for (bool logAdUnit : {false, true}) {
    firebase->logAdUnit = logAdUnit;
    const std::string id = logAdUnit ? "unit-7" : "";
    // The raw string is closed and reopened around id, which leaves the quotes of the JSON text in
    // place: with the flag on, the last pair reads ["ad_id","unit-7"].
    const std::string load = R"([["TypeAds","Inter_Default"],["ad_id",")" + id + R"("]])";
    const std::string loadFail = R"([["TypeAds","Inter_Default"],["Error","3"],["ad_id",")" + id + R"("]])";
    const std::string native = R"([["ad_id",")" + id + R"("]])";
    // Show events carry the placement, level and mode but no ad unit, so these texts do not depend
    // on the flag. The calls pass 4 and then 1, which must come out as level 4 and mode 1.
    constexpr const char* kShow = R"([["TypeAds","Inter_Default"],["Placement","gameplay_win"],["level_id","4"],
                                      ["mode_id","1"]])";
    // Here the error comes last, whereas in loadFail it stands before the ad unit.
    constexpr const char* kShowFail = R"([["TypeAds","Inter_Default"],["Placement","gameplay_win"],["level_id","4"],
                                          ["mode_id","1"],["Error","3"]])";
    // The names follow no single pattern: a failed load is Ad_inters_call_failed for an
    // interstitial but Ad_banner_call_fail for a banner, and a loaded ad is
    // Ad_inters_call_available or Ad_banner_ready. They are compared as literal texts, so a change
    // of spelling or case in the logger breaks the matching entry.
    const std::vector<EventCase> cases = {
        {"inter call", [] { FirebaseLogger::InterCall("Inter_Default", "unit-7"); }, {{"Ad_inters_call", load}}},
        {"inter ready",
         [] { FirebaseLogger::InterReady("Inter_Default", "unit-7"); },
         {{"Ad_inters_call_available", load}}},
        {"inter call fail",
         [] { FirebaseLogger::InterCallFail("Inter_Default", 3, "unit-7"); },
         {{"Ad_inters_call_failed", loadFail}}},
        {"reward call", [] { FirebaseLogger::RewardCall("Inter_Default", "unit-7"); }, {{"Ad_reward_call", load}}},
        {"reward ready",
         [] { FirebaseLogger::RewardReady("Inter_Default", "unit-7"); },
         {{"Ad_reward_call_available", load}}},
        {"reward call fail",
         [] { FirebaseLogger::RewardCallFail("Inter_Default", 3, "unit-7"); },
         {{"Ad_reward_call_failed", loadFail}}},
        {"banner call", [] { FirebaseLogger::BannerCall("Inter_Default", "unit-7"); }, {{"Ad_banner_call", load}}},
        {"banner ready", [] { FirebaseLogger::BannerReady("Inter_Default", "unit-7"); }, {{"Ad_banner_ready", load}}},
        {"banner fail",
         [] { FirebaseLogger::BannerCallFail("Inter_Default", 3, "unit-7"); },
         {{"Ad_banner_call_fail", loadFail}}},
        {"native call", [] { FirebaseLogger::NativeCall("unit-7"); }, {{"Ad_native_call", native}}},
        {"native fail", [] { FirebaseLogger::NativeCallFail("unit-7"); }, {{"Ad_native_call_fail", native}}},
        {"native ready", [] { FirebaseLogger::NativeReady("unit-7"); }, {{"Ad_native_ready", native}}},
        {"native impression", [] { FirebaseLogger::NativeImpression("unit-7"); }, {{"Ad_native_impression", native}}},
        {"inter show",
         [] { FirebaseLogger::InterShow("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_inters_show_Active", kShow}}},
        {"inter shown",
         [] { FirebaseLogger::InterShowSuccess("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_inters_show_Success", kShow}}},
        {"inter show fail",
         [] { FirebaseLogger::InterShowFail("Inter_Default", "gameplay_win", 4, 1, 3); },
         {{"Ad_inters_show_Failed", kShowFail}}},
        {"inter not ready",
         [] { FirebaseLogger::InterShowNotReady("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_inters_show_unavailable", kShow}}},
        {"reward show",
         [] { FirebaseLogger::RewardShow("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_reward_show_Active", kShow}}},
        {"reward shown",
         [] { FirebaseLogger::RewardShowSuccess("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_reward_show_Success", kShow}}},
        {"reward show fail",
         [] { FirebaseLogger::RewardShowFail("Inter_Default", "gameplay_win", 4, 1, 3); },
         {{"Ad_reward_show_Failed", kShowFail}}},
        {"reward not ready puts the mode before the level",
         [] { FirebaseLogger::RewardShowNotReady("Inter_Default", "gameplay_win", 4, 1); },
         {{"Ad_reward_show_unavailable",
           R"([["TypeAds","Inter_Default"],["Placement","gameplay_win"],["mode_id","1"],["level_id","4"]])"}}},
        {"app-open calls", [] { FirebaseLogger::OpenadsCall(); }, {{"Ad_open_call", "[]"}}},
        {"app-open ready", [] { FirebaseLogger::OpenadsReady(); }, {{"Ad_open_ready", "[]"}}},
        {"app-open fail", [] { FirebaseLogger::OpenadsFail(3); }, {{"Ad_open_call_fail", R"([["Error","3"]])"}}},
        {"app-open show", [] { FirebaseLogger::OpenadsShow(); }, {{"Ad_open_show", "[]"}}},
        {"app-open show fail",
         [] { FirebaseLogger::OpenadsShowFail(3); },
         {{"Ad_open_show_fail", R"([["Error","3"]])"}}},
        {"app-open shown", [] { FirebaseLogger::OpenadsShowSuccess(); }, {{"Ad_open_show_success", "[]"}}},
        {"app-open not ready", [] { FirebaseLogger::OpenadsNotReady(); }, {{"Ad_open_not_ready", "[]"}}},
    };
    ExpectEvents(cases);
  }
}

TEST_F(FirebaseLoggerTest, OtherEventsUseTheirStandardNamesAndValueForms) {
  // Levels, modes, car ids and waiting times are sent as texts, while currency amounts and revenue
  // stay numbers. Some arguments go into the event name instead of the parameters: BuyCar(1, 4, 7,
  // "gold") gives Buy_Car_7 with mode 1 and level 4, and DayRetention(3, 9) gives D3Retention with
  // level 9. Calls with several numbers use different ones, so swapped arguments would show.
  const std::vector<EventCase> cases = {
      {"regular",
       [] { FirebaseLogger::RegularEvent("Fetch_remote_success", 65); },
       {{"Fetch_remote_success", R"([["time_wait","65"]])"}}},
      {"button",
       [] { FirebaseLogger::ClickButton("btn_x2", 0); },
       {{"ClickButton", R"([["name","btn_x2"],["level_id","0"]])"}}},
      {"car",
       [] { FirebaseLogger::BuyCar(1, 4, 7, "gold"); },
       {{"Buy_Car_7", R"([["mode_id","1"],["type_buy","gold"],["level_id","4"]])"}}},
      {"retention", [] { FirebaseLogger::DayRetention(3, 9); }, {{"D3Retention", R"([["level_id","9"]])"}}},
      {"earn",
       [] { FirebaseLogger::EarnVirtualCurrency(250, "cash"); },
       {{"earn_virtual_currency", R"([["value",250],["virtual_currency_name","cash"]])"}}},
      {"spend",
       [] { FirebaseLogger::SpendVirtualCurrency(40, "gold"); },
       {{"spend_virtual_currency", R"([["value",40],["virtual_currency_name","gold"]])"}}},
      {"daily revenue",
       [] { FirebaseLogger::TroasRevenue(0.25); },
       {{"Daily_Ads_Revenue", R"([["currency","USD"],["value",0.25]])"}}},
      {"item",
       [] { FirebaseLogger::BuyItem("Glove 2", "cash", 5); },
       {{"BuyItem_Character", R"([["name_item","Glove 2"],["type_buy","cash"],["level_id","5"]])"}}},
      {"in-game ad",
       [] { FirebaseLogger::AdIngameViewed("a1", "board", 2); },
       {{"Ad_adverty_viewed", R"([["ad_adverty_id","a1"],["ad_adverty_name","board"],["level_id","2"]])"}}},
      {"screen",
       [] { FirebaseLogger::ScreenTimeupContinueAds(1, 2, 3); },
       {{"Screen_timeup_continueAds", R"([["mode_id","1"],["level_id","2"],["car_id","3"]])"}}},
      {"screen button",
       [] { FirebaseLogger::ScreenGetCarAds("get", 1, 2); },
       {{"Screen_GetCarAds", R"([["name","get"],["mode_id","1"],["level_id","2"]])"}}},
  };
  ExpectEvents(cases);
}

TEST_F(FirebaseLoggerTest, EventsAreDeliveredOnlyOnceAnalyticsIsInitialised) {
  // Initialized comes last, so the static status is left in that state when the loop ends.
  for (FirebaseStatus status : {FirebaseStatus::Initialing, FirebaseStatus::UnkownError, FirebaseStatus::Available,
                                FirebaseStatus::Initialized}) {
    // Without a fresh file, a line written under one status would be counted again under the next.
    std::filesystem::remove(folder / platform::EventLogFile::kFileName);
    FirebaseManager::AnalyticStatus = status;
    FirebaseLogger::OpenadsCall();
    // An event sent too early is dropped from the file, not written later: the round for
    // Initialized expects one event, not four.
    EXPECT_EQ(Events().size(), status == FirebaseStatus::Initialized ? 1u : 0u) << static_cast<int>(status);
  }
}

TEST_F(FirebaseLoggerTest, AThrowingClientIsLoggedAndTheNextEventGetsThrough) {
  // The writer stands in for a failing disk. The logger has to catch the exception itself, because
  // its callers are game code that does not expect one, and must log the event name together with
  // the exception's text.
  platform::EventLogFile::Shared().SetWriter([](const std::string&) { throw std::runtime_error("disk on fire"); });
  EXPECT_NO_THROW(FirebaseLogger::OpenadsCall());
  EXPECT_EQ(logs.Count("Sending Ad_open_call failed: disk on fire"), 1);
  // An empty writer brings back writing to the file, as the next event shows.
  platform::EventLogFile::Shared().SetWriter({});
  FirebaseLogger::OpenadsReady();
  // The failed event is absent, so it is neither kept nor sent again.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Ad_open_ready"});
}

TEST_F(FirebaseLoggerTest, AdRevenueReachesAttributionEvenBeforeAnalyticsIsInitialised) {
  // Before initialisation the analytics event must be held back even though PushAdmobRev asks for
  // it, while the attribution line must still be written.
  FirebaseManager::AnalyticStatus = FirebaseStatus::Initialing;
  firebase->PushAdmobRev = true;
  // The amount is in millionths of a currency unit: 12345 / 1,000,000 = 0.012345.
  FirebaseLogger::OnImpressAds(12345, "EUR", "inter");
  EXPECT_TRUE(Events().empty());
  const std::vector<Json> attribution = AttributionLines();
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0]["ad_revenue"],
            Json::parse(R"({"network":"admob","mediation":"GoogleAdMob","currency":"EUR","revenue":0.012345,
                            "params":{}})"));
}

TEST_F(FirebaseLoggerTest, TheThreePushFlagsChooseTheRevenueReports) {
  struct Case {
    bool rev, android, custom;
    std::vector<std::string> events;
  };
  // PushAFCustom adds no analytics event, so the last case lists two names for three flags; its
  // effect is checked on the attribution lines below.
  const std::vector<Case> cases = {
      {false, false, false, {}},
      {true, false, false, {"ad_impression"}},
      {false, true, false, {"ad_impression_android"}},
      {true, true, true, {"ad_impression", "ad_impression_android"}},
  };
  for (const Case& c : cases) {
    // This also resets the attribution lines: the sizes expected below are for one case, not
    // running totals.
    std::filesystem::remove(folder / platform::EventLogFile::kFileName);
    firebase->PushAdmobRev = c.rev;
    firebase->PushAdmobAndroid = c.android;
    firebase->PushAFCustom = c.custom;
    FirebaseLogger::OnImpressAdsAndroidNative(12345, "EUR");
    EXPECT_EQ(EventNames(), c.events);
    // When no event is expected this loop checks nothing; the comparison of names above covers
    // that case.
    for (const Json& event : Events())
      EXPECT_EQ(event["params"], Json::parse(R"([["currency","EUR"],["value",0.012345]])"));
    const std::vector<Json> attribution = AttributionLines();
    // One attribution line is expected whatever the flags say, even when all three are off. The
    // custom report comes after it, hence index 1 below.
    ASSERT_EQ(attribution.size(), c.custom ? 2u : 1u);
    if (c.custom) {
      EXPECT_EQ(attribution[1]["event"], "ad_imperssion_custom");
      // The custom report carries the amount as text, unlike the events above, where it is a
      // number.
      EXPECT_EQ(attribution[1]["values"], Json::parse(R"({"af_revenue":"0.012345"})"));
    }
  }
}

TEST_F(FirebaseLoggerTest, EchoLinesNameTheEventAndItsParametersOnlyWithLogDebug) {
  // The fixture's default has the echo off, so this first call must leave no echo line.
  FirebaseLogger::InterShow("Inter_Default", "gameplay_win", 3, 1);
  EXPECT_EQ(logs.Count("===[Firebase Log]"), 0);

  firebase->logDebug = true;
  FirebaseLogger::InterShow("Inter_Default", "gameplay_win", 3, 1);
  FirebaseLogger::OpenadsCall();
  FirebaseLogger::OnImpressAds(12345, "EUR", "inter");
  // Level events have no echo: four calls are made with logDebug on, but three lines are expected.
  FirebaseLogger::LevelStart("CAREER", "3", "Scout", "2", "LIBERTY");
  std::vector<std::string> echoes;
  // Other messages may share the log, so only lines with the echo prefix are kept, in the order
  // they were written.
  for (const engine::LogLine& line : logs.Lines()) {
    if (line.message.starts_with("===[Firebase Log]")) echoes.push_back(line.message);
  }
  // The echo has its own parameter labels, typeAds and place, where the event itself says TypeAds
  // and Placement. The ad revenue echo is a sentence without a parameter list.
  EXPECT_EQ(echoes, (std::vector<std::string>{
                        "===[Firebase Log] Send event: Ad_inters_show_Active, Parameter (typeAds: Inter_Default, "
                        "place: gameplay_win, level_id: 3, mode_id: 1)",
                        "===[Firebase Log] Send event: Ad_open_call, Parameter ()",
                        "===[Firebase Log] Send event: Admob ad paid 0.012345 EUR.",
                    }));
}

}  // namespace
