#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/MainSceneBuilder.h"
#include "core/art/SpriteArt.h"
#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/ui/UIManager.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

// The main scene as the game builds it over a fresh data folder, past the start sequence (the
// garage scene is loaded), with the garage's main menu shown and no interstitials at the gates.
// Today's reward is claimed and the rating was offered, so the menu's daily check opens nothing
// over the screens under test (the calendar would hold the camera still).
class GarageFixture : public ::testing::Test {
 protected:
  GarageFixture() {
    std::filesystem::create_directories(dataDir);
    engine::Device::Current().SetDataFolder(dataDir);
    engine::Device::Current().SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    SpriteArt::Register(eng);
    Orvane::MainSceneBuilder::RegisterScenes(eng.scenes());
    eng.scenes().LoadScene("1_MainScene");
    eng.RunFor(9.0f);
    ui = Orvane::UIManager::Instance();
    data = Orvane::DataManager::Instance();
    data->playerModel().remoteConfig.ShowInter = false;  // the gates let every action through at once
    data->playerModel().dailyReward = true;
    data->playerModel().showRate = true;
    ui->ShowGarage();
    Run(1.5f);
  }
  ~GarageFixture() override {
    Orvane::FileDataHelper::FlushSaves();
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }

  void Run(float seconds) { eng.RunFor(seconds); }
  template <class T>
  T* Screen() const {
    return ui->GetUI<T>();
  }
  template <class T>
  bool Showing() const {
    T* screen = Screen<T>();
    return screen && screen->gameObject()->activeInHierarchy();
  }
  Orvane::PlayerModel& player() { return data->playerModel(); }
  Orvane::BikeModel& bike(int id) { return *data->GetBike(id); }

  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("orvane-garage-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
  engine::Engine eng;
  Orvane::UIManager* ui = nullptr;
  Orvane::DataManager* data = nullptr;
};
