/*
 * Builds the main scene in code: it creates the objects, adds their components and wires up the
 * references between them. The scene manager is given a builder function per scene name and runs
 * the main one when that scene is wanted. Building goes from the data and service objects through
 * audio, levels and economy to the screens, and the order of these calls matters because later
 * parts rely on earlier ones. The race scenes are registered through their own builder.
 */
#include "core/app/MainSceneBuilder.h"

#include "art/SoundArt.h"
#include "core/app/RouteController.h"
#include "core/app/SceneHelper.h"
#include "core/audio/AudioController.h"
#include "core/audio/AudioListenerTarget.h"
#include "core/audio/MusicManager.h"
#include "core/audio/Sound.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/pool/SoundDespawner.h"
#include "core/ui/MainScreens.h"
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
#include "services/ads/AdsController.h"
#include "services/ads/LoadingInter.h"
#include "services/ads/UMP.h"
#include "services/analytics/FirebaseManager.h"

namespace Orvane {

namespace {

// Creates an object with one component and returns the component, so the caller can set its fields
// in the same statement.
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
// Ties the number of sounds to the number of clips, since one index is used for both. The names
// have no such check: a list that is too short would still compile and leave null pointers at its
// end.
static_assert(kSoundCount == SoundArt::kEffectCount);

}  // namespace

void MainSceneBuilder::RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("1_MainScene", &MainSceneBuilder::BuildMainScene);
  // The builder is empty, so the garage scene starts with no objects of its own.
  scenes.Register("2_GarageScene", [](engine::Scene&) {});
  RegisterRaceScenes(scenes);
}

void MainSceneBuilder::RegisterRaceScenes(engine::SceneManager& scenes) { RaceSceneBuilder::RegisterAll(scenes); }

// The data manager comes first and the route controller last, when the managers, audio and screens
// already exist. Keep a new object behind those it depends on.
void MainSceneBuilder::BuildMainScene(engine::Scene& /*scene*/) {
  CreateWith<DataManager>("DataManager");
  CreateWith<SceneHelper>("SceneHelper");
  CreateWith<FirebaseManager>("FirebaseManager");
  CreateWith<UMP>("UMP");
  CreateWith<AdsController>("AdsController")->logDebug = true;
  CreateWith<LoadingInter>("LoadingInter");
  BuildAudio();
  CreateWith<LevelController>("LevelController");
  BuildEconomy();
  BuildScreens();
  CreateWith<RouteController>("RouteController");
}

void MainSceneBuilder::BuildAudio() {
  engine::GameObject* musicObject = engine::GameObject::Create("MusicManager");
  auto* source = musicObject->AddComponent<engine::AudioSource>();
  // The source is created silent and looping, and the music manager is given it together with the
  // two tracks to choose from.
  source->playOnAwake = false;
  source->SetLoop(true);
  auto* music = musicObject->AddComponent<MusicManager>();
  music->music = source;
  music->musicMain = SoundArt::MenuMusic();
  music->musicPlay = SoundArt::RideMusic();

  auto* audio = CreateWith<AudioController>("AudioController");
  audio->background = SoundArt::MenuMusic();
  // The clips are indexed by the numeric value of Sound, so the enum, the name list and the clips
  // must keep one order.
  audio->click = SoundArt::Effect(static_cast<int>(Sound::CLick));
  audio->spin = SoundArt::Effect(static_cast<int>(Sound::Spin_Spin));
  audio->claimReward = SoundArt::Effect(static_cast<int>(Sound::Receive));

  engine::GameObject* listener = engine::GameObject::Create("AudioListener");
  listener->AddComponent<engine::AudioListener>();
  listener->AddComponent<AudioListenerTarget>();

  // One pool and one template per effect: the pools' players go under the first child.
  engine::GameObject* root = engine::GameObject::Create("SoundController");
  // Created before its siblings, which makes it the root's first child.
  engine::GameObject* holder = engine::GameObject::Create("Holder", root);
  engine::GameObject* pools = engine::GameObject::Create("Spawners", root);
  engine::GameObject* templates = engine::GameObject::Create("Templates", root);
  // Switched off before anything is put under it, so the templates are inactive in the hierarchy
  // from the start.
  templates->SetActive(false);
  // Each id gives a pool and a template with the same name: id 0 makes a "click" pool and a
  // "click" template that holds effect clip 0. The pools share one holder for their players.
  for (int id = 0; id < kSoundCount; ++id) {
    engine::GameObject::Create(kSoundNames[id], pools)->AddComponent<SoundSpawner>()->PoolHolder = holder;
    engine::GameObject* sound = engine::GameObject::Create(kSoundNames[id], templates);
    sound->AddComponent<engine::AudioSource>()->SetClip(SoundArt::Effect(id));
    sound->AddComponent<SoundCtr>();
    sound->AddComponent<SoundDespawner>();
  }
  // Added once the pools and templates are in place, then pointed at their two parents.
  auto* controller = root->AddComponent<SoundController>();
  controller->SpawnerTrans = pools;
  controller->TemplatesTrans = templates;
}

// After the level controller (whose child is the in-ride calculator) and the ad controller.
void MainSceneBuilder::BuildEconomy() {
  // The leading :: picks these types from the global namespace, as they are not part of Orvane.
  CreateWith<::CurrencyManager>("CurrencyManager");
  CreateWith<::ExpPlayerManager>("ExpPlayerManager");
  CreateWith<::RewardManager>("RewardManager");
  CreateWith<::LevelRewardCalculator>("LevelRewardCalculator");
  CreateWith<::UpgradeBikeManager>("UpgradeBikeManager");
  CreateWith<::PassiveIncome>("PassiveIncome");
}

void MainSceneBuilder::BuildScreens() { MainScreens::Build(); }

}  // namespace Orvane
