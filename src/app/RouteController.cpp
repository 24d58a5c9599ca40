/*
 * Drives the game from launch to riding: it loads the save, starts analytics, loads the garage
 * scene and begins consent and ads, then moves between garage and race scenes on request. Start
 * launches the boot routine, whose garage load runs beside a timed wait for remote configuration.
 * Every scene change first claims one shared flag and then runs a routine that shows the loading
 * screen, loads the scene and releases the flag. A ride must have its scene name chosen before its
 * routine starts, because the routine reads that name from a member. Update repeats the ad
 * preloads on timers once the game has been marked as loaded.
 */
#include "app/RouteController.h"

#include "app/SceneHelper.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/RenderQuality.h"
#include "ride/LevelController.h"
#include "screens/LevelUpUI.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectModeUI.h"
#include "screens/UILanguage.h"
#include "screens/UILoading.h"
#include "screens/UISelectAge.h"
#include "services/ads/AdsController.h"
#include "services/ads/UMP.h"
#include "services/analytics/FirebaseManager.h"

namespace Orvane {

namespace {

constexpr int kGarageLoadAttempts = 5;
constexpr float kGarageRetryPause = 0.5f;
constexpr float kShortPause = 0.1f;
constexpr float kGarageSettlePause = 0.3f;
constexpr int kMapCount = 4;

float Now() { return engine::Time::time(); }

}  // namespace

// Needs both halves of the start: the garage load has ended, even if it failed, and the save has
// been read. Without a DataManager it stays false.
bool RouteController::InitDone() const {
  DataManager* data = DataManager::Instance();
  return sceneLoaded && data && data->dataLoaded;
}

// Native and collapsing banners exclude each other, since one needs useSmallBanner off and the
// other needs it on. Without an ad controller both answers are false.
bool RouteController::UseNativeBanner() const {
  AdsController* ads = AdsController::Instance();
  return ads && !ads->useSmallBanner;
}

bool RouteController::UseCollapseBanner() const {
  AdsController* ads = AdsController::Instance();
  return ads && ads->useSmallBanner && ads->collapseBanner;
}

bool RouteController::RemoveAds() const {
  AdsController* ads = AdsController::Instance();
  return ads && ads->RemoveAds();
}

bool RouteController::DisabledAds() const {
  AdsController* ads = AdsController::Instance();
  return ads && ads->DisabledAds();
}

bool RouteController::UseAdmobInter() const {
  AdsController* ads = AdsController::Instance();
  return ads && ads->UseAdmobInter();
}

// Also false when there is no ad controller, so a false result does not mean ads can be shown;
// callers check the controller themselves.
bool RouteController::AdsOff() const { return RemoveAds() || DisabledAds(); }

// Only the surviving singleton registers as the navigation, so a duplicate cannot take over the
// requests.
void RouteController::Awake() {
  PersistentSingleton::Awake();
  if (IsInstance()) Register();
}

void RouteController::OnDestroy() {
  Unregister();
  PersistentSingleton::OnDestroy();
}

void RouteController::Start() {
  FileDataHelper::LogDebug = logDebug;
  engine::Device& device = engine::Device::Current();
  engine::TimeState& time = engine::Time::State();
  device.vsync = false;
  time.targetFrameRate = 60;
  time.maximumDeltaTime = 1.0f / 30.0f;
  device.multiTouch = true;
  device.screenSleepNever = true;

  // A version text that does not parse leaves CurrentVersion at its default.
  if (auto version = Version::Parse(device.AppVersion())) CurrentVersion = *version;
  StartRoutine(StartGame());
  // Tested once, at launch. A connection lost later does not set the flag, so the watch in Update
  // serves offline starts only.
  if (!device.HasNetwork()) checkNetwork = true;
}

// The save comes first because the picture quality is read from it. A missing DataManager does not
// stop the sequence: the garage still loads, but InitDone stays false.
engine::Routine RouteController::StartGame() {
  if (DataManager* data = DataManager::Required("loading the save data")) {
    co_await data->DoLoadData();
    // The picture quality the player chose holds from the first frame.
    engine::Engine::Current().Get<engine::RenderQuality>().SetLevel(data->playerModel().quality);
  }
  co_await engine::WaitForSeconds{kShortPause};

  if (FirebaseManager* firebase = FirebaseManager::Instance()) {
    // The callback may arrive after this object is gone, so it holds a Ref and tests it instead of
    // capturing a bare this.
    engine::Ref<RouteController> self(this);
    firebase->InitFirebase([self] {
      if (self) self->CheckUpdate();
    });
    co_await engine::NextFrame{};
  }

  // Started but not awaited, so the garage loads while the wait below runs.
  StartRoutine(LoadGarageWithRetry());
  co_await engine::WaitForSeconds{timeWaitRemote};
  // Fallback for a configuration callback that is late or never comes. If the callback came after
  // 2 seconds, this call returns at once; if it comes after 9, this call has already done the work
  // and the callback does nothing.
  CheckUpdate();
  co_await engine::WaitForSeconds{kShortPause};
  co_await engine::WaitForSeconds{kShortPause};
}

engine::Routine RouteController::LoadGarageWithRetry() {
  for (int attempt = 0; attempt < kGarageLoadAttempts; ++attempt) {
    bool loaded = false;
    // The flag is captured by reference, which works because it lives in the coroutine's frame and
    // that frame outlasts the awaited load.
    co_await SceneHelper::DOLoadScene(garageScene, [&loaded](bool success) { loaded = success; });
    if (loaded) {
      sceneLoaded = true;
      co_return;
    }
    co_await engine::WaitForSeconds{kGarageRetryPause};
  }
  engine::Log::Error("[RouteController] Garage scene load reported failure after retries; proceeding anyway.");
  // Set despite the failure, because InitDone would otherwise stay false for the rest of the run.
  sceneLoaded = true;
}

void RouteController::CheckUpdate() {
  if (checkedUpdate) return;
  checkingUpdate = true;
  // Marked before the consent manager is looked up, so if there is none the step is not tried
  // again.
  checkedUpdate = true;
  if (UMP* ump = UMP::Instance()) StartRoutine(ump->DOGatherConsent(InitAdmob()));
}

// The normal start continues with the splash interstitial, while an offline start whose network
// returns goes through InitGoogleAds.
engine::Routine RouteController::InitAdmob() {
  co_await engine::WaitForSeconds{kShortPause};
  if (AdsController* ads = AdsController::Required("starting the splash interstitial")) ads->InitSplashInter();
}

engine::Routine RouteController::InitGoogleAds() {
  co_await engine::WaitForSeconds{kShortPause};
  if (AdsController* ads = AdsController::Required("starting the ads")) ads->InitGoogleAds();
}

void RouteController::Update() {
  bool online = engine::Device::Current().HasNetwork();
  if (checkNetwork && online) {
    // Cleared before the routine starts, so the next frame does not start a second one.
    checkNetwork = false;
    if (UMP* ump = UMP::Instance()) StartRoutine(ump->DOGatherConsent(InitGoogleAds()));
  }

  AdsController* ads = AdsController::Instance();
  // gameLoaded is set in InitGame, which keeps the timed preloads quiet during loading and the
  // language and age questions.
  if (!online || !ads || !ads->gameLoaded) return;
  if (UseNativeBanner() && Now() - _timeStartBanner >= TimeLoadNative) ShowNativeDefault();
  if (Now() - _timeStartInter >= ads->DurationBetweenAds()) LoadInter();
}

void RouteController::ShowNativeDefault() {
  // Requests closer than 5 seconds to the last banner attempt are dropped. The stamp begins at 0,
  // so a call in the first 5 seconds of the game clock is dropped too. The 20-second refresh in
  // Update always passes with the default values.
  if (Now() - _timeStartBanner < NativeReloadCooldown) return;
  _timeStartBanner = Now();
  AdsController* ads = AdsController::Instance();
  if (!ads) return;
  // A player who stops seeing ads during the run has the native ad taken down at the next refresh.
  if (AdsOff() || !UseAdmobBanner) {
    ads->RemoveNativeAndroid();
  } else {
    ads->RequestNativeAndroid();
  }
}

void RouteController::NativeBannerDefault() {
  AdsController* ads = AdsController::Instance();
  if (ads && bannerAd) ads->RequestNative(NativeName::Native_Banner, bannerAd.Get());
}

void RouteController::ShowSmallBanner() {
  // Shares its stamp with the native banner, so a small banner request also postpones the next
  // native refresh.
  _timeStartBanner = Now();
  AdsController* ads = AdsController::Instance();
  if (!ads || AdsOff() || !UseAdmobBanner) return;
  if (!ads->smallBannerLoading) ads->LoadSmallBanner(true);
}

void RouteController::LoadInter() {
  // Stamped before the checks, so a refused attempt waits the full interval too instead of being
  // repeated every frame.
  _timeStartInter = Now();
  AdsController* ads = AdsController::Instance();
  if (ads && !AdsOff() && UseAdmobInter() && !ads->IsInterReady()) ads->LoadAdmobInter(InterName::Inter_Default);
}

// Each call shows one question at most: language, then age, and the game starts only when neither
// is pending. Without save data both count as unanswered.
void RouteController::GetUserInfo() {
  DataManager* data = DataManager::Required("reading the player's language and age");
  const bool choseLanguage = data && data->playerModel().chooseLang;
  const bool choseAge = data && data->playerModel().chooseAge;
  if (ShowLanguage && !choseLanguage) {
    if (UIManager* ui = UIManager::Required("showing the language screen")) ui->ShowPopup<UILanguage>();
  } else if (ShowAge && !choseAge) {
    if (UIManager* ui = UIManager::Required("showing the age screen")) ui->ShowPopup<UISelectAge>();
  } else {
    InitGame();
  }
}

void RouteController::InitGame() {
  if (AdsController* ads = AdsController::Instance()) {
    // Opens the gate for the timed preloads in Update.
    ads->gameLoaded = true;
    if (UseNativeBanner()) ShowNativeDefault();
  }
  StartGarage();
}

void RouteController::StartGarage() {
  if (UIManager* ui = UIManager::Required("showing the garage")) ui->ShowGarage();
  if (MusicManager* music = MusicManager::Instance()) {
    DataManager* data = DataManager::Instance();
    music->SetMusic(BG_MUSIC::MAIN);
    // Music the player switched off stays off on the next start.
    music->PlayMusic(!data || data->playerModel().music > 0);
    music->SetVolume(data ? data->playerModel().sound : 0, 0);
  }
}

void RouteController::InitGarage() { StartGarage(); }

// A caller that gets true must start a routine that clears the flag, or all later navigation is
// ignored. BackToGarage clears it at its end, Race as soon as its load has ended.
bool RouteController::BeginNavigation() {
  if (coroutineRuning) return false;
  coroutineRuning = true;
  return true;
}

void RouteController::PrepareGarage() {
  if (BeginNavigation()) StartRoutine(BackToGarage(GarageStop::Garage));
}

void RouteController::BackToSelectMode() {
  if (BeginNavigation()) StartRoutine(BackToGarage(GarageStop::SelectMode));
}

void RouteController::BackToSelectLevel() {
  if (BeginNavigation()) StartRoutine(BackToGarage(GarageStop::SelectLevel));
}

void RouteController::ShowLoading() {
  if (UIManager* ui = UIManager::Required("showing the loading screen")) {
    ui->ShowPopup<UILoading>([](UILoading* loading) { loading->LoadNormal(); });
  }
}

engine::Routine RouteController::BackToGarage(GarageStop stop) {
  ShowLoading();
  // The event is raised whether or not the load succeeded, as the result is ignored.
  co_await SceneHelper::DOLoadScene(garageScene, [](bool) { OnGaraLoaded.Raise(); });
  co_await engine::WaitForSeconds{kGarageSettlePause};

  // Looked up after the waits, so no pointer is held across the scene change.
  UIManager* ui = UIManager::Required("showing the screen after the garage loaded");
  switch (stop) {
    case GarageStop::Garage:
      StartGarage();
      break;
    case GarageStop::SelectMode:
      if (ui) ui->ShowPopup<SelectModeUI>();
      break;
    case GarageStop::SelectLevel: {
      DataManager* data = DataManager::Instance();
      LevelUpUI* levelUp = ui ? ui->GetUI<LevelUpUI>() : nullptr;
      LevelController* ride = LevelController::Instance();
      const LevelModel* rideLevel = ride ? ride->level : nullptr;
      // Missing save data counts as having no next level, which leads to the mode screen instead
      // of the level list.
      bool noNextLevel = !data || data->GoToNextLvCamp(rideLevel) == CAMPAIGN_MODE_TYPE::NONE;
      if (noNextLevel || (levelUp && levelUp->isNotBackToNewMode)) {
        if (ui) ui->ShowPopup<SelectModeUI>();
        // The request to go to the mode screen holds for one return only.
        if (levelUp) levelUp->isNotBackToNewMode = false;
      } else if (ui) {
        ui->ShowPopup<SelectLevelCampaignUI>();
      }
      break;
    }
  }
  coroutineRuning = false;
}

void RouteController::StartLevel(LevelModel* level) {
  // The null test comes first, so a missing level does not claim the navigation flag.
  if (!level || !BeginNavigation()) return;
  GetRaceScene(*level);
  // Sunset counts as day; only night turns it off.
  if (LevelController* ride = LevelController::Instance()) ride->isDay = level->MapTime != MAP_TIME::NIGHT;
  StartRoutine(Race(level));
}

void RouteController::StartEndless(int mapId, int timeId, bool isOneWay) {
  DataManager* data = DataManager::Required("finding the endless level");
  UIManager* ui = UIManager::Required("finding the chosen mode");
  SelectModeUI* modes = ui ? ui->GetUI<SelectModeUI>() : nullptr;
  RideEndless(mapId, timeId, isOneWay, data && modes ? data->GetLevelNonCareer(modes->curretMode) : nullptr);
}

void RouteController::StartEndless(int mapId, int timeId, bool isOneWay, LevelModel* level) {
  // Refused before navigation is claimed, so the player can choose again.
  if (!level) {
    engine::Log::Error("[RouteController] No level to ride in the chosen mode; the ride does not start.");
    return;
  }
  RideEndless(mapId, timeId, isOneWay, level);
}

void RouteController::RideEndless(int mapId, int timeId, bool isOneWay, LevelModel* level) {
  if (!BeginNavigation()) return;
  GetRaceSceneEndLess(mapId, timeId);
  LevelController* ride = LevelController::Instance();
  if (ride) {
    // The ids count from 1 and the values passed on count from 0. Map 3 at time 3 on a one-way
    // road becomes 2, 2, 0, with CityNight as the scene and isDay false.
    ride->SetCurLevelEndless(GetMapType(mapId), GetMapTime(timeId), GetRoadType(isOneWay));
    ride->isDay = timeId != 3;
  }
  StartRoutine(Race(level));
}

engine::Routine RouteController::Race(LevelModel* level) {
  ShowLoading();
  bool loaded = false;
  co_await SceneHelper::DOLoadScene(RaceScene, [&loaded](bool success) { loaded = success; });
  // Released before the result is examined, because PrepareGarage below has to claim the flag
  // again.
  coroutineRuning = false;
  if (!loaded) {
    // No ride without its scene: back to a usable garage with a word to the player.
    engine::Log::Error("[RouteController] Race scene " + RaceScene + " did not load; back to the garage.");
    UIManager* ui = UIManager::Instance();
    if (UIToast* toast = ui ? ui->GetUI<UIToast>() : nullptr) toast->Toast("The ride could not be loaded. Please try again.");
    PrepareGarage();
    co_return;
  }
  isLoadMrec = true;
  LevelController* ride = LevelController::Instance();
  // Started on the ride controller, so the level's routine belongs to that object and not to this
  // one.
  if (ride) ride->StartRoutine(ride->StartLevel(level));
}

void RouteController::GetRaceScene(const LevelModel& level) {
  int map = static_cast<int>(level.MapType);
  DataManager* data = DataManager::Instance();
  CampaignModel* campaign = data ? data->CurrentCampaign() : nullptr;
  // In a liberty career campaign, levels from ID 2 on get a random map, while level 1 keeps its
  // own. The time of day still comes from the level.
  if (level.Mode == MODE_TYPE::CAREER && campaign && campaign->Mode == CAMPAIGN_MODE_TYPE::LIBERTY && level.ID >= 2) {
    map = engine::Random::Shared().Range(0, kMapCount);
  }
  // The enum values count from 0 and the callee's ids from 1: map 1 with time 2 becomes (2, 3),
  // which picks DesertNight.
  GetRaceSceneEndLess(map + 1, static_cast<int>(level.MapTime) + 1);
}

void RouteController::GetRaceSceneEndLess(int mapId, int timeId) {
  const std::string* scenes[4][3] = {{&HighWayNoon, &HighWaySunset, &HighWayNight},
                                     {&DesertNoon, &DesertSunset, &DesertNight},
                                     {&CityNoon, &CitySunset, &CityNight},
                                     {&WinterNoon, &WinterSunset, &WinterNight}};
  // Ids out of range leave RaceScene as it was, so the scene of the previous ride stays selected.
  // In range, (3, 2) reads row 2, column 1: CitySunset.
  if (mapId < 1 || mapId > 4 || timeId < 1 || timeId > 3) return;
  RaceScene = *scenes[mapId - 1][timeId - 1];
}

// Ids 1 to 3 become 0 to 2; 4 and anything out of range become 3.
int RouteController::GetMapType(int mapId) { return mapId >= 1 && mapId <= 3 ? mapId - 1 : 3; }

// Ids 1 and 2 become 0 and 1; any other value becomes 2, the night column.
int RouteController::GetMapTime(int timeId) { return timeId == 1 ? 0 : timeId == 2 ? 1 : 2; }

int RouteController::GetRoadType(bool isOneWay) { return isOneWay ? 0 : 1; }

void RouteController::TestLevel(int /*level*/) {
  if (DataManager* data = DataManager::Instance()) StartLevel(data->GetLevel(1, MODE_TYPE::TIME_TRIAL));
}

}  // namespace Orvane
