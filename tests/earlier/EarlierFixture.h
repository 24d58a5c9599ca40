/*
 * Builds a world in which screens can be shown, clicked and checked against the save file. The
 * constructor points the device at a fresh folder, loads the data, then creates the managers and
 * an empty canvas. A test adds its screens, calls BuildScreens once, and then uses ShowAndSettle,
 * Click and Saved. Saves are written in the background, so both reading the file and removing the
 * folder flush them first.
 */
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ads/AdsFixture.h"
#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GZip.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenBuilder.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiObject.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/RewardManager.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens/MenuShortcuts.h"

// The main scene's data and economy over a new player's loaded save (the game's own catalogues),
// the ad controller over the local ad network, and the screen root with the toast. Screens are
// built from their layouts with Add, then Build wakes the screen controller.
class EarlierWorld : public AdsWorld {
 public:
  EarlierWorld() {
    // The process id keeps parallel test processes apart, and the counter separates the worlds
    // made within one process.
    static std::atomic<int> counter{0};
    folder = std::filesystem::temp_directory_path() /
             ("earlier_tests_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    // Must come before the data manager loads, since the save is read from and written to this
    // folder.
    engine::Device::Current().SetDataFolder(folder);
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    // Set ahead of AdsWorld::Build, because this class creates its own DataManager just below.
    withData = false;
    AdsWorld::Build();
    data = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    data->StartRoutine(data->DoLoadData());
    // Loading is a routine that advances with the frames, so the engine runs until it reports
    // done. EXPECT is used because ASSERT cannot be used in a constructor.
    EXPECT_TRUE(eng.RunUntil([this] { return data->dataLoaded; }, 11));
    auto* managers = engine::GameObject::Create("Managers");
    currency = managers->AddComponent<CurrencyManager>();
    exp = managers->AddComponent<ExpPlayerManager>();
    rewards = managers->AddComponent<RewardManager>();
    upgrades = managers->AddComponent<UpgradeBikeManager>();
    calc = engine::GameObject::Create("Calculator")->AddComponent<IngameCalculator>();
    rideRewards = managers->AddComponent<LevelRewardCalculator>();
    engine::GameObject::Create("GameStateManager")->AddComponent<Orvane::GameStateManager>();
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    root = engine::UiObject::Create("UIManager", canvas->gameObject());
    Orvane::ScreenBuilder::Stretch(root);
    popups = engine::UiObject::Create("Popups", root);
    Orvane::ScreenBuilder::Stretch(popups);
    // Puts a save file on disk, so Saved has something to read even when the test's own action
    // saves nothing.
    data->Save();
  }

  ~EarlierWorld() {
    // Pending writes must finish before the folder goes, or they could run against a removed path.
    // The engine belongs to the base class and is still alive here.
    Orvane::FileDataHelper::FlushSaves();
    std::filesystem::remove_all(folder);
  }

  // Screens are added under the popups object, before BuildScreens creates the controller.
  template <class T>
  T* Add() {
    return Orvane::ScreenBuilder::Add<T>(popups);
  }

  void BuildScreens() {
    toast = Orvane::ScreenBuilder::Add<Orvane::UIToast>(popups);
    root->AddComponent<Orvane::MenuShortcuts>();
    // The controller is added after the screens and the toast, and the frame that follows lets it
    // start. Until then ui is null, so ShowAndSettle cannot be used.
    ui = root->AddComponent<Orvane::UIManager>();
    eng.Step(kFrame);
  }

  // A frame, then frames until no screen animates (at most 2 s).
  void Settle() {
    // One frame passes first, so that an animation has the chance to begin before the check below
    // looks for it.
    eng.Step(kFrame);
    eng.RunUntil(
        [] {
          // Entries can be null and are skipped; one popup still animating keeps the frames
          // running.
          for (const auto& popup : Orvane::UIManager::PopupList) {
            if (popup && popup->animating) return false;
          }
          return true;
        },
        2.0f);
  }

  template <class T>
  void ShowAndSettle() {
    ui->ShowPopup<T>();
    Settle();
  }

  static void Click(engine::Button* button) {
    // A failed ASSERT leaves only this function; the test is marked failed but carries on.
    ASSERT_NE(button, nullptr);
    // Behaves like a player's tap: a disabled button swallows it.
    if (button->IsInteractable()) button->onClick.Raise();
  }

  // Null counts as not shown, and an object under an inactive parent is not shown either.
  static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

  // The save file as last written, as JSON.
  nlohmann::json Saved() {
    // The file is complete only after the flush. It is then read as raw bytes, decompressed and
    // parsed.
    Orvane::FileDataHelper::FlushSaves();
    std::ifstream in(folder / (data->SAVEFILE + ".gd"), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return nlohmann::json::parse(Orvane::GZip::Decompress(bytes.str()));
  }

  Orvane::PlayerModel& player() { return data->playerModel(); }

  std::filesystem::path folder;
  // The pointers from here on do not own their objects, which live in the engine's scene.
  CurrencyManager* currency = nullptr;
  ExpPlayerManager* exp = nullptr;
  RewardManager* rewards = nullptr;
  UpgradeBikeManager* upgrades = nullptr;
  IngameCalculator* calc = nullptr;
  LevelRewardCalculator* rideRewards = nullptr;
  engine::GameObject* root = nullptr;
  engine::GameObject* popups = nullptr;
  Orvane::UIManager* ui = nullptr;
  Orvane::UIToast* toast = nullptr;
};

// GoogleTest constructs a new fixture for each test, so every test gets its own folder, save and
// engine.
class EarlierFixture : public ::testing::Test, public EarlierWorld {};
