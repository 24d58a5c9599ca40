/*
 * Checks how messages from the native ads library reach the ads controller and what they set off.
 * The table test sends a method name with its text argument through LocalNativeAds, steps the
 * engine and compares the log, the number of errors and the banner refreshes seen by a recording
 * navigation controller. Two further tests request a native banner, and take the library away
 * before the world is built.
 */
#include <string>

#include "AdsFixture.h"
#include "core/nav/Navigation.h"
#include "platform/native/LocalNativeAds.h"

namespace {

struct MessageCase {
  const char* name;
  const char* method;
  const char* argument;
  const char* logged;  // empty: nothing of the bridge is logged
  int errors;
  int bannerRequests;
};

const MessageCase kMessageCases[] = {
    {"Loaded", "OnAndroidNativeAdLoaded", "unit-1", "Native android ads loaded: unit-1", 0, 0},
    {"FailedToLoad", "OnAndroidFailedToLoad", R"({"adUnit":"unit-1","message":"No fill."})",
     "Native android ads HandleAdFailedToLoad: No fill.", 0, 0},
    {"FailedToLoadEmpty", "OnAndroidFailedToLoad", "", "", 0, 0},
    {"FailedToLoadNotJson", "OnAndroidFailedToLoad", "{oops", "unreadable payload ignored", 1, 0},
    {"FailedToLoadWrongFields", "OnAndroidFailedToLoad", R"({"adUnit":5})", "unreadable payload ignored", 1, 0},
    {"Impression", "OnAndroidNativeAdImpression", "unit-1", "Native android ads unit-1 impression!!", 0, 0},
    {"Clicked", "OnAndroidNativeAdClicked", "unit-1", "Native android ads unit-1 clicked!!", 0, 1},
    {"ClickClosed", "OnAndroidNativeAdClickClosed", "unit-1", "Native android ads unit-1 closed!!", 0, 1},
    {"Revenue", "OnImpressAds", R"({"adUnit":"unit-1","adValue":12345,"currencyCode":"EUR"})", "", 0, 0},
    {"RevenueEmpty", "OnImpressAds", "", "", 0, 0},
    {"RevenueMalformed", "OnImpressAds", R"({"adValue":"lots"})", "revenue: unreadable payload ignored", 1, 0},
    {"UnknownMethod", "OnSomethingElse", "x", "OnSomethingElse is not known", 1, 0},
};

// Counts the navigation controller's native-banner refreshes.
class RecordingNavigation : public Orvane::Navigation {
 public:
  // Registering here makes this object the navigation controller that receives the refreshes, and
  // the destructor takes it back. Its lifetime therefore has to span the message and the step that
  // handles it.
  RecordingNavigation() { Register(); }
  ~RecordingNavigation() { Unregister(); }
  void PrepareGarage() override {}
  void BackToSelectMode() override {}
  void StartLevel(Orvane::LevelModel*) override {}
  void StartEndless(int, int, bool) override {}
  void StartEndless(int, int, bool, Orvane::LevelModel*) override {}
  void GetUserInfo() override {}
  // A click and the closing of a click lead here once each; the other messages in the table must
  // not.
  void ShowNativeDefault() override { ++bannerRequests; }
  bool InitDone() const override { return true; }
  bool UsesMrecLanguage() const override { return true; }
  void SetLoadMrec(bool) override {}

  int bannerRequests = 0;
};

class NativeMessageTest : public ::testing::TestWithParam<MessageCase>, public AdsWorld {};

TEST_P(NativeMessageTest, EachLibraryMessageIsHandledOnTheMainThread) {
  const MessageCase& c = GetParam();
  Build();
  RecordingNavigation navigation;
  // Drops what the build logged, so the error count and the text checks see this message alone.
  logs.Clear();
  eng.Get<platform::LocalNativeAds>().Send(c.method, c.argument);
  Step(0.1f);
  if (*c.logged) {
    EXPECT_TRUE(logs.Contains(c.logged)) << c.logged;
  } else {
    EXPECT_FALSE(logs.Contains("Native android")) << "nothing to say";
  }
  EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), c.errors);
  EXPECT_EQ(navigation.bannerRequests, c.bannerRequests);
}

INSTANTIATE_TEST_SUITE_P(Messages, NativeMessageTest, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.name); });

class NativeBridgeTest : public AdsFixture {};

TEST_F(NativeBridgeTest, TheNativeBannerIsRequestedWithTheFirstIdOfItsUnit) {
  Build([](Orvane::AdsController& a) {
    Orvane::AdmobNative banner;
    banner.nativeName = Orvane::NativeName::Native_Banner;
    // Two ids, so that the log shows which one was used: native-1 loads and gets the impression.
    banner.native_android = {"native-1", "native-2"};
    a.NativeAds = {banner};
  });
  ads->RequestNativeAndroid();
  Step(1);
  EXPECT_TRUE(logs.Contains("[AdsController] Native android ads loaded: native-1"));
  EXPECT_TRUE(logs.Contains("[AdsController] Native android ads native-1 impression!!"));
}

TEST_F(NativeBridgeTest, WithoutTheLibraryNoNativeAdLoadsAndInterstitialsStillComplete) {
  // Has to come before Build, because the library is looked up during it, as the log line checked
  // next shows.
  eng.Get<platform::LocalNativeAds>().SetAvailable(false, true);
  Build([](Orvane::AdsController& a) { a.InterAds.back().useNative = true; });
  EXPECT_TRUE(logs.Contains("[AdsController] Can't get NativeAdsManagerClass."));
  ads->RequestNativeAndroid();
  ads->LoadAdmobInter(Orvane::InterName::Inter_Default);
  // Gets past the 1 s wait for the first interstitial, so the attempt is not turned away as too
  // early; the action then runs at once because there is no ad to show.
  Step(1.5f);
  int runs = 0;
  ads->ShowInter("Start_Level", [&runs] { ++runs; });
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(logs.Contains("Native android ads loaded"));
}

}  // namespace
