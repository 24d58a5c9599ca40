/*
 * Runs the navigation controller inside a complete engine and steps game time by hand, so waits of
 * many seconds land at known moments. The fixture loads the main scene over its own data folder;
 * many tests then call RunStart to get the start sequence out of the way, begin a navigation and
 * run until coroutineRuning drops. Results are read from captured log lines, the scene at index 1,
 * the shown screens and the controller's fields. Tests that bend the start sequence do so before
 * the first step.
 */
#include <gtest/gtest.h>

#include "core/data/FileDataHelper.h"

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "app/MainSceneBuilder.h"
#include "app/RouteController.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/remote/RemoteConfigClient.h"
#include "ride/LevelController.h"
#include "screens/MenuMainUI.h"
#include "screens/SelectModeUI.h"
#include "screens/UILanguage.h"
#include "screens/UISelectAge.h"
#include "services/ads/AdsController.h"

namespace fs = std::filesystem;
using namespace Orvane;

namespace {

constexpr const char* kConsentStarted = "UMP UNKNOWN --> UPDATE";
constexpr const char* kGarageLoaded = "OnSceneLoaded: 2_GarageScene";

// The main scene as the game builds it, over a fresh data folder.
class RouteControllerTest : public ::testing::Test {
 protected:
  // The data folder and the network state are set before the scene loads, so the objects it builds
  // find them from their first moment.
  RouteControllerTest() {
    fs::create_directories(dataDir);
    engine::Device::Current().SetDataFolder(dataDir);
    engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    MainSceneBuilder::RegisterScenes(eng.scenes());
    eng.scenes().LoadScene("1_MainScene");
    route = RouteController::Instance();
  }
  // The engine is a member and still alive while this body runs, hence the flush before the folder
  // goes. The error_code overload reports a failed removal without throwing, since an exception
  // leaving a destructor would end the process.
  ~RouteControllerTest() override {
    FileDataHelper::FlushSaves();  // no save may still be writing into the folder
    std::error_code ignored;
    fs::remove_all(dataDir, ignored);
  }

  // Runs the start sequence past its 7.5 s wait for remote configuration.
  void RunStart() { eng.RunFor(9.0f); }
  // Runs until no navigation is running (at most 10 s).
  bool FinishNavigation() {
    // False means the navigation was still running after 10 game seconds, so callers assert the
    // result. It is true at once when nothing is running.
    return eng.RunUntil([this] { return !route->coroutineRuning; }, 10.0f);
  }
  std::string LoadedScene() {
    // Index 0 is the main scene, which stays loaded; the garage or race scene sits beside it at
    // index 1. With nothing there the name is empty.
    engine::Scene* scene = eng.scenes().GetSceneAt(1);
    return scene ? scene->name() : "";
  }
  template <class Screen>
  bool Shown() {
    // A screen that cannot be found counts as not shown, so a test fails on its expectation
    // instead of on a null pointer.
    Screen* screen = UIManager::Instance()->GetUI<Screen>();
    return screen && screen->isShow;
  }
  // A career mode with the campaigns LIBERTY (1) and DUST (2); campaign is the current one.
  void UseCareerCampaign(CAMPAIGN_MODE_TYPE campaign) {
    ModeModel career;
    career.ID = 1;
    career.Mode = MODE_TYPE::CAREER;
    for (auto mode : {CAMPAIGN_MODE_TYPE::LIBERTY, CAMPAIGN_MODE_TYPE::DUST}) {
      CampaignModel entry;
      entry.ID = static_cast<int>(mode);
      entry.Mode = mode;
      career.campaigns.push_back(entry);
    }
    // Campaign IDs are the enum values, here and in the entries above, so the current campaign
    // matches one of them.
    career.curCampaign = static_cast<int>(campaign);
    // Starts from an empty level set, which leaves the career as the sole mode; its ID 1 is what
    // currentMode is set to below.
    DataManager::Instance()->levels.emplace();
    DataManager::Instance()->levels->Modes = {career};
    DataManager::Instance()->playerModel().currentMode = 1;
  }

  fs::path dataDir = fs::temp_directory_path() / ("orvane-route-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Declared before the engine, so it is capturing when the engine is built and is destroyed after
  // it.
  engine::LogCapture logs;
  engine::Engine eng;
  RouteController* route = nullptr;
};

LevelModel MakeLevel(MODE_TYPE mode, int id, MAP_TYPE map, MAP_TIME time) {
  LevelModel level;
  level.Mode = mode;
  level.ID = id;
  level.MapType = map;
  level.MapTime = time;
  return level;
}

TEST_F(RouteControllerTest, StartSequenceLoadsTheGarageAndStartsConsentAndAdsOnce) {
  RunStart();
  EXPECT_EQ(logs.Count(kGarageLoaded), 1);
  EXPECT_EQ(LoadedScene(), "2_GarageScene");
  EXPECT_TRUE(route->sceneLoaded);
  EXPECT_TRUE(route->InitDone());
  EXPECT_EQ(logs.Count(kConsentStarted), 1);
  EXPECT_EQ(logs.Count("[AdsController] Admob first init success"), 1);
}

TEST_F(RouteControllerTest, RemoteAnsweringEarlyStartsConsentOnceAndTheLaterCallDoesNothing) {
  // Without a server the fetch fails at once, on its worker thread, and the callback follows.
  const auto wallLimit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The fetch answers in real time while the game runs on stepped time, so each frame also sleeps
  // 1 ms to let the worker thread get on. The loop ends on the answer, after 20 real seconds, or
  // at 7 game seconds, about 420 frames.
  while (!route->checkedUpdate && std::chrono::steady_clock::now() < wallLimit && eng.time().time < 7) {
    eng.Step(1.0f / 60.0f);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(route->checkedUpdate);
  // Staying below 7 s shows that the answer itself started consent and not the 7.5 s fallback.
  EXPECT_LT(eng.time().time, 7);
  EXPECT_EQ(logs.Count(kConsentStarted), 1);

  // Nine more seconds carry the game past the 7.5 s mark, where the fallback must find consent
  // already started.
  RunStart();
  EXPECT_EQ(logs.Count(kConsentStarted), 1);
  EXPECT_EQ(logs.Count("[AdsController] Admob first init success"), 1);
}

TEST_F(RouteControllerTest, SilentRemoteStartsConsentAfterTheWait) {
  eng.Get<platform::RemoteConfigClient>().SetFetcher([](const std::string&, const std::atomic<bool>&) {
    return platform::FetchAnswer{};  // still pending: no callback
  });
  // 7.4 s is just short of the wait and the next half second, to 7.9 s, crosses it, which pins the
  // start to that window.
  eng.RunFor(7.4f);
  EXPECT_EQ(logs.Count(kConsentStarted), 0);
  eng.RunFor(0.5f);
  EXPECT_EQ(logs.Count(kConsentStarted), 1);
  RunStart();
  EXPECT_EQ(logs.Count(kConsentStarted), 1);
}

TEST_F(RouteControllerTest, FailedGarageLoadIsTriedFiveTimesThenPassedOver) {
  // Changed before the first step, so the start sequence meets the bad name on its first attempt.
  // At 3 s it is still retrying and by 5 s it has given up, with one log line for each of the five
  // attempts.
  route->garageScene = "no_such_scene";
  eng.RunFor(3.0f);
  EXPECT_FALSE(route->sceneLoaded);
  eng.RunFor(2.0f);
  EXPECT_TRUE(route->sceneLoaded);
  EXPECT_EQ(logs.Count("No scene named no_such_scene"), 5);
  EXPECT_EQ(logs.Count("[RouteController] Garage scene load reported failure after retries; proceeding anyway."), 1);
  EXPECT_TRUE(route->InitDone());
}

TEST_F(RouteControllerTest, SecondNavigationWhileOneRunsIsIgnored) {
  RunStart();
  int raised = 0;
  auto id = RouteController::OnGaraLoaded.Subscribe([&] { ++raised; });
  // The first call sets the running flag; the two that follow in the same frame find it set and
  // must be dropped, not queued.
  route->PrepareGarage();
  route->PrepareGarage();
  route->BackToSelectMode();
  ASSERT_TRUE(FinishNavigation());
  // Extra time in which a navigation that had been queued by mistake would run and raise the
  // counts.
  eng.RunFor(2.0f);
  RouteController::OnGaraLoaded.Unsubscribe(id);

  EXPECT_EQ(raised, 1);
  // One load comes from the start sequence and one from the navigation above.
  EXPECT_EQ(logs.Count(kGarageLoaded), 2);
  EXPECT_TRUE(Shown<MenuMainUI>());
  EXPECT_EQ(MusicManager::Instance()->music->clip(), MusicManager::Instance()->musicMain);
  EXPECT_TRUE(MusicManager::Instance()->music->isPlaying());
}

TEST_F(RouteControllerTest, GarageRoutineRaisesOnGaraLoadedEvenWhenTheSwapFails) {
  RunStart();
  route->garageScene = "no_such_scene";
  int raised = 0;
  auto id = RouteController::OnGaraLoaded.Subscribe([&] { ++raised; });
  route->PrepareGarage();
  // The result is kept and asserted after Unsubscribe: a failing ASSERT returns at once, and the
  // static event would keep a handler that refers to a dead local.
  bool finished = FinishNavigation();
  RouteController::OnGaraLoaded.Unsubscribe(id);
  ASSERT_TRUE(finished);
  EXPECT_EQ(raised, 1);
}

TEST_F(RouteControllerTest, EndlessOnMapFiveKeepsTheSceneButRidesWinter) {
  RunStart();
  route->RaceScene = "city_day";
  // Map 5 has no scene in the table, so RaceScene keeps its earlier value while the ride data
  // still becomes winter. Time 2 gives evening, which counts as day, and true gives the one-lane
  // road.
  route->StartEndless(5, 2, true);
  EXPECT_EQ(route->RaceScene, "city_day");
  // Read before any frame is stepped, so StartEndless must fill in the ride itself and not leave
  // that to its routine.
  const LevelModel& ride = LevelController::Instance()->curEndLessLevel;
  EXPECT_EQ(ride.MapType, MAP_TYPE::WINTER);
  EXPECT_EQ(ride.MapTime, MAP_TIME::EVENING);
  EXPECT_EQ(ride.RoadType, ROAD_TYPE::ONE_LANE);
  EXPECT_TRUE(LevelController::Instance()->isDay);
  ASSERT_TRUE(FinishNavigation());
}

TEST_F(RouteControllerTest, EndlessChoosesSceneMapTimeAndRoad) {
  RunStart();
  UIManager::Instance()->GetUI<SelectModeUI>()->curretMode = static_cast<int>(MODE_TYPE::ENDLESS);
  // Map 2 with time 3 selects desert_night, and false selects the two-lane road.
  route->StartEndless(2, 3, false);
  EXPECT_EQ(route->RaceScene, "desert_night");
  const LevelModel& ride = LevelController::Instance()->curEndLessLevel;
  EXPECT_EQ(ride.MapType, MAP_TYPE::DESERT);
  EXPECT_EQ(ride.MapTime, MAP_TIME::NIGHT);
  EXPECT_EQ(ride.RoadType, ROAD_TYPE::TWO_LANE);
  EXPECT_FALSE(LevelController::Instance()->isDay);
  ASSERT_TRUE(FinishNavigation());
  EXPECT_EQ(LoadedScene(), "desert_night");
}

TEST_F(RouteControllerTest, RaceSceneThatFailsToLoadReturnsToTheGarageWithAToast) {
  RunStart();
  route->WinterNight = "no_such_scene";
  route->StartEndless(4, 3, false);
  // The toast is caught while it is up, before the way back to the garage has finished.
  ASSERT_TRUE(eng.RunUntil([this] { return Shown<UIToast>(); }, 5.0f));
  EXPECT_FALSE(UIManager::Instance()->GetUI<UIToast>()->message->text.empty());
  ASSERT_TRUE(FinishNavigation());
  eng.RunFor(0.5f);
  EXPECT_FALSE(route->coroutineRuning);
  EXPECT_EQ(LoadedScene(), "2_GarageScene");
  EXPECT_TRUE(Shown<MenuMainUI>());
  EXPECT_TRUE(logs.Contains("[RouteController] Race scene no_such_scene did not load"));
  // The failed ride must leave no level behind for the garage to run into.
  EXPECT_EQ(LevelController::Instance()->level, nullptr);
}

TEST_F(RouteControllerTest, RaceSceneLoadedStartsTheRide) {
  RunStart();
  LevelModel level = MakeLevel(MODE_TYPE::TIME_TRIAL, 3, MAP_TYPE::CITY, MAP_TIME::NIGHT);
  // Cleared here so that the check below proves the ride's start raised it again.
  route->isLoadMrec = false;
  route->StartLevel(&level);
  EXPECT_FALSE(LevelController::Instance()->isDay);
  ASSERT_TRUE(FinishNavigation());
  eng.Step(1.0f / 60);
  EXPECT_EQ(LoadedScene(), "city_night");
  EXPECT_EQ(logs.Count(kGarageLoaded), 1);
  EXPECT_TRUE(route->isLoadMrec);
  // Comparing addresses shows that the ride works on the caller's level and not on a copy.
  EXPECT_EQ(LevelController::Instance()->level, &level);
}

TEST_F(RouteControllerTest, RaceSceneIdentifiersOutsideTheTableChangeNothing) {
  // Maps run from 1 to 4 and times from 1 to 3. The cases marked "before" step just outside one of
  // these ranges, and the scene must then keep its previous value.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {1, 1, "highway_day"}, {1, 2, "highway_sunset"}, {3, 3, "city_night"}, {4, 1, "winter_day"},
      {0, 1, "before"},      {5, 2, "before"},         {2, 0, "before"},     {2, 4, "before"},
  };
  for (const auto& [mapId, timeId, scene] : cases) {
    route->RaceScene = "before";
    route->GetRaceSceneEndLess(mapId, timeId);
    EXPECT_EQ(route->RaceScene, scene) << mapId << "," << timeId;
  }
}

TEST_F(RouteControllerTest, OnlyLibertyCareerLevelsFromTwoOnGetARandomMap) {
  RunStart();
  auto mapsSeen = [this](const LevelModel& level) {
    std::set<std::string> scenes;
    // With four scenes equally likely, 200 draws would miss one with a chance of about 4 ×
    // 0.75^200, below 1e-24, so the random choice does not make the test flaky.
    for (int i = 0; i < 200; ++i) {
      route->GetRaceScene(level);
      scenes.insert(route->RaceScene);
    }
    return scenes;
  };
  using Scenes = std::set<std::string>;
  UseCareerCampaign(CAMPAIGN_MODE_TYPE::LIBERTY);
  EXPECT_EQ(mapsSeen(MakeLevel(MODE_TYPE::CAREER, 1, MAP_TYPE::DESERT, MAP_TIME::NIGHT)), Scenes{"desert_night"});
  // The map varies but the time of day stays the level's own. The outer parentheses keep the
  // commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(mapsSeen(MakeLevel(MODE_TYPE::CAREER, 2, MAP_TYPE::DESERT, MAP_TIME::NIGHT)),
            (Scenes{"highway_night", "desert_night", "city_night", "winter_night"}));
  EXPECT_EQ(mapsSeen(MakeLevel(MODE_TYPE::TIME_TRIAL, 4, MAP_TYPE::CITY, MAP_TIME::NOON)), Scenes{"city_day"});
  // A career level with an ID above 1 again, so the campaign alone is what keeps the map fixed.
  UseCareerCampaign(CAMPAIGN_MODE_TYPE::DUST);
  EXPECT_EQ(mapsSeen(MakeLevel(MODE_TYPE::CAREER, 4, MAP_TYPE::WINTER, MAP_TIME::EVENING)), Scenes{"winter_sunset"});
}

TEST_F(RouteControllerTest, UserInfoOffersLanguageThenAgeThenTheGarage) {
  RunStart();
  // A reference to the live player, so the changes below are seen by the next GetUserInfo call.
  PlayerModel& player = DataManager::Instance()->playerModel();
  // Sound off must show as volume 0 on music that is still playing, not as stopped music; the last
  // two checks rely on this.
  player.sound = 0;

  player.chooseLang = false;
  route->GetUserInfo();
  eng.RunFor(0.5f);  // the screens animate in and out
  EXPECT_TRUE(Shown<UILanguage>());

  player.chooseLang = true;
  player.chooseAge = false;
  route->GetUserInfo();
  eng.RunFor(0.5f);  // the screens animate in and out
  EXPECT_TRUE(Shown<UISelectAge>());
  EXPECT_FALSE(Shown<UILanguage>());
  EXPECT_FALSE(AdsController::Instance()->gameLoaded);

  player.chooseAge = true;
  route->GetUserInfo();
  eng.RunFor(0.5f);  // the screens animate in and out
  EXPECT_TRUE(Shown<MenuMainUI>());
  EXPECT_FALSE(Shown<UISelectAge>());
  EXPECT_TRUE(AdsController::Instance()->gameLoaded);
  EXPECT_TRUE(MusicManager::Instance()->music->isPlaying());
  EXPECT_FLOAT_EQ(MusicManager::Instance()->music->volume(), 0.0f);
}

TEST_F(RouteControllerTest, NetworkReturningAfterAnOfflineStartStartsTheAdsAgain) {
  engine::Device::Current().SetReachability(engine::NetworkReachability::NotReachable);
  RunStart();
  EXPECT_TRUE(route->checkNetwork);
  EXPECT_EQ(logs.Count("[AdsController] Admob first init success"), 1);
  EXPECT_EQ(logs.Count("[AdsController] Admob init success"), 0);

  // Offline, the regular ads failed; once back online they are asked for again.
  EXPECT_EQ(logs.Count("[AdsController] Admob Inter_Default load success"), 0);

  engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  eng.RunFor(1.5f);
  EXPECT_FALSE(route->checkNetwork);
  // The shorter text matches whatever state stands before the arrow, as the second update need not
  // start from UNKNOWN.
  EXPECT_EQ(logs.Count(" --> UPDATE"), 2);
  EXPECT_EQ(logs.Count("[AdsController] Admob init success"), 1);
  EXPECT_EQ(logs.Count("[AdsController] Admob Inter_Default load success"), 1);
  EXPECT_EQ(logs.Count("[AdsController] Admob Reward_Default load success"), 1);
}

TEST_F(RouteControllerTest, OnceTheGameRunsTheBannerAndInterstitialAreRefreshedOnTheirPeriods) {
  // No interstitial ever fills, so each period asks for one again.
  platform::LocalAdNetwork::Current().SetFillMode(platform::AdFillMode::NoFill);
  RunStart();
  DataManager::Instance()->playerModel().chooseAge = true;
  route->GetUserInfo();
  const float bannerShown = route->_timeStartBanner;
  EXPECT_NEAR(bannerShown, engine::Time::time(), 0.05f);
  constexpr const char* kInterLoad = "[AdsController] Admob Inter_Default load: local-inter-1";
  const int preloads = logs.Count(kInterLoad);

  // The step is computed from the current time so that it ends at 29.9 s of game time, however
  // long the start took. The steps after it end at 30.1, 60.1 and 90.1 s, each just past a 30 s
  // mark.
  eng.RunFor(30.0f - engine::Time::time() - 0.1f);
  EXPECT_EQ(logs.Count(kInterLoad), preloads);
  // The banner has been refreshed once by now; the tolerance is a little over one frame at 60
  // frames a second.
  EXPECT_NEAR(route->_timeStartBanner, bannerShown + route->TimeLoadNative, 0.02f);
  eng.RunFor(0.2f);
  EXPECT_EQ(logs.Count(kInterLoad), preloads + 1);
  eng.RunFor(30.0f);
  EXPECT_EQ(logs.Count(kInterLoad), preloads + 2);

  // Switched off while the game runs, so the mark at 90 s must pass without a request.
  DataManager::Instance()->playerModel().remoteConfig.UseAdmobInter = false;
  eng.RunFor(30.0f);
  EXPECT_EQ(logs.Count(kInterLoad), preloads + 2);
}

TEST_F(RouteControllerTest, NativeBannerRequestsAreAtLeastFiveSecondsApart) {
  RunStart();
  route->ShowNativeDefault();
  const float first = route->_timeStartBanner;
  eng.RunFor(4.9f);
  route->ShowNativeDefault();
  // The refused call at 4.9 s must not restart the interval, or the call at 5.1 s would be refused
  // as well.
  EXPECT_FLOAT_EQ(route->_timeStartBanner, first);
  eng.RunFor(0.2f);
  route->ShowNativeDefault();
  EXPECT_GT(route->_timeStartBanner, first);
}

}  // namespace

// The save file's debug lines follow the navigation controller's logDebug.
TEST_F(RouteControllerTest, TheSaveFilesDebugLinesFollowLogDebug) {
  ASSERT_FALSE(FileDataHelper::LogDebug);
  route->logDebug = true;
  eng.RunFor(0.5f);
  EXPECT_TRUE(FileDataHelper::LogDebug);
  EXPECT_TRUE(logs.Contains("[LoadData] File "));
  // The flag is static and outlives the fixture; left on, it would fail this test's opening check
  // when the tests are repeated.
  FileDataHelper::LogDebug = false;
}
