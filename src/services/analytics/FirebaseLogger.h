/*
 * Declares a class of static functions without data members of its own, so callers need no object
 * and no set-up call. The constants at the top supply the parameter names used by the builders in
 * the source file, and the methods below supply the event names. SendLog is the common way out to
 * analytics, also open to callers that need an event of their own. Calls return nothing about
 * delivery, so a caller cannot tell a sent event from a dropped one.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsClient.h"

namespace Orvane {

// The game's analytics events, one method per event. Each builds its parameters and hands them to
// SendLog, which passes them to the analytics client once it is initialised (before that they are
// dropped). With the remote-configuration manager's logDebug set, most methods first write an echo
// line. Ad revenue goes to the attribution service too. Safe to call from any thread.
class FirebaseLogger {
 public:
  using Parameter = platform::AnalyticsParameter;

  // A float, used for the logged revenue figure; the amount that is sent is divided in double.
  static constexpr float microValue = 1000000;
  // Put in front of the echo lines and the paid-impression line, so they can be found in the log.
  static constexpr const char* prefix = "===[Firebase Log] Send event: ";
  // Highest level id, itself included, for which LevelFailTimeup and LevelFailCrashed also send a
  // per-level event. Raising it adds two new event names per level.
  static constexpr int LogLevelDetail = 10;
  // Applies to TroasRevenue; paid impressions carry the currency passed by the caller.
  static constexpr const char* CURRENCY = "USD";

  // The names from here on are sent as they stand. Changing one starts a new parameter in the
  // analytics data and splits it from what was collected before.
  static constexpr const char* MODE_ID = "mode_id";
  static constexpr const char* LEVEL_ID = "level_id";
  static constexpr const char* CAR_ID = "car_id";
  static constexpr const char* PLAY_INDEX = "play_index";
  static constexpr const char* PLAY_DURATION = "play_duration";
  static constexpr const char* CAMPAIGN = "campaign";
  // Its value is empty unless LogAdUnit is true.
  static constexpr const char* AD_ID = "ad_id";
  static constexpr const char* AD_INGAME_NAME = "ad_adverty_name";
  // TYPE_AD, ERROR_CODE, PLACEMENT and AD_ID are also matched by EchoLabel, which shows them under
  // other labels in the log.
  static constexpr const char* TYPE_AD = "TypeAds";
  static constexpr const char* ERROR_CODE = "Error";
  static constexpr const char* PLACEMENT = "Placement";
  // The plain key name, used for buttons; bought items use ITEM_NAME instead.
  static constexpr const char* BUTTON_NAME = "name";
  static constexpr const char* ITEM_NAME = "name_item";
  static constexpr const char* BUY_TYPE = "type_buy";
  static constexpr const char* AD_INGAME_ID = "ad_adverty_id";
  static constexpr const char* STAR = "star";
  static constexpr const char* TIME_PLAY = "time_play";
  static constexpr const char* FAIL_REASON = "fail_type";

  // The send rule: delivered when analytics is initialised, else dropped; errors are logged.
  static void SendLog(const std::string& name, const std::vector<Parameter>& parameters);
  // The manager exists and its logDebug (logAdUnit) is set.
  static bool LogDebug();
  // Decides whether ad unit ids are put into events; when false the parameter is sent with empty
  // text.
  static bool LogAdUnit();

  // The Init events report success without parameters and failure with the error code as text.
  static void InitMaxSuccess();
  static void InitMaxFail(int errorCode);
  static void InitIrsSuccess();
  static void InitIrsFail(int errorCode);
  // A paid impression: value in micro-units of the currency.
  static void OnImpressAds(int64_t valueMicros, const std::string& currencyCode, const std::string& adType);
  // Takes the same path as OnImpressAds, so report an impression through one of the two, not both,
  // or its revenue counts twice.
  static void OnImpressAdsAndroidNative(int64_t valueMicros, const std::string& currency);
  // Expects currency units, not the micro-units of the two methods above.
  static void TroasRevenue(double revenue);
  // The level id is sent as text with the ad's id and name.
  static void AdIngameActive(const std::string& adId, const std::string& adName, int levelId);
  static void AdIngameActiveFail(const std::string& adId, const std::string& adName, int levelId);
  static void AdIngameDeactive(const std::string& adId, const std::string& adName, int levelId);
  static void AdIngameViewed(const std::string& adId, const std::string& adName, int levelId);
  // For the load events the ad type is free text from the caller and is sent unchanged.
  static void BannerCall(const std::string& typeAds, const std::string& adUnit);
  static void BannerReady(const std::string& typeAds, const std::string& adUnit);
  static void BannerCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit);
  static void BuyItem(const std::string& name, const std::string& type, int levelId);
  // The two currency methods send value as a number, so a sign given by the caller is kept;
  // spending is told from earning by the event name.
  static void EarnVirtualCurrency(int64_t value, const std::string& name);
  static void SpendVirtualCurrency(int64_t value, const std::string& name);
  // The number of different event names grows with the number of car ids passed in.
  static void BuyCar(int modeId, int levelId, int carId, const std::string& typeBuy);
  static void DayRetention(int day, int levelId);
  static void ClickButton(const std::string& name, int levelId);
  // The name becomes the event name itself, so it should come from a small fixed set and not
  // contain changing values.
  static void RegularEvent(const std::string& name, int time = 0);
  static void InterCall(const std::string& typeAds, const std::string& adUnit);
  static void InterReady(const std::string& typeAds, const std::string& adUnit);
  static void InterCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit);
  // The level comes before the mode here, while the Level and Screen methods take the mode first.
  // Both are ints, so the compiler does not notice a swap.
  static void InterShow(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  static void InterShowSuccess(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  static void InterShowFail(const std::string& typeAds, const std::string& place, int levelId, int modeId,
                            int errorCode);
  static void InterShowNotReady(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  // The ride methods take ids as text and send them unchanged. The campaign reaches the event only
  // when modeId is career in any letter case, except in LevelFail, which always sends it.
  static void LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                         const std::string& playIndex, const std::string& campaign);
  // The duration is a float here and is sent as a number; the other ride methods take it as ready
  // text. Sends level_win and a per-level event.
  static void LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string& carId,
                           const std::string& playIndex, float playDuration, const std::string& campaign);
  // Sent under the names level and character, not level_id and car_id.
  static void LevelUp(int levelId, int carId);
  // Sends two events, the second with mode, campaign and level in its name.
  static void LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                        const std::string& playIndex, const std::string& playDuration, const std::string& campaign);
  // Takes integer ids, unlike LevelFail, and does not send level_fail itself.
  static void LevelFailTimeup(int modeId, int levelId, int carId);
  static void LevelFailCrashed(int modeId, int levelId, int carId);
  static void LevelRestart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                           const std::string& playIndex, const std::string& playDuration, const std::string& campaign);
  static void LevelRevive(const std::string& modeId, const std::string& levelId, const std::string& carId,
                          const std::string& playIndex, const std::string& playDuration, const std::string& campaign);
  static void LevelReplay(const std::string& modeId, const std::string& levelId, const std::string& carId,
                          const std::string& playIndex, const std::string& campaign);
  static void LevelQuit(const std::string& modeId, const std::string& levelId, const std::string& carId,
                        const std::string& playIndex, const std::string& playDuration, const std::string& campaign);
  static void LevelNext(const std::string& modeId, const std::string& levelId, const std::string& carId,
                        const std::string& playIndex, const std::string& campaign);
  // The native methods take no ad type, place or level.
  static void NativeCall(const std::string& adUnit);
  static void NativeCallFail(const std::string& adUnit);
  static void NativeReady(const std::string& adUnit);
  static void NativeImpression(const std::string& adUnit);
  // The open-ad events have no parameters except the two failures, which carry the error code.
  static void OpenadsCall();
  static void OpenadsReady();
  static void OpenadsFail(int errorCode);
  static void OpenadsShow();
  static void OpenadsShowFail(int errorCode);
  static void OpenadsShowSuccess();
  static void OpenadsNotReady();
  static void RewardCall(const std::string& typeAds, const std::string& adUnit);
  static void RewardReady(const std::string& typeAds, const std::string& adUnit);
  static void RewardCallFail(const std::string& typeAds, int errorCode, const std::string& adUnit);
  // Same argument order as InterShow: level, then mode.
  static void RewardShow(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  static void RewardShowSuccess(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  static void RewardShowFail(const std::string& typeAds, const std::string& place, int levelId, int modeId,
                             int errorCode);
  // The arguments keep the order level, mode, although the event lists the mode first.
  static void RewardShowNotReady(const std::string& typeAds, const std::string& place, int levelId, int modeId);
  // The Screen methods with three ids take mode, level, car in that order; as all are ints, a
  // mix-up compiles and sends wrong values.
  static void ScreenWinShow(int modeId, int levelId, int carId);
  static void ScreenWinX3(int modeId, int levelId, int carId);
  static void ScreenWinNext(int modeId, int levelId, int carId);
  static void ScreenHomeClick(const std::string& button);
  // The button's name comes first, followed by mode and level without a car.
  static void ScreenGetCarAds(const std::string& button, int modeId, int levelId);
  static void ScreenFail(int modeId, int levelId, int carId);
  static void ScreenFailResumeAds(int modeId, int levelId, int carId);
  static void ScreenFailReplay(int modeId, int levelId, int carId);
  static void ScreenFailHome(int modeId, int levelId, int carId);
  static void ScreenTimeup(int modeId, int levelId, int carId);
  static void ScreenTimeupContinueAds(int modeId, int levelId, int carId);
  static void ScreenTimeupHome(int modeId, int levelId, int carId);
  static void ScreenTimeupReplay(int modeId, int levelId, int carId);
};

}  // namespace Orvane
