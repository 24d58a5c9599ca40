#pragma once
#include <cstdint>
#include <string>

namespace Orvane {

// The ad and pacing settings delivered by remote configuration. Its field names are the keys of the
// "AdsConfig" JSON and of its copy in the player record.
struct RemoteConfig {
  std::string Version = "1.0";
  bool ShowUMP = false;
  bool RemoteAds = false;
  bool MoreGame = false;
  bool ShowInter = true;
  bool UseAdmobInter = true;
  bool UseAdmobReward = true;
  bool UseAdmobBanner = true;
  bool UseAdmobMrec = true;
  bool UseAdmobInterSplash = true;
  bool UseNativeAndroid = true;
  bool UseOpenAd = true;
  bool UseFANNetwork = false;
  float TimeLoadBanner = 30;
  float TimeLoadNative = 15;
  float BannerSizeScale = 0.7f;
  int32_t BannerSize = 360;
  bool DecreaseNativeBanner = false;
  float TimeLoadInter = 6;
  bool InterStartLevel = false;
  int32_t InterStartFromLevel = 100;
  float DurationBetweenAds = 30;
  float TimeFirstInter = 1;
  int32_t InterCompletedFromLevel = 2;
  int32_t InterCrash = 2;
  int32_t InterCrashFromLevel = 3;
  float TimeLoadOpenAds = 5;
  float TimeAutoCloseAge = 10;
  float TimeShowCloseAge = 0.5f;
  int32_t TimeLeftNativeAds = 5;
  int32_t TimeVisibleClose = 3;
  int32_t TimeEnableClose = 0;
  int32_t TimeLeftNativeAdsInterOpen = 5;
  int32_t TimeVisibleCloseInterOpen = 2;
  int32_t TimeEnableCloseInterOpen = 3;
  std::string test_segment;
  std::string AdsUnit;
  std::string AdsConfig;
  std::string GameConfig;

  // Overwrites the fields the JSON object names; the others keep their values, and so does a field
  // whose value has the wrong type (with a warning). Empty text or JSON that is not an object leaves
  // the record as it was (with a warning).
  void ApplyJsonToObject(const std::string& json);

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Version", self.Version);
    field("ShowUMP", self.ShowUMP);
    field("RemoteAds", self.RemoteAds);
    field("MoreGame", self.MoreGame);
    field("ShowInter", self.ShowInter);
    field("UseAdmobInter", self.UseAdmobInter);
    field("UseAdmobReward", self.UseAdmobReward);
    field("UseAdmobBanner", self.UseAdmobBanner);
    field("UseAdmobMrec", self.UseAdmobMrec);
    field("UseAdmobInterSplash", self.UseAdmobInterSplash);
    field("UseNativeAndroid", self.UseNativeAndroid);
    field("UseOpenAd", self.UseOpenAd);
    field("UseFANNetwork", self.UseFANNetwork);
    field("TimeLoadBanner", self.TimeLoadBanner);
    field("TimeLoadNative", self.TimeLoadNative);
    field("BannerSizeScale", self.BannerSizeScale);
    field("BannerSize", self.BannerSize);
    field("DecreaseNativeBanner", self.DecreaseNativeBanner);
    field("TimeLoadInter", self.TimeLoadInter);
    field("InterStartLevel", self.InterStartLevel);
    field("InterStartFromLevel", self.InterStartFromLevel);
    field("DurationBetweenAds", self.DurationBetweenAds);
    field("TimeFirstInter", self.TimeFirstInter);
    field("InterCompletedFromLevel", self.InterCompletedFromLevel);
    field("InterCrash", self.InterCrash);
    field("InterCrashFromLevel", self.InterCrashFromLevel);
    field("TimeLoadOpenAds", self.TimeLoadOpenAds);
    field("TimeAutoCloseAge", self.TimeAutoCloseAge);
    field("TimeShowCloseAge", self.TimeShowCloseAge);
    field("TimeLeftNativeAds", self.TimeLeftNativeAds);
    field("TimeVisibleClose", self.TimeVisibleClose);
    field("TimeEnableClose", self.TimeEnableClose);
    field("TimeLeftNativeAdsInterOpen", self.TimeLeftNativeAdsInterOpen);
    field("TimeVisibleCloseInterOpen", self.TimeVisibleCloseInterOpen);
    field("TimeEnableCloseInterOpen", self.TimeEnableCloseInterOpen);
    field("test_segment", self.test_segment);
    field("AdsUnit", self.AdsUnit);
    field("AdsConfig", self.AdsConfig);
    field("GameConfig", self.GameConfig);
  }
};

}  // namespace Orvane
