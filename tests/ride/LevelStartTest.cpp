/*
 * Plays the real main scene from start-up and checks how a ride is begun, left and followed by the
 * next one. RouteController changes the scenes and screens in a coroutine, while LevelController
 * stays in the main scene and takes up the bike and input of the ride loaded beside it. That work
 * is spread over frames, so the tests give an order and then run the engine until a condition
 * holds or a limit is reached. Reading the bike or a screen before that would catch a
 * half-finished change.
 */
#include <gtest/gtest.h>

#include "app/RouteController.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/ui/EventSystem.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "screens/GameplayUI.h"
#include "screens/MenuMainUI.h"
#include "screens/SelectModeUI.h"
#include "screens/UILoading.h"
#include "screens/WinMissionUI.h"
#include "support/MainSceneFixture.h"

namespace {

// The game's own main scene over a fresh save folder.
class LevelStartTest : public MainSceneFixture {
 protected:
  // Slot 1 holds the garage or the ride, next to the main scene. With nothing loaded there the
  // name is empty, which lets a wait go on through the gap between two scenes.
  std::string LoadedScene() {
    engine::Scene* scene = eng.scenes().GetSceneAt(1);
    return scene ? scene->name() : "";
  }
};

}  // namespace

TEST_F(LevelStartTest, ARideThatCannotBeBuiltGoesBackToTheGarageWithAToast) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  // An empty BikeIngame leaves nothing to build the bike from, which makes the start fail after
  // the route has already set out.
  data.CurrentBike()->BikeIngame.clear();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));

  // The message marks the moment of failure. The toast is checked right then, before the trip back
  // to the garage.
  ASSERT_TRUE(eng.RunUntil([&] { return log.Contains("==> CurrentBike or BikeIngame NULL! Can't Instantiate."); }, 5));
  auto* toast = Orvane::UIManager::Instance()->GetUI<Orvane::UIToast>();
  EXPECT_TRUE(toast->isShow);
  EXPECT_FALSE(toast->message->text.empty());
  // The scene's name alone is not enough: the garage can be loaded while the route's coroutine is
  // still busy.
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
  // A Ref turns false once its object is destroyed, so it can be tested after the scene is gone,
  // where a plain pointer would dangle.
  engine::Ref<BikeController> first(level.GetBike());

  // Home and a second ride: the first ride's scene and everything in it are gone.
  route.PrepareGarage();
  ASSERT_TRUE(eng.RunUntil([&] { return LoadedScene() == "2_GarageScene" && !route.coroutineRuning; }, 10));
  EXPECT_EQ(level.GetBike(), nullptr);
  EXPECT_FALSE(first);
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() != nullptr; }, 10));
  // The controller outlives both rides, so this tells whether its bike is the one in the newly
  // loaded scene or a leftover of the first.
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
  // Returns false when the limit runs out while the route is still busy, and at once when no route
  // is running.
  auto settle = [&] { return eng.RunUntil([&] { return !route.coroutineRuning; }, 10); };

  // The level is set by hand in place of a ride, since NextLevelCareer chooses the way from it and
  // from isNewMode.
  ride.level = liberty.GetLevel(3);
  ride.NextLevelCareer();
  // Without this check settle would also succeed if no route had been started.
  EXPECT_TRUE(route.coroutineRuning);
  ASSERT_TRUE(settle());
  EXPECT_EQ(ride.level, liberty.GetLevel(4));

  ride.level = liberty.GetLevel(4);
  // The level is an ordinary campaign level again, so it is the flag that leads to the mode screen
  // instead of the next level.
  data.playerModel().isNewMode = true;
  ride.NextLevelCareer();
  ASSERT_TRUE(settle());
  eng.RunFor(0.5f);
  EXPECT_TRUE(modes->isShow);

  // Lowered again so that it cannot decide the next case, where the endless level itself must lead
  // home.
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

TEST_F(LevelStartTest, AFinishedRideShowsTheMissionResultWhoseNextStartsLevelTwo) {
  ASSERT_TRUE(StartUp());
  Orvane::DataManager& data = *Orvane::DataManager::Instance();
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  route.StartLevel(data.CurrentCampaign()->GetLevel(1));
  LevelController& level = *LevelController::Instance();
  // The bike can exist before the route has finished, so the level is completed after both
  // conditions hold.
  ASSERT_TRUE(eng.RunUntil([&] { return level.GetBike() != nullptr && !route.coroutineRuning; }, 10));
  level.CompleteLevel();
  auto* result = Orvane::UIManager::Instance()->GetUI<Orvane::WinMissionUI>();
  // A click counts once the button is interactable, so the wait includes that and the end of the
  // screen's animation.
  ASSERT_TRUE(eng.RunUntil([&] { return result->isShow && !result->animating && result->BtnNext->interactable; }, 30));
  EXPECT_TRUE(engine::EventSystem::Current().Click("WinMissionUI/BtnNext"));
  // The level changes before its bike is there, so both are awaited, along with the ID that proves
  // Next moved on from 1 to 2.
  ASSERT_TRUE(eng.RunUntil([&] { return level.level && level.level->ID == 2 && level.GetBike(); }, 30));
  EXPECT_TRUE(result->isBackToSellect);
}
