/*
 * Turns game and ad happenings into named analytics events. Most public methods build a parameter
 * list with the helpers in the unnamed namespace and give it to EchoAndSend, which writes the
 * debug line and then calls SendLog. The ride events, such as LevelStart and LevelQuit, call
 * SendLog directly and write no echo. Paid impressions go through ReportAdRevenue, which tells the
 * attribution client first and then sends up to two analytics events. The switches are read from
 * FirebaseManager at the time of each call, and a missing manager counts as switched off.
 */
#include "services/analytics/FirebaseLogger.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <exception>

#include "engine/core/Log.h"
#include "platform/attribution/AttributionClient.h"
#include "services/analytics/FirebaseManager.h"

namespace Orvane {

namespace {

using Parameter = FirebaseLogger::Parameter;
using Parameters = std::vector<Parameter>;
using L = FirebaseLogger;

// Without a precision argument std::to_chars writes the fewest digits that read back as the same
// value of that type, so the float 12.3f gives 12.3. The longest double needs 24 characters, so 32
// are enough.
template <class Number>
std::string Shortest(Number value) {
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, value);
  // std::to_chars writes no terminating zero, so the end of the text comes from result.ptr.
  return std::string(text, result.ptr);
}

// The double that reads as the float's shortest text (12.3f is sent as 12.3).
double FloatNumber(float value) {
  // A plain cast to double would keep the float's rounding error: 12.3f would become about
  // 12.30000019.
  const std::string text = Shortest(value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

// The helper chosen fixes the type that is sent. Decimal turns an integer into text, so level 7 is
// sent as the string 7, while Whole sends the number 7 and Number a double. Swapping one for
// another changes the type under which the parameter arrives.
Parameter Text(const char* name, const std::string& value) { return {name, value}; }
Parameter Decimal(const char* name, int64_t value) { return {name, std::to_string(value)}; }
Parameter Number(const char* name, double value) { return {name, value}; }
Parameter Whole(const char* name, int64_t value) { return {name, value}; }

std::string ValueText(const platform::AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* whole = std::get_if<int64_t>(&value)) return std::to_string(*whole);
  // Reached when the value is neither text nor a whole number; std::get throws if it is not a
  // double either.
  return Shortest(std::get<double>(value));
}

// Echo lines name some parameters as the methods' arguments.
std::string EchoLabel(const std::string& name) {
  // Only the echo text is relabelled; the event itself keeps the parameter's own name.
  if (name == L::TYPE_AD) return "typeAds";
  if (name == L::PLACEMENT) return "place";
  if (name == L::ERROR_CODE) return "errorCode";
  if (name == L::AD_ID) return "adUnit";
  return name;
}

void Echo(const std::string& title, const Parameters& parameters) {
  // Leaves before any text is built, so a switched-off echo costs little. With type inter and ad
  // units hidden, InterCall would echo: Ad_inters_call, Parameter (typeAds: inter, adUnit: ).
  if (!L::LogDebug()) return;
  std::string line = std::string(L::prefix) + title + ", Parameter (";
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i > 0) line += ", ";
    line += EchoLabel(parameters[i].name) + ": " + ValueText(parameters[i].value);
  }
  engine::Log::Info(line + ")");
}

// The title is what the log shows and the event is what is sent; they differ where the echo
// carries the method's name, as with ScreenFail and Screen_failed. The echo comes first and does
// not depend on delivery, so an echoed event may still be dropped by SendLog.
void EchoAndSend(const std::string& title, const std::string& event, const Parameters& parameters) {
  Echo(title, parameters);
  L::SendLog(event, parameters);
}

void EchoAndSend(const std::string& event, const Parameters& parameters) { EchoAndSend(event, event, parameters); }

// When ad units are not to be logged, the ad_id parameter stays in the event with empty text, so
// the parameter list keeps its shape.
std::string AdId(const std::string& adUnit) { return L::LogAdUnit() ? adUnit : std::string(); }

// Shared by the call and ready events of banners, interstitials and rewarded ads, so a change here
// reaches all of them.
Parameters AdLoad(const std::string& typeAds, const std::string& adUnit) {
  return {Text(L::TYPE_AD, typeAds), Text(L::AD_ID, AdId(adUnit))};
}

// The error code sits between the type and the ad id, so this list is written out rather than
// appended to AdLoad.
Parameters AdLoadFail(const std::string& typeAds, int errorCode, const std::string& adUnit) {
  return {Text(L::TYPE_AD, typeAds), Decimal(L::ERROR_CODE, errorCode), Text(L::AD_ID, AdId(adUnit))};
}

Parameters AdShow(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  return {Text(L::TYPE_AD, typeAds), Text(L::PLACEMENT, place), Decimal(L::LEVEL_ID, levelId),
          Decimal(L::MODE_ID, modeId)};
}

// Extends AdShow, so a failed show carries the same four parameters as a successful one, with the
// error code last.
Parameters AdShowFail(const std::string& typeAds, const std::string& place, int levelId, int modeId, int errorCode) {
  Parameters parameters = AdShow(typeAds, place, levelId, modeId);
  parameters.push_back(Decimal(L::ERROR_CODE, errorCode));
  return parameters;
}

Parameters AdIngame(const std::string& adId, const std::string& adName, int levelId) {
  return {Text(L::AD_INGAME_ID, adId), Text(L::AD_INGAME_NAME, adName), Decimal(L::LEVEL_ID, levelId)};
}

// Takes integers and sends them as text, which gives these ids the same type as the string ids in
// Ride.
Parameters ScreenRide(int modeId, int levelId, int carId) {
  return {Decimal(L::MODE_ID, modeId), Decimal(L::LEVEL_ID, levelId), Decimal(L::CAR_ID, carId)};
}

Parameters ErrorOnly(int errorCode) { return {Decimal(L::ERROR_CODE, errorCode)}; }

// The ids are already text here and are sent unchanged, play index included.
Parameters Ride(const std::string& modeId, const std::string& levelId, const std::string& carId,
                const std::string& playIndex) {
  return {Text(L::MODE_ID, modeId), Text(L::LEVEL_ID, levelId), Text(L::CAR_ID, carId), Text(L::PLAY_INDEX, playIndex)};
}

// The ride passes the mode record's name ("Career"), so the comparison ignores case.
bool IsCareer(const std::string& modeId) {
  constexpr std::string_view kCareer = "CAREER";
  // The four-iterator std::equal also compares lengths, so Career and career match but Care and
  // Career2 do not. Only the left character is upper-cased, so kCareer must stay in capitals.
  return std::equal(modeId.begin(), modeId.end(), kCareer.begin(), kCareer.end(),
                    [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

// Outside career mode the campaign argument is ignored and the list comes back unchanged. The list
// is taken by value so that callers can move theirs in.
Parameters WithCareerCampaign(Parameters parameters, const std::string& modeId, const std::string& campaign) {
  if (IsCareer(modeId)) parameters.push_back(Text(L::CAMPAIGN, campaign));
  return parameters;
}

// Order is the four ride parameters, the duration, then the campaign in career mode: six
// parameters for Career, five for other modes. The duration is text here, while LevelSuccess sends
// a number.
Parameters RideWithDuration(const std::string& modeId, const std::string& levelId, const std::string& carId,
                            const std::string& playIndex, const std::string& playDuration,
                            const std::string& campaign) {
  Parameters parameters = Ride(modeId, levelId, carId, playIndex);
  parameters.push_back(Text(L::PLAY_DURATION, playDuration));
  return WithCareerCampaign(std::move(parameters), modeId, campaign);
}

std::string TwoDigits(int number) {
  char text[16];
  // Pads to at least two digits: 7 gives 07, 10 gives 10 and 123 stays 123. The 16 characters hold
  // a 32-bit int with its sign and terminator.
  std::snprintf(text, sizeof text, "%02d", number);
  return text;
}

// The general fail event, then for the first levels a per-level one without parameters.
void LevelFailDetail(const char* method, const char* general, const char* suffix, int modeId, int levelId, int carId) {
  // The method name is only the echo title. A crash on level 3 sends Level_all_failed_crashed with
  // mode, level and car, then Level_03_failed_crashed with an empty list.
  EchoAndSend(method, general, ScreenRide(modeId, levelId, carId));
  // The limit is inclusive: level 10 still gets its own event, level 11 does not.
  if (levelId > L::LogLevelDetail) return;
  EchoAndSend("Level_" + TwoDigits(levelId) + suffix, {});
}

platform::AttributionClient& Attribution() { return platform::AttributionClient::Shared(); }

// Both paid-impression methods end here. The attribution client is told whether or not a manager
// exists; the other sends each depend on a manager switch.
void ReportAdRevenue(int64_t valueMicros, const std::string& currency) {
  if (L::LogDebug()) {
    // This division is done in float, so the logged figure can have fewer exact digits than the
    // double amount sent below.
    engine::Log::Info(std::string(L::prefix) + "Admob ad paid " +
                      Shortest(static_cast<float>(valueMicros) / L::microValue) + " " + currency + ".");
  }
  // Micro-units become currency units: 2500 micros are 0.0025.
  const double amount = static_cast<double>(valueMicros) / 1000000.0;
  FirebaseManager* manager = FirebaseManager::Instance();
  // Keeps an attribution failure away from the analytics events below, which are still sent. If
  // LogAdRevenue throws, the custom event in the same block is skipped.
  try {
    Attribution().LogAdRevenue({.monetizationNetwork = "admob",
                                .mediationNetwork = platform::MediationNetwork::GoogleAdMob,
                                .currencyIso4217Code = currency,
                                .eventRevenue = amount},
                               {});
    // The custom event carries the amount as text and without the currency.
    if (manager && manager->PushAFCustom)
      Attribution().SendEvent("ad_imperssion_custom", {{"af_revenue", Shortest(amount)}});
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[Firebase Log] Ad revenue report failed: ") + error.what());
  }
  const Parameters parameters = {Text("currency", currency), Number("value", amount)};
  // The two switches are independent, so one impression may send both events, one or neither, with
  // the same parameters.
  if (manager && manager->PushAdmobRev) L::SendLog("ad_impression", parameters);
  if (manager && manager->PushAdmobAndroid) L::SendLog("ad_impression_android", parameters);
}

}  // namespace

void FirebaseLogger::SendLog(const std::string& name, const std::vector<Parameter>& parameters) {
  try {
    // The copy is made inside the try, so a failure while copying is logged like a failure while
    // sending.
    const std::vector<Parameter> list = parameters;
    // The status is checked on each call and nothing is queued, so an event that comes too early
    // is not sent later.
    if (FirebaseManager::AnalyticStatus != FirebaseStatus::Initialized) return;
    platform::AnalyticsClient::Shared().LogEvent(name, list);
  } catch (const std::exception& error) {
    engine::Log::Error("[Firebase Log] Sending " + name + " failed: " + error.what());
  }
}

bool FirebaseLogger::LogDebug() {
  // Instance may be null, for instance before a manager exists; the switch then reads as off.
  FirebaseManager* manager = FirebaseManager::Instance();
  return manager && manager->logDebug;
}

bool FirebaseLogger::LogAdUnit() {
  FirebaseManager* manager = FirebaseManager::Instance();
  return manager && manager->logAdUnit;
}

void FirebaseLogger::InitMaxSuccess() { EchoAndSend("Init_max_success", {}); }
void FirebaseLogger::InitMaxFail(int errorCode) { EchoAndSend("Init_max_failed", ErrorOnly(errorCode)); }
void FirebaseLogger::InitIrsSuccess() { EchoAndSend("Init_irons_success", {}); }
void FirebaseLogger::InitIrsFail(int errorCode) { EchoAndSend("Init_irons_failed", ErrorOnly(errorCode)); }

// The ad type is accepted but not used, so the reported revenue does not tell ad formats apart.
void FirebaseLogger::OnImpressAds(int64_t valueMicros, const std::string& currencyCode, const std::string& /*adType*/) {
  ReportAdRevenue(valueMicros, currencyCode);
}

void FirebaseLogger::OnImpressAdsAndroidNative(int64_t valueMicros, const std::string& currency) {
  ReportAdRevenue(valueMicros, currency);
}

// The revenue is sent as given, in currency units rather than micro-units, and is labelled with
// the fixed CURRENCY.
void FirebaseLogger::TroasRevenue(double revenue) {
  EchoAndSend("Daily_Ads_Revenue", {Text("currency", CURRENCY), Number("value", revenue)});
}

// The four in-game ad events share the AdIngame list and differ only in the event name.
void FirebaseLogger::AdIngameActive(const std::string& adId, const std::string& adName, int levelId) {
  EchoAndSend("Ad_adverty_active", AdIngame(adId, adName, levelId));
}

void FirebaseLogger::AdIngameActiveFail(const std::string& adId, const std::string& adName, int levelId) {
  EchoAndSend("Ad_adverty_active_fail", AdIngame(adId, adName, levelId));
}

void FirebaseLogger::AdIngameDeactive(const std::string& adId, const std::string& adName, int levelId) {
  EchoAndSend("Ad_adverty_deactive", AdIngame(adId, adName, levelId));
}

void FirebaseLogger::AdIngameViewed(const std::string& adId, const std::string& adName, int levelId) {
  EchoAndSend("Ad_adverty_viewed", AdIngame(adId, adName, levelId));
}

void FirebaseLogger::BannerCall(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_banner_call", AdLoad(typeAds, adUnit));
}

void FirebaseLogger::BannerReady(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_banner_ready", AdLoad(typeAds, adUnit));
}

// The echo labels the code errorCode, while the sent parameter is named Error.
void FirebaseLogger::BannerCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit) {
  EchoAndSend("Ad_banner_call_fail", AdLoadFail(typeAds, errorCode, adUnit));
}

void FirebaseLogger::BuyItem(const std::string& name, const std::string& type, int levelId) {
  EchoAndSend("BuyItem_Character", {Text(ITEM_NAME, name), Text(BUY_TYPE, type), Decimal(LEVEL_ID, levelId)});
}

// The amount is sent as a whole number, not as text like most integers here. The echo shows the
// method's name, the event the lower-case one.
void FirebaseLogger::EarnVirtualCurrency(int64_t value, const std::string& name) {
  EchoAndSend("EarnVirtualCurrency", "earn_virtual_currency",
              {Whole("value", value), Text("virtual_currency_name", name)});
}

void FirebaseLogger::SpendVirtualCurrency(int64_t value, const std::string& name) {
  EchoAndSend("SpendVirtualCurrency", "spend_virtual_currency",
              {Whole("value", value), Text("virtual_currency_name", name)});
}

// The car id becomes part of the event name and is not a parameter: car 5 sends Buy_Car_5.
void FirebaseLogger::BuyCar(int modeId, int levelId, int carId, const std::string& typeBuy) {
  EchoAndSend("Buy_Car_" + std::to_string(carId),
              {Decimal(MODE_ID, modeId), Text(BUY_TYPE, typeBuy), Decimal(LEVEL_ID, levelId)});
}

// The day is part of the name, so day 1 sends D1Retention and each day is an event of its own.
void FirebaseLogger::DayRetention(int day, int levelId) {
  EchoAndSend("D" + std::to_string(day) + "Retention", {Decimal(LEVEL_ID, levelId)});
}

void FirebaseLogger::ClickButton(const std::string& name, int levelId) {
  EchoAndSend("ClickButton", {Text(BUTTON_NAME, name), Decimal(LEVEL_ID, levelId)});
}

// The name is used unchanged as the event name, so callers such as UMP define their own events.
// time_wait is always present, as text, and is 0 when no time is given.
void FirebaseLogger::RegularEvent(const std::string& name, int time) {
  EchoAndSend(name, {Decimal("time_wait", time)});
}

void FirebaseLogger::InterCall(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_inters_call", AdLoad(typeAds, adUnit));
}

// Ready is reported with the ending call_available, while the banner event ends in ready.
void FirebaseLogger::InterReady(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_inters_call_available", AdLoad(typeAds, adUnit));
}

void FirebaseLogger::InterCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit) {
  EchoAndSend("Ad_inters_call_failed", AdLoadFail(typeAds, errorCode, adUnit));
}

void FirebaseLogger::InterShow(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_inters_show_Active", AdShow(typeAds, place, levelId, modeId));
}

void FirebaseLogger::InterShowSuccess(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_inters_show_Success", AdShow(typeAds, place, levelId, modeId));
}

// The failure goes out with the error code after type, place, level and mode.
void FirebaseLogger::InterShowFail(const std::string& typeAds, const std::string& place, int levelId, int modeId,
                                   int errorCode) {
  EchoAndSend("Ad_inters_show_Failed", AdShowFail(typeAds, place, levelId, modeId, errorCode));
}

// Carries no error code, which tells it apart from InterShowFail in parameters as well as in name.
void FirebaseLogger::InterShowNotReady(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_inters_show_unavailable", AdShow(typeAds, place, levelId, modeId));
}

void FirebaseLogger::LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                const std::string& playIndex, const std::string& campaign) {
  // The campaign is added for career rides only, so a reader of this event must accept lists of
  // four and of five parameters.
  SendLog("level_start", WithCareerCampaign(Ride(modeId, levelId, carId, playIndex), modeId, campaign));
}

void FirebaseLogger::LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                  const std::string& playIndex, float playDuration, const std::string& campaign) {
  Parameters parameters = Ride(modeId, levelId, carId, playIndex);
  // The duration goes through FloatNumber so that the number sent has the float's short form, such
  // as 12.3.
  parameters.push_back(Number(PLAY_DURATION, FloatNumber(playDuration)));
  parameters = WithCareerCampaign(std::move(parameters), modeId, campaign);
  SendLog("level_win", parameters);
  // The mode keeps the caller's spelling: mode Career, campaign 2, level 7 gives
  // level_win_Career_2_7, and mode Free with level 7 gives level_win_Free_7. Another spelling of
  // the mode would therefore start another event.
  const std::string perLevel =
      IsCareer(modeId) ? "level_win_" + modeId + "_" + campaign + "_" + levelId : "level_win_" + modeId + "_" + levelId;
  SendLog(perLevel, parameters);
}

void FirebaseLogger::LevelUp(int levelId, int carId) {
  // The echo is written by hand because its labels, level_id and car_id, differ from the names
  // sent, level and character.
  if (LogDebug()) {
    engine::Log::Info(std::string(prefix) + "LevelUp, Parameter (, level_id: " + std::to_string(levelId) +
                      ", car_id: " + std::to_string(carId) + ")");
  }
  SendLog("level_up", {Decimal("level", levelId), Decimal("character", carId)});
}

// Adds the campaign in every mode, both as a parameter and in the per-level name, so it does not
// use RideWithDuration. Mode Free, campaign 2, level 7 sends level_fail and level_fail_Free_2_7
// with the same list.
void FirebaseLogger::LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                               const std::string& playIndex, const std::string& playDuration,
                               const std::string& campaign) {
  Parameters parameters = Ride(modeId, levelId, carId, playIndex);
  parameters.push_back(Text(PLAY_DURATION, playDuration));
  parameters.push_back(Text(CAMPAIGN, campaign));
  SendLog("level_fail", parameters);
  SendLog("level_fail_" + modeId + "_" + campaign + "_" + levelId, parameters);
}

// The general event and the per-level one are both sent by LevelFailDetail; the third argument is
// the ending of the per-level name.
void FirebaseLogger::LevelFailTimeup(int modeId, int levelId, int carId) {
  LevelFailDetail("LevelFailTimeup", "Level_all_failed_timeup", "_failed_timeup", modeId, levelId, carId);
}

void FirebaseLogger::LevelFailCrashed(int modeId, int levelId, int carId) {
  LevelFailDetail("LevelFailCrashed", "Level_all_failed_crashed", "_failed_crashed", modeId, levelId, carId);
}

void FirebaseLogger::LevelRestart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                  const std::string& playIndex, const std::string& playDuration,
                                  const std::string& campaign) {
  // Uses the same list as level_revive and level_quit, so a change in RideWithDuration alters the
  // three together.
  SendLog("level_restart", RideWithDuration(modeId, levelId, carId, playIndex, playDuration, campaign));
}

void FirebaseLogger::LevelRevive(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                 const std::string& playIndex, const std::string& playDuration,
                                 const std::string& campaign) {
  SendLog("level_revive", RideWithDuration(modeId, levelId, carId, playIndex, playDuration, campaign));
}

// Takes no duration, unlike LevelRestart, and so has the same parameters as level_start and
// level_next.
void FirebaseLogger::LevelReplay(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                 const std::string& playIndex, const std::string& campaign) {
  SendLog("level_replay", WithCareerCampaign(Ride(modeId, levelId, carId, playIndex), modeId, campaign));
}

void FirebaseLogger::LevelQuit(const std::string& modeId, const std::string& levelId, const std::string& carId,
                               const std::string& playIndex, const std::string& playDuration,
                               const std::string& campaign) {
  SendLog("level_quit", RideWithDuration(modeId, levelId, carId, playIndex, playDuration, campaign));
}

void FirebaseLogger::LevelNext(const std::string& modeId, const std::string& levelId, const std::string& carId,
                               const std::string& playIndex, const std::string& campaign) {
  SendLog("level_next", WithCareerCampaign(Ride(modeId, levelId, carId, playIndex), modeId, campaign));
}

// The native events carry just the ad id, so their list holds one empty text when ad units are not
// logged.
void FirebaseLogger::NativeCall(const std::string& adUnit) {
  EchoAndSend("Ad_native_call", {Text(AD_ID, AdId(adUnit))});
}

// No error code is taken here, unlike the fail events of the other ad formats.
void FirebaseLogger::NativeCallFail(const std::string& adUnit) {
  EchoAndSend("Ad_native_call_fail", {Text(AD_ID, AdId(adUnit))});
}

void FirebaseLogger::NativeReady(const std::string& adUnit) {
  EchoAndSend("Ad_native_ready", {Text(AD_ID, AdId(adUnit))});
}

void FirebaseLogger::NativeImpression(const std::string& adUnit) {
  EchoAndSend("Ad_native_impression", {Text(AD_ID, AdId(adUnit))});
}

// An empty list is sent, and the echo then ends in empty brackets: Ad_open_call, Parameter ().
void FirebaseLogger::OpenadsCall() { EchoAndSend("Ad_open_call", {}); }
void FirebaseLogger::OpenadsReady() { EchoAndSend("Ad_open_ready", {}); }
void FirebaseLogger::OpenadsFail(int errorCode) { EchoAndSend("Ad_open_call_fail", ErrorOnly(errorCode)); }
void FirebaseLogger::OpenadsShow() { EchoAndSend("Ad_open_show", {}); }
// Differs from OpenadsFail in the event name: this one is for showing, that one for the call.
void FirebaseLogger::OpenadsShowFail(int errorCode) { EchoAndSend("Ad_open_show_fail", ErrorOnly(errorCode)); }
void FirebaseLogger::OpenadsShowSuccess() { EchoAndSend("Ad_open_show_success", {}); }
void FirebaseLogger::OpenadsNotReady() { EchoAndSend("Ad_open_not_ready", {}); }

void FirebaseLogger::RewardCall(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_reward_call", AdLoad(typeAds, adUnit));
}

// Follows the interstitial naming, with call_available for ready.
void FirebaseLogger::RewardReady(const std::string& typeAds, const std::string& adUnit) {
  EchoAndSend("Ad_reward_call_available", AdLoad(typeAds, adUnit));
}

void FirebaseLogger::RewardCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit) {
  EchoAndSend("Ad_reward_call_failed", AdLoadFail(typeAds, errorCode, adUnit));
}

void FirebaseLogger::RewardShow(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_reward_show_Active", AdShow(typeAds, place, levelId, modeId));
}

void FirebaseLogger::RewardShowSuccess(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_reward_show_Success", AdShow(typeAds, place, levelId, modeId));
}

// Same five parameters as InterShowFail; the event name tells the formats apart.
void FirebaseLogger::RewardShowFail(const std::string& typeAds, const std::string& place, int levelId, int modeId,
                                    int errorCode) {
  EchoAndSend("Ad_reward_show_Failed", AdShowFail(typeAds, place, levelId, modeId, errorCode));
}

// Mode before level, unlike the other show events.
void FirebaseLogger::RewardShowNotReady(const std::string& typeAds, const std::string& place, int levelId, int modeId) {
  EchoAndSend("Ad_reward_show_unavailable",
              {Text(TYPE_AD, typeAds), Text(PLACEMENT, place), Decimal(MODE_ID, modeId), Decimal(LEVEL_ID, levelId)});
}

// The screen events echo under the method's name and send the lower-level name given second;
// ScreenRide supplies mode, level and car in that order.
void FirebaseLogger::ScreenWinShow(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenWinShow", "Screen_win_show", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenWinX3(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenWinX3", "Screen_win_x3", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenWinNext(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenWinNext", "Screen_win_next", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenHomeClick(const std::string& button) {
  EchoAndSend("ScreenHomeClick", "Screen_home_click", {Text(BUTTON_NAME, button)});
}

// Sends no car id, so the list is built here instead of with ScreenRide.
void FirebaseLogger::ScreenGetCarAds(const std::string& button, int modeId, int levelId) {
  EchoAndSend("ScreenGetCarAds", "Screen_GetCarAds",
              {Text(BUTTON_NAME, button), Decimal(MODE_ID, modeId), Decimal(LEVEL_ID, levelId)});
}

void FirebaseLogger::ScreenFail(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenFail", "Screen_failed", ScreenRide(modeId, levelId, carId));
}

// The sent name ends in resumeAds with a capital A; event names are plain text, so the spelling
// must be kept for the event to stay the same.
void FirebaseLogger::ScreenFailResumeAds(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenFailResumeAds", "Screen_failed_resumeAds", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenFailReplay(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenFailReplay", "Screen_failed_replay", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenFailHome(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenFailHome", "Screen_failed_home", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenTimeup(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenTimeup", "Screen_timeup", ScreenRide(modeId, levelId, carId));
}

// A time-up has events of its own, separate from the Screen_failed ones, though the parameters are
// the same.
void FirebaseLogger::ScreenTimeupContinueAds(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenTimeupContinueAds", "Screen_timeup_continueAds", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenTimeupHome(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenTimeupHome", "Screen_timeup_home", ScreenRide(modeId, levelId, carId));
}

void FirebaseLogger::ScreenTimeupReplay(int modeId, int levelId, int carId) {
  EchoAndSend("ScreenTimeupReplay", "Screen_timeup_replay", ScreenRide(modeId, levelId, carId));
}

}  // namespace Orvane
