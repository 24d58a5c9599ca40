#pragma once
#include "ScreenFixture.h"
#include "app/RouteController.h"
#include "core/data/DataManager.h"
#include "engine/core/Device.h"
#include "services/ads/AdsController.h"

// The screen fixture with the managers the start-up screens talk to: a data manager holding a
// new record and a career campaign whose level 1 is on the desert at night, the ad controller, and
// a navigation controller that does not run its own start sequence (tests say when it is ready).
class StartUpFixture : public ScreenFixture {
 protected:
  StartUpFixture() {
    engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    for (const char* scene : {"2_GarageScene", "desert_night"}) eng.scenes().Register(scene, [](engine::Scene&) {});
    engine::BuildScope scope;
    data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    ads = engine::GameObject::Create("AdsController")->AddComponent<Orvane::AdsController>();
    route = engine::GameObject::Create("RouteController")->AddComponent<Orvane::RouteController>();
    route->SetEnabled(false);
    UseCampaignWithLevelOne();
  }
  ~StartUpFixture() override {
    engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  }

  void SetReady(bool ready) {
    route->sceneLoaded = ready;
    data->dataLoaded = ready;
  }

  Orvane::PlayerModel& player() { return data->playerModel(); }

  Orvane::DataManager* data = nullptr;
  Orvane::AdsController* ads = nullptr;
  Orvane::RouteController* route = nullptr;

 private:
  void UseCampaignWithLevelOne() {
    Orvane::LevelModel level;
    level.ID = 1;
    level.Mode = MODE_TYPE::CAREER;
    level.MapType = MAP_TYPE::DESERT;
    level.MapTime = MAP_TIME::NIGHT;
    Orvane::CampaignModel campaign;
    campaign.ID = 1;
    campaign.Mode = CAMPAIGN_MODE_TYPE::DUST;
    campaign.levels = {level};
    Orvane::ModeModel career;
    career.ID = 1;
    career.Mode = MODE_TYPE::CAREER;
    career.campaigns = {campaign};
    career.curCampaign = static_cast<int>(CAMPAIGN_MODE_TYPE::DUST);
    data->levels.emplace();
    data->levels->Modes = {career};
    player().currentMode = 1;
  }
};
