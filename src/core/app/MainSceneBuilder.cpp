#include "core/app/MainSceneBuilder.h"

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

template <class T>
T* CreateWith(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

// The effect clips, in Sound order, with their lengths in seconds.
struct SoundClip {
  const char* name;
  float length;
};
constexpr SoundClip kSoundClips[kSoundCount] = {
    {"click", 0.1f},          {"tick", 0.1f},         {"tack", 0.1f},         {"purchase", 0.6f},
    {"bike_horn", 0.8f},      {"horn_crash_1", 1.0f}, {"horn_crash_2", 1.0f}, {"crash", 1.2f},
    {"near_miss", 0.5f},      {"finish_task", 1.0f},  {"victory", 2.5f},      {"complete_ui", 0.8f},
    {"countdown_3to1", 0.5f}, {"countdown_go", 0.8f}, {"level_up", 1.5f},     {"mode_select", 0.4f},
    {"mode_appear", 0.6f},    {"receive", 1.0f},      {"spin_spin", 2.0f},    {"spin_flash", 0.5f},
    {"upgrade_bike", 1.0f},   {"buy_success", 0.8f},  {"ui_revive", 1.0f},    {"end_wheelie", 0.5f},
    {"horn_bot", 0.8f},
};

}  // namespace

void MainSceneBuilder::RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("1_MainScene", &MainSceneBuilder::BuildMainScene);
  scenes.Register("2_GarageScene", [](engine::Scene&) {});
  RegisterRaceScenes(scenes);
}

void MainSceneBuilder::RegisterRaceScenes(engine::SceneManager& scenes) { RaceSceneBuilder::RegisterAll(scenes); }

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
  source->playOnAwake = false;
  source->SetLoop(true);
  auto* music = musicObject->AddComponent<MusicManager>();
  music->music = source;
  music->musicMain = engine::AudioClip::Make("music_main", 96);
  music->musicPlay = engine::AudioClip::Make("music_ride", 120);

  auto* audio = CreateWith<AudioController>("AudioController");
  audio->background = engine::AudioClip::Make("music_background", 90);
  audio->click = engine::AudioClip::Make("click", 0.1f);
  audio->spin = engine::AudioClip::Make("spin_spin", 2);
  audio->claimReward = engine::AudioClip::Make("receive", 1);

  engine::GameObject* listener = engine::GameObject::Create("AudioListener");
  listener->AddComponent<engine::AudioListener>();
  listener->AddComponent<AudioListenerTarget>();

  // One pool and one template per effect: the pools' players go under the first child.
  engine::GameObject* root = engine::GameObject::Create("SoundController");
  engine::GameObject* holder = engine::GameObject::Create("Holder", root);
  engine::GameObject* pools = engine::GameObject::Create("Spawners", root);
  engine::GameObject* templates = engine::GameObject::Create("Templates", root);
  templates->SetActive(false);
  for (const SoundClip& clip : kSoundClips) {
    engine::GameObject::Create(clip.name, pools)->AddComponent<SoundSpawner>()->PoolHolder = holder;
    engine::GameObject* sound = engine::GameObject::Create(clip.name, templates);
    sound->AddComponent<engine::AudioSource>()->SetClip(engine::AudioClip::Make(clip.name, clip.length));
    sound->AddComponent<SoundCtr>();
    sound->AddComponent<SoundDespawner>();
  }
  auto* controller = root->AddComponent<SoundController>();
  controller->SpawnerTrans = pools;
  controller->TemplatesTrans = templates;
}

// After the level controller (whose child is the in-ride calculator) and the ad controller.
void MainSceneBuilder::BuildEconomy() {
  CreateWith<::CurrencyManager>("CurrencyManager");
  CreateWith<::ExpPlayerManager>("ExpPlayerManager");
  CreateWith<::RewardManager>("RewardManager");
  CreateWith<::LevelRewardCalculator>("LevelRewardCalculator");
  CreateWith<::UpgradeBikeManager>("UpgradeBikeManager");
  CreateWith<::PassiveIncome>("PassiveIncome");
}

void MainSceneBuilder::BuildScreens() { MainScreens::Build(); }

}  // namespace Orvane
