/*
 * Assembles the main scene in code: data, analytics, ads, audio, level control, economy, screens
 * and finally the route controller. Each step creates objects, adds their components and fills in
 * their public fields, so the order of the calls decides which objects a later step can rely on.
 * Two links cross between steps: the data manager gets the shared event sink, and the analytics
 * manager gets the ad controller. The last part of the screen step plugs the app's own HUD,
 * screens, remote values and analytics into the ride's services. Scene registration ties the
 * builders to the scene names.
 */
#include "app/MainSceneBuilder.h"

#include "app/FirebaseRideAnalytics.h"
#include "app/FirebaseRideRemoteValues.h"
#include "app/GarageSceneBuilder.h"
#include "app/MainScreens.h"
#include "app/RouteController.h"
#include "app/SceneHelper.h"
#include "core/art/SoundArt.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioListenerTarget.h"
#include "core/audio/MusicManager.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/pool/SoundDespawner.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "ride/LevelController.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/PassiveIncome.h"
#include "ride/progression/RewardManager.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "ride/scenes/RaceSceneBuilder.h"
#include "ride/services/RideServices.h"
#include "screens/GameRideScreens.h"
#include "screens/GameplayRideHud.h"
#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"
#include "services/ads/UMP.h"
#include "services/analytics/FirebaseDataEvents.h"
#include "services/analytics/FirebaseManager.h"
#include "services/attribution/AFConversion.h"
#include "services/attribution/ATTHelper.h"

namespace Orvane {

namespace {

// Returns the component and not its object, so that callers can fill in its fields at once.
template <class T>
T* CreateWith(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// The effect objects' names, in Sound order; their clips are made by SoundArt.
constexpr const char* kSoundNames[kSoundCount] = {
    "click",          "tick",         "tack",         "purchase",    "bike_horn",   "horn_crash_1", "horn_crash_2",
    "crash",          "near_miss",    "finish_task",  "victory",     "complete_ui", "countdown_3to1",
    "countdown_go",   "level_up",     "mode_select",  "mode_appear", "receive",     "spin_spin",    "spin_flash",
    "upgrade_bike",   "buy_success",  "ui_revive",    "end_wheelie", "horn_bot",
};
// The names, the Sound values and SoundArt's effects share one index. This check catches a
// differing count but not a differing order, so a new effect must go at the same position in all
// three.
static_assert(kSoundCount == SoundArt::kEffectCount);

}  // namespace

// Hands over the build functions under the names by which the scenes are loaded; a renamed scene
// must be changed here and wherever it is requested.
void MainSceneBuilder::RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("1_MainScene", &MainSceneBuilder::BuildMainScene);
  scenes.Register("2_GarageScene", &GarageSceneBuilder::Build);
  RegisterRaceScenes(scenes);
}

void MainSceneBuilder::RegisterRaceScenes(engine::SceneManager& scenes) { RaceSceneBuilder::RegisterAll(scenes); }

// The scene argument is unused because the objects are made with Create, which takes no scene,
// unlike the CreateIn calls of the garage.
void MainSceneBuilder::BuildMainScene(engine::Scene& /*scene*/) {
  auto* data = CreateWith<DataManager>("DataManager");
  data->events = &FirebaseDataEvents::Shared();
  data->AF_Conversion = true;
  CreateWith<SceneHelper>("SceneHelper");
  FirebaseManager* firebase = BuildAnalytics();
  CreateWith<UMP>("UMP");
  // This link needs both sides, so it is made as soon as the ad controller exists; the analytics
  // manager was created two steps earlier.
  firebase->interIds = BuildAds();
  CreateWith<LoadingInter>("LoadingInter");
  BuildAudio();
  CreateWith<LevelController>("LevelController");
  BuildEconomy();
  BuildScreens();
  CreateWith<RouteController>("RouteController");
}

// The ad slots and their ad unit ids on the local network.
AdsController* MainSceneBuilder::BuildAds() {
  auto* ads = CreateWith<AdsController>("AdsController");
  ads->logDebug = true;
  ads->Mediation = AD_MEDIATION::ADMOB;
  ads->small_banner_android = {"local-banner-small"};

  AdmobInter open;
  open.interName = InterName::Inter_Open;
  open.inter_android = {"local-inter-open"};
  AdmobInter regular;
  regular.interName = InterName::Inter_Default;
  regular.preload = true;
  regular.inter_android = {"local-inter-1", "local-inter-2"};
  // The list stores copies, so each slot must be complete before this line; later changes to the
  // locals would not reach the controller.
  ads->InterAds = {open, regular};

  AdmobReward reward;
  reward.rewardName = RewardName::Reward_Default;
  reward.preload = true;
  reward.rw_android = {"local-reward-1", "local-reward-2"};
  ads->RewardAds = {reward};

  for (MrecName name : {MrecName::Mrec_Open, MrecName::Mrec_Default, MrecName::Mrec_End_Level}) {
    MrecBanner mrec;
    mrec.mrecName = name;
    // The explicit std::string makes the plus join text, which two plain character pointers could
    // not do. One banner is made for each of the three names, with its identifier derived from the
    // name.
    mrec.mrec_android = {std::string("local-") + MrecNameText(name)};
    ads->mrec_banner.push_back(mrec);
  }

  AdmobNative banner;
  banner.nativeName = NativeName::Native_Banner;
  banner.native_android = {"local-native-banner"};
  ads->NativeAds = {banner};
  return ads;
}

FirebaseManager* MainSceneBuilder::BuildAnalytics() {
  auto* firebase = CreateWith<FirebaseManager>("FirebaseManager");
  firebase->logDebug = true;
  firebase->PushAdmobRev = true;
  firebase->PushAFCustom = true;
  // Both attribution components sit on one object, which CreateWith cannot do since it returns
  // only the component it added.
  engine::GameObject* attribution = engine::GameObject::Create("AFConversion");
  attribution->AddComponent<AFConversion>();
  attribution->AddComponent<ATTHelper>();
  return firebase;
}

void MainSceneBuilder::BuildAudio() {
  engine::GameObject* musicObject = engine::GameObject::Create("MusicManager");
  // The source gets no clip here: it is set to loop and not to start by itself, and the music
  // manager is given it together with the menu and ride tracks.
  auto* source = musicObject->AddComponent<engine::AudioSource>();
  source->playOnAwake = false;
  source->SetLoop(true);
  auto* music = musicObject->AddComponent<MusicManager>();
  music->music = source;
  music->musicMain = SoundArt::MenuMusic();
  music->musicPlay = SoundArt::RideMusic();

  auto* audio = CreateWith<AudioController>("AudioController");
  audio->background = SoundArt::MenuMusic();
  // The enum value is used as the effect's index, which is why the order of Sound matters to
  // SoundArt.
  audio->click = SoundArt::Effect(static_cast<int>(Sound::CLick));
  audio->spin = SoundArt::Effect(static_cast<int>(Sound::Spin_Spin));
  audio->claimReward = SoundArt::Effect(static_cast<int>(Sound::Receive));

  engine::GameObject* listener = engine::GameObject::Create("AudioListener");
  listener->AddComponent<engine::AudioListener>();
  listener->AddComponent<AudioListenerTarget>();

  // One pool and one template per effect: the pools' players go under the first child.
  engine::GameObject* root = engine::GameObject::Create("SoundController");
  engine::GameObject* holder = engine::GameObject::Create("Holder", root);
  engine::GameObject* pools = engine::GameObject::Create("Spawners", root);
  engine::GameObject* templates = engine::GameObject::Create("Templates", root);
  // Switched off before the loop fills it, so that the template sources are added under an
  // inactive parent and serve only as patterns for the pools.
  templates->SetActive(false);
  for (int id = 0; id < kSoundCount; ++id) {
    // The spawner and the template of an effect get the same name, and both are created in index
    // order; all spawners share the one holder.
    engine::GameObject::Create(kSoundNames[id], pools)->AddComponent<SoundSpawner>()->PoolHolder = holder;
    engine::GameObject* sound = engine::GameObject::Create(kSoundNames[id], templates);
    sound->AddComponent<engine::AudioSource>()->SetClip(SoundArt::Effect(id));
    sound->AddComponent<SoundCtr>();
    sound->AddComponent<SoundDespawner>();
  }
  // Added once its children are complete, then pointed at the spawners and the templates; the
  // holder is reached through the spawners only.
  auto* controller = root->AddComponent<SoundController>();
  controller->SpawnerTrans = pools;
  controller->TemplatesTrans = templates;
}

// After the level controller (whose child is the in-ride calculator) and the ad controller.
void MainSceneBuilder::BuildEconomy() {
  // The leading :: picks the types from the global namespace; these managers are not part of
  // Orvane.
  CreateWith<::CurrencyManager>("CurrencyManager");
  CreateWith<::ExpPlayerManager>("ExpPlayerManager");
  CreateWith<::RewardManager>("RewardManager");
  CreateWith<::LevelRewardCalculator>("LevelRewardCalculator");
  CreateWith<::UpgradeBikeManager>("UpgradeBikeManager");
  CreateWith<::PassiveIncome>("PassiveIncome");
}

void MainSceneBuilder::BuildScreens() {
  MainScreens::Build();
  // The screens are built first. Each make_unique passes ownership to the ride services, so
  // nothing here keeps a pointer to the four adapters.
  RideServices& ride = RideServices::Current();
  ride.UseHud(std::make_unique<GameplayRideHud>());
  ride.UseScreens(std::make_unique<GameRideScreens>());
  ride.UseRemoteValues(std::make_unique<FirebaseRideRemoteValues>());
  ride.UseAnalytics(std::make_unique<FirebaseRideAnalytics>());
}

}  // namespace Orvane
