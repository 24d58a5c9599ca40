#include "core/app/MainSceneBuilder.h"

#include "core/app/RouteController.h"
#include "core/app/SceneHelper.h"
#include "core/audio/MusicManager.h"
#include "core/data/DataManager.h"
#include "core/ui/LevelUpUI.h"
#include "core/ui/MenuMainUI.h"
#include "core/ui/SelectLevelCampaignUI.h"
#include "core/ui/SelectModeUI.h"
#include "core/ui/UILanguage.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIManager.h"
#include "core/ui/UISelectAge.h"
#include "core/ui/UIToast.h"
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
#include "services/ads/UMP.h"
#include "services/analytics/FirebaseManager.h"

namespace Orvane {

namespace {

template <class T>
T* CreateWith(const char* name, engine::GameObject* parent = nullptr) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

template <class Screen>
Screen* CreateScreen(const char* name, engine::GameObject* parent) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  Screen* screen = object->AddComponent<Screen>();
  object->SetActive(false);
  return screen;
}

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
  CreateWith<MusicManager>("MusicManager");
  CreateWith<LevelController>("LevelController");
  BuildEconomy();
  BuildScreens();
  CreateWith<RouteController>("RouteController");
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

void MainSceneBuilder::BuildScreens() {
  engine::GameObject* root = engine::GameObject::Create("UIManager");
  engine::GameObject* popups = engine::GameObject::Create("Popups", root);
  CreateScreen<UILoading>("UILoading", popups);
  CreateScreen<UILanguage>("UILanguage", popups);
  CreateScreen<UISelectAge>("UISelectAge", popups);
  CreateScreen<MenuMainUI>("MenuMainUI", popups);
  CreateScreen<SelectModeUI>("SelectModeUI", popups);
  CreateScreen<SelectLevelCampaignUI>("SelectLevelCampaignUI", popups);
  CreateScreen<LevelUpUI>("LevelUpUI", popups);
  CreateScreen<UIToast>("UIToast", popups)->IsAnchor = true;
  root->AddComponent<UIManager>();
}

}  // namespace Orvane
