/*
 * Sets up a stepped main scene with a manual clock, a recording ride and a recording navigation
 * controller, so screens can be driven without starting real rides. The constructor loads a new
 * player's data and creates the managers; a test then adds its screens, calls Build, and uses
 * Open, Click and Run. Moves the screens ask for end up in NavigationRecorder. The destructor
 * flushes the saves and removes the data folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/nav/Navigation.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenBuilder.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualUtcClock.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "ride/LevelController.h"
#include "ride/RecordingRide.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/PassiveIncome.h"
#include "ride/progression/RewardManager.h"
#include "screens/MenuShortcuts.h"
#include "services/ads/AdsController.h"

// Records the moves the screens ask the navigation controller for.
class NavigationRecorder : public Orvane::Navigation {
 public:
  // Registered for exactly as long as the recorder lives, so screens reach it through the
  // navigation interface.
  NavigationRecorder() { Register(); }
  ~NavigationRecorder() { Unregister(); }
  void PrepareGarage() override { calls.push_back("PrepareGarage"); }
  void BackToSelectMode() override {}
  // Remembers the level without starting a ride or adding to calls.
  void StartLevel(Orvane::LevelModel* level) override { started = level; }
  // Logs a distinct text, so a test can tell that the overload without a level was used.
  void StartEndless(int, int, bool) override { calls.push_back("StartEndless of the live screens"); }
  void StartEndless(int mapId, int timeId, bool isOneWay, Orvane::LevelModel* level) override {
    // Map 2, time 1 and a one-way road are recorded as "StartEndless:2:1:one".
    calls.push_back("StartEndless:" + std::to_string(mapId) + ":" + std::to_string(timeId) + ":" +
                    (isOneWay ? "one" : "two"));
    started = level;
  }
  void GetUserInfo() override {}
  void ShowNativeDefault() override {}
  bool InitDone() const override { return true; }
  bool UsesMrecLanguage() const override { return false; }
  void SetLoadMrec(bool load) override { loadMrec = load; }

  std::vector<std::string> calls;
  // The last level asked for, not owned; null until a start is requested with a level.
  Orvane::LevelModel* started = nullptr;
  bool loadMrec = true;
};

// The main scene as far as the earlier screens need it, over a new player's record of the game's
// own catalogue: the data manager, the economy, the passive income, an ad controller, the ride
// controller with a recording HUD, and the screens built from their layouts. The UTC clock is a
// manual one; frames are stepped.
class EarlierScreensWorld : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EarlierScreensWorld() : folder_(NewFolder()) {
    // The folder is set before the data manager exists, because loading reads from it.
    engine::Device::Current().SetDataFolder(folder_);
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    // The recording ride is installed before the managers and the level controller are created.
    ride.Install();
    data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    data->StartRoutine(data->DoLoadData());
    // The load routine needs frames to advance, so the engine runs until the data is in.
    EXPECT_TRUE(eng.RunUntil([this] { return data->dataLoaded; }, 11));
    ads = engine::GameObject::Create("AdsController")->AddComponent<Orvane::AdsController>();
    auto* managers = engine::GameObject::Create("Managers");
    currency = managers->AddComponent<CurrencyManager>();
    managers->AddComponent<ExpPlayerManager>();
    managers->AddComponent<RewardManager>();
    income = managers->AddComponent<PassiveIncome>();
    level = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
    engine::GameObject::Create("GameStateManager")->AddComponent<Orvane::GameStateManager>();
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    root_ = engine::UiObject::Create("UIManager", canvas->gameObject());
    Orvane::ScreenBuilder::Stretch(root_);
    popups_ = engine::UiObject::Create("Popups", root_);
    Orvane::ScreenBuilder::Stretch(popups_);
  }

  // The body runs before the members are destroyed, so the engine still exists while the saves are
  // flushed. The flush comes first because a late write needs the folder.
  ~EarlierScreensWorld() override {
    Orvane::FileDataHelper::FlushSaves();
    std::filesystem::remove_all(folder_);
  }

  template <class T>
  T* Add() {
    return Orvane::ScreenBuilder::Add<T>(popups_);
  }
  engine::GameObject* popups() { return popups_; }

  // Adds the toast and the screen controller once the screens are there.
  Orvane::UIManager* Build() {
    Add<Orvane::UIToast>();
    root_->AddComponent<Orvane::MenuShortcuts>();
    // The controller joins after the screens and the toast, then gets a frame to start. Until this
    // call ui is null, so Open must come after it.
    ui = root_->AddComponent<Orvane::UIManager>();
    eng.Step(kFrame);
    return ui;
  }

  // Frames for seconds of game time.
  void Run(float seconds) {
    // The margin absorbs rounding in the summed frames. For 0.5 s, 30 frames may add up to
    // slightly less than 0.5, and without the margin a 31st would run.
    for (float t = 0; t < seconds - 1e-4f; t += kFrame) eng.Step(kFrame);
  }
  // Shows the screen (hiding the others) and lets its animation end.
  template <class T>
  T* Open() {
    ui->ShowPopup<T>();
    // A fixed half second, 30 frames, is given to the animation; nothing here checks that it has
    // ended.
    Run(0.5f);
    return ui->GetUI<T>();
  }
  static void Click(engine::Button* button) {
    ASSERT_NE(button, nullptr);
    // Raises the event without asking whether the button is interactable, so a handler runs even
    // on a disabled button.
    button->onClick.Raise();
  }
  // A screen that is null counts as not shown.
  bool Shown(const Orvane::PopupBase* screen) const { return screen && screen->gameObject()->activeInHierarchy(); }
  Orvane::PlayerModel& player() { return data->playerModel(); }

  // Declared ahead of the engine, so it is constructed before it and destroyed after it.
  engine::ManualUtcClock clock;
  engine::Engine eng;
  RecordingRide ride;
  // As a member it is registered before the constructor body creates any object, and it is
  // destroyed before the engine.
  NavigationRecorder navigation;
  Orvane::DataManager* data = nullptr;
  Orvane::AdsController* ads = nullptr;
  CurrencyManager* currency = nullptr;
  PassiveIncome* income = nullptr;
  LevelController* level = nullptr;
  Orvane::UIManager* ui = nullptr;

 private:
  // Static because it runs in the constructor's initialiser list, where it must not depend on
  // members that are still being set up.
  static std::filesystem::path NewFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("earlier_tests_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path);
    return path;
  }

  std::filesystem::path folder_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* popups_ = nullptr;
};
