#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "core/app/MainSceneBuilder.h"
#include "core/app/RouteController.h"
#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/app/UILoading.h"
#include "core/ui/GameplayUI.h"
#include "core/ui/MenuMainUI.h"
#include "core/ui/SelectModeUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"

namespace fs = std::filesystem;

namespace {

// The game's own main scene over a fresh save folder, started up to the garage.
class LevelStartTest : public ::testing::Test {
 protected:
  LevelStartTest() {
    fs::create_directories(folder);
    engine::Device::Current().SetDataFolder(folder);
    Orvane::MainSceneBuilder::RegisterScenes(eng.scenes());
    eng.scenes().LoadScene("1_MainScene");
  }
  ~LevelStartTest() override {
    Orvane::FileDataHelper::FlushSaves();
    fs::remove_all(folder);
  }

  // The save folder is read on a worker thread, so the start-up wait runs on the wall clock.
  bool StartUp() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Orvane::RouteController::Instance()->InitDone() || eng.time().time < 9) {
      if (std::chrono::steady_clock::now() > end) return false;
      eng.Step(1.0f / 60);
      std::this_thread::yield();
    }
    return true;
  }
  std::string LoadedScene() {
    engine::Scene* scene = eng.scenes().GetSceneAt(1);
    return scene ? scene->name() : "";
  }

  fs::path folder = fs::temp_directory_path() / ("orvane-levelstart-" + std::to_string(::getpid()));
  engine::LogCapture log;
  engine::Engine eng;
};

}  // namespace

TEST_F(LevelStartTest, ARideThatCannotBeBuiltGoesBackToTheGarageWithAToast) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  data.CurrentBike()->BikeIngame.clear();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));

  ASSERT_TRUE(eng.RunUntil([&] { return log.Contains("==> CurrentBike or BikeIngame NULL! Can't Instantiate."); }, 5));
  auto* toast = Orvane::UIManager::Instance()->GetUI<Orvane::UIToast>();
  EXPECT_TRUE(toast->isShow);
  EXPECT_FALSE(toast->message->text.empty());
  ASSERT_TRUE(eng.RunUntil([&] { return LoadedScene() == "2_GarageScene" && !route.coroutineRuning; }, 10));
  EXPECT_EQ(LevelController::Instance()->GetBike(), nullptr);
}

TEST_F(LevelStartTest, AStartedRideLooksUpTheSceneItLivesIn) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  LevelController& level = *LevelController::Instance();
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() && level.input; }, 10));
  engine::Ref<BikeController> first(level.GetBike());

  // Home and a second ride: the first ride's scene and everything in it are gone.
  route.PrepareGarage();
  ASSERT_TRUE(eng.RunUntil([&] { return LoadedScene() == "2_GarageScene" && !route.coroutineRuning; }, 10));
  EXPECT_EQ(level.GetBike(), nullptr);
  EXPECT_FALSE(first);
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() != nullptr; }, 10));
  EXPECT_EQ(level.bike->gameObject()->scene(), eng.scenes().GetSceneAt(1));
  EXPECT_EQ(level.input->bikeController.Get(), level.GetBike());
  // The in-ride calculator stays where it lives, under the controller in the main scene.
  ASSERT_TRUE(level.ingameCal);
  EXPECT_EQ(level.ingameCal->gameObject()->parent(), level.gameObject());
  EXPECT_EQ(level.ingameCal->bike.component(), level.GetBike());
}

TEST_F(LevelStartTest, NextGoesOnInTheCampaignBackToTheModesAfterANewModeOrHomeAfterOtherRides) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  LevelController& ride = *LevelController::Instance();
  Orvane::CampaignModel& liberty = *data.CurrentCampaign();
  auto* modes = Orvane::UIManager::Instance()->GetUI<Orvane::SelectModeUI>();
  auto* garage = Orvane::UIManager::Instance()->GetUI<Orvane::MenuMainUI>();
  auto settle = [&] { return eng.RunUntil([&] { return !route.coroutineRuning; }, 10); };

  ride.level = liberty.GetLevel(3);
  ride.NextLevelCareer();
  EXPECT_TRUE(route.coroutineRuning);
  ASSERT_TRUE(settle());
  EXPECT_EQ(ride.level, liberty.GetLevel(4));

  ride.level = liberty.GetLevel(4);
  data.playerModel().isNewMode = true;
  ride.NextLevelCareer();
  ASSERT_TRUE(settle());
  eng.RunFor(0.5f);
  EXPECT_TRUE(modes->isShow);

  data.playerModel().isNewMode = false;
  ride.level = data.GetLevelNonCareer(data.GetMode(MODE_TYPE::ENDLESS)->ID);
  ride.NextLevelCareer();
  ASSERT_TRUE(settle());
  eng.RunFor(0.5f);
  EXPECT_TRUE(garage->isShow);
}

TEST_F(LevelStartTest, TheRideTakesTheScreenFromTheLoadingScreen) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  Orvane::RouteController::Instance()->StartLevel(data.CurrentCampaign()->GetLevel(1));
  LevelController& level = *LevelController::Instance();
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() != nullptr; }, 10));
  eng.RunFor(1.0f);  // the screens' show and hide animations
  Orvane::UIManager& ui = *Orvane::UIManager::Instance();
  EXPECT_TRUE(ui.GetUI<Orvane::GameplayUI>()->gameObject()->activeSelf());
  EXPECT_FALSE(ui.GetUI<Orvane::UILoading>()->gameObject()->activeSelf());
}

TEST_F(LevelStartTest, WithNoResultScreenYetAFinishedRideGoesHome) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));
  LevelController& level = *LevelController::Instance();
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() != nullptr && !route.coroutineRuning; }, 10));
  level.CompleteLevel();
  ASSERT_TRUE(eng.RunUntil([&] { return LoadedScene() == "2_GarageScene" && !route.coroutineRuning; }, 30));
  EXPECT_TRUE(Orvane::UIManager::Instance()->GetUI<Orvane::MenuMainUI>()->gameObject()->activeSelf());
}
