/*
 * Builds the menu scene inside the test process, so that a test can open, click and step the daily
 * screens without starting the game executable. The constructor sets things up in order: scratch
 * folder, scene, managers, the record's load, and then the screens, which are added once the
 * record has been loaded. A test edits the in-memory record through player(), shows a screen and
 * lets it settle, clicks parts of it, and reads Saved() to learn what reached the disk. The
 * scratch folder belongs to one fixture object and is removed with it.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GameCatalogue.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenBuilder.h"
#include "core/ui/UIManager.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ManualUtcClock.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiObject.h"
#include "ride/progression/CurrencyManager.h"
#include "screens/DailyRewardsUI.h"
#include "screens/MenuShortcuts.h"
#include "screens/NotificationUI.h"
#include "screens/RateUI.h"
#include "screens/ReceiveUI.h"
#include "screens/SettingsUI.h"
#include "screens/ShopUI.h"
#include "screens/ShowRewardUI.h"
#include "screens/SpinUI.h"
#include "screens/UIMoreGame.h"
#include "screens/UIRate.h"
#include "screens/UITop.h"
#include "screens/UIUpdate.h"
#include "services/ads/AdsController.h"

// The main scene's daily-loop screens built from their layouts over the game's own catalogues: a
// data manager that has loaded a new player's record from a scratch data folder, the currency
// manager, an ad controller that was never started (its rewarded ads are not ready), and a fake
// UTC clock. Frames are stepped.
class DailyLoopFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  DailyLoopFixture() {
    // The process id keeps test processes that run side by side apart, and the counter does the
    // same for fixtures within one process: the second fixture of process 4711 gets
    // daily_loop_4711_1.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("daily_loop_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    // Saves have to point at the scratch folder before the load below starts, or the test would
    // read another folder's record.
    engine::Device::Current().SetDataFolder(folder);
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    {
      engine::BuildScope scope;
      engine::GameObject::Create("GameStateManager")->AddComponent<Orvane::GameStateManager>();
      data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
      data->catalogue = Orvane::GameCatalogue::Default();
      engine::GameObject::Create("CurrencyManager")->AddComponent<CurrencyManager>();
      ads = engine::GameObject::Create("AdsController")->AddComponent<Orvane::AdsController>();
    }
    data->StartRoutine(data->DoLoadData());
    // The load is a routine, so frames must be stepped until it reports completion. The check is
    // an EXPECT because googletest's fatal assertions cannot be used in a constructor; after a
    // failure the screens are still built.
    EXPECT_TRUE(eng.RunUntil([this] { return data->dataLoaded; }, 11));
    {
      engine::BuildScope scope;
      engine::Canvas* canvas = engine::Canvas::Create("Canvas");
      root = engine::UiObject::Create("UIManager", canvas->gameObject());
      Orvane::ScreenBuilder::Stretch(root);
      popups = engine::UiObject::Create("Popups", root);
      Orvane::ScreenBuilder::Stretch(popups);
      using namespace Orvane;
      ScreenBuilder::Add<UITop>(popups);
      daily = ScreenBuilder::Add<DailyRewardsUI>(popups);
      spin = ScreenBuilder::Add<SpinUI>(popups);
      info = ScreenBuilder::Add<ShowRewardUI>(popups);
      shop = ScreenBuilder::Add<ShopUI>(popups);
      settings = ScreenBuilder::Add<SettingsUI>(popups);
      rate = ScreenBuilder::Add<RateUI>(popups);
      oldRate = ScreenBuilder::Add<UIRate>(popups);
      update = ScreenBuilder::Add<UIUpdate>(popups);
      moreGames = ScreenBuilder::Add<UIMoreGame>(popups);
      receive = ScreenBuilder::Add<ReceiveUI>(popups);
      notification = ScreenBuilder::Add<NotificationUI>(popups);
      root->AddComponent<MenuShortcuts>();
      ui = root->AddComponent<UIManager>();
    }
    // One frame passes here, so a test body starts on a scene that has already been stepped.
    eng.Step(kFrame);
  }

  ~DailyLoopFixture() override {
    // Pending saves are finished before the folder goes, or a late write could land in a folder
    // that is being deleted. The engine is still alive at this point, since members are destroyed
    // after this body.
    Orvane::FileDataHelper::FlushSaves();
    std::filesystem::remove_all(folder);
  }

  // Shows a screen and runs until no screen animates.
  void ShowAndSettle(Orvane::PopupBase* screen) {
    screen->Show();
    Settle();
  }

  void Settle() {
    // A Show or a click made just before gets one frame to take effect; otherwise the check below
    // could find nothing animating yet and return too early.
    eng.Step(kFrame);
    // The wait is capped at 3 seconds and its result is not checked, so a popup that keeps
    // animating shows up in the caller's own expectations. Null entries in the list are skipped.
    eng.RunUntil(
        [] {
          for (const auto& popup : Orvane::UIManager::PopupList) {
            if (popup && popup->animating) return false;
          }
          return true;
        },
        3.0f);
  }

  // Advances by a length of time cut into kFrame slices, about 30 frames for 0.5, whereas eng.Step
  // advances a single frame.
  void Step(float seconds) { eng.RunFor(seconds, kFrame); }

  // A null part gives false without asking the event system, so a result of true also proves that
  // the part was wired.
  bool Click(engine::Component* part) { return part && engine::EventSystem::Current().Click(part->gameObject()); }

  // The record as the save file holds it now.
  Orvane::PlayerModel Saved() {
    // Queued writes are flushed first, so the load reads the newest record and not the one before
    // it.
    Orvane::FileDataHelper::FlushSaves();
    auto load = Orvane::FileDataHelper::LoadAsync<Orvane::PlayerModel>(engine::Device::Current().PackageIdentifier());
    // The limit is 10 seconds of real time, because this loop steps no frames. If no record
    // arrives, the expectation fails and a default record is returned, so the caller never reads
    // an empty optional.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!load->Done() && std::chrono::steady_clock::now() < end) std::this_thread::yield();
    EXPECT_TRUE(load->record.has_value());
    return load->record.value_or(Orvane::PlayerModel{});
  }

  // The live record, by reference: an edit here is seen by the screens at once but is not in the
  // file until something saves it.
  Orvane::PlayerModel& player() { return data->playerModel(); }

  // Declared before the engine so that it is constructed first and destroyed last; the engine
  // never runs without this clock.
  engine::ManualUtcClock clock;
  std::filesystem::path folder;
  engine::Engine eng;
  // This and the pointers below refer to components and objects living in the scene. The fixture
  // does not delete them, and they are of no use once the engine is gone.
  Orvane::DataManager* data = nullptr;
  Orvane::AdsController* ads = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* popups = nullptr;
  Orvane::UIManager* ui = nullptr;
  Orvane::DailyRewardsUI* daily = nullptr;
  Orvane::SpinUI* spin = nullptr;
  Orvane::ShowRewardUI* info = nullptr;
  Orvane::ShopUI* shop = nullptr;
  Orvane::SettingsUI* settings = nullptr;
  Orvane::RateUI* rate = nullptr;
  Orvane::UIRate* oldRate = nullptr;
  Orvane::UIUpdate* update = nullptr;
  Orvane::UIMoreGame* moreGames = nullptr;
  Orvane::ReceiveUI* receive = nullptr;
  Orvane::NotificationUI* notification = nullptr;
};
