#pragma once
#include <string>

#include "app/Version.h"
#include "core/nav/Navigation.h"
#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "ride/scenes/RaceScenes.h"

namespace Orvane {

struct LevelModel;

// Runs the start sequence (save data, remote configuration, garage scene, consent and ads), keeps
// the ads fresh while the game runs, and makes every move between the garage and the race scenes,
// one at a time.
class RouteController : public PersistentSingleton<RouteController>, public Navigation {
 public:
  std::string garageScene = "2_GarageScene";
  std::string HighWayNoon = kRaceScenes[0], HighWaySunset = kRaceScenes[1], HighWayNight = kRaceScenes[2];
  std::string DesertNoon = kRaceScenes[3], DesertSunset = kRaceScenes[4], DesertNight = kRaceScenes[5];
  std::string CityNoon = kRaceScenes[6], CitySunset = kRaceScenes[7], CityNight = kRaceScenes[8];
  std::string WinterNoon = kRaceScenes[9], WinterSunset = kRaceScenes[10], WinterNight = kRaceScenes[11];
  // The race scene of the next ride.
  std::string RaceScene;

  bool ShowLanguage = true;
  bool UseMrecLanguage = true;
  bool ShowAge = true;
  bool logDebug = false;
  Version CurrentVersion;
  bool UseAdmobBanner = true;

  // The garage scene finished loading at start (or its retries ran out).
  bool sceneLoaded = false;
  // The consent-and-ads step has been started; it runs once.
  bool checkedUpdate = false;
  bool checkingUpdate = false;
  // The game started offline: watch for the network to come back.
  bool checkNetwork = false;

  float TimeLoadNative = 20;
  // The native-ad panel NativeBannerDefault fills.
  engine::Ref<engine::GameObject> bannerAd;
  // Game-clock seconds of the last native banner and interstitial preload attempts.
  float _timeStartBanner = 0;
  float _timeStartInter = 0;
  static constexpr float NativeReloadCooldown = 5;
  float timeWaitRemote = 7.5f;
  // A navigation routine runs; every navigation request is ignored meanwhile.
  bool coroutineRuning = false;
  bool isLoadMrec = true;

  bool InitDone() const override;
  bool UsesMrecLanguage() const override { return UseMrecLanguage; }
  void SetLoadMrec(bool load) override { isLoadMrec = load; }
  bool UseNativeBanner() const;
  bool UseCollapseBanner() const;
  bool RemoveAds() const;
  bool DisabledAds() const;
  bool UseAdmobInter() const;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  void PrepareGarage() override;
  void BackToSelectMode() override;
  void BackToSelectLevel();
  void StartLevel(LevelModel* level) override;
  void StartEndless(int mapId, int timeId, bool isOneWay) override;
  void StartEndless(int mapId, int timeId, bool isOneWay, LevelModel* level) override;

  void GetUserInfo() override;
  void InitGame();
  void StartGarage();
  void InitGarage();
  void ShowNativeDefault() override;
  void NativeBannerDefault();
  void ShowSmallBanner();
  void CheckUpdate();

  void GetRaceScene(const LevelModel& level);
  void GetRaceSceneEndLess(int mapId, int timeId);
  static int GetMapType(int mapId);
  static int GetMapTime(int timeId);
  static int GetRoadType(bool isOneWay);
  const Version& GetVersionCurrent() const { return CurrentVersion; }
  bool ForceUpdate() const { return false; }
  void InitFacebook() {}
  void TestLevel(int level);

 private:
  enum class GarageStop { Garage, SelectMode, SelectLevel };

  bool AdsOff() const;
  // Marks a navigation as running; false when one already runs.
  bool BeginNavigation();
  void RideEndless(int mapId, int timeId, bool isOneWay, LevelModel* level);
  void ShowLoading();
  void LoadInter();

  engine::Routine StartGame();
  engine::Routine LoadGarageWithRetry();
  engine::Routine InitAdmob();
  engine::Routine InitGoogleAds();
  engine::Routine BackToGarage(GarageStop stop);
  engine::Routine Race(LevelModel* level);
};

}  // namespace Orvane
