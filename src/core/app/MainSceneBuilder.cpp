#include "core/app/MainSceneBuilder.h"

#include "core/app/RaceScenes.h"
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

void MainSceneBuilder::RegisterRaceScenes(engine::SceneManager& scenes) {
  for (const char* name : kRaceScenes) scenes.Register(name, [](engine::Scene&) {});
}

void MainSceneBuilder::BuildMainScene(engine::Scene& /*scene*/) {
  CreateWith<DataManager>("DataManager");
  CreateWith<SceneHelper>("SceneHelper");
  CreateWith<FirebaseManager>("FirebaseManager");
  CreateWith<UMP>("UMP");
  CreateWith<AdsController>("AdsController")->logDebug = true;
  CreateWith<MusicManager>("MusicManager");
  CreateWith<LevelController>("LevelController");
  BuildScreens();
  CreateWith<RouteController>("RouteController");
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
