#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/MainSceneBuilder.h"
#include "app/RouteController.h"
#include "core/data/FileDataHelper.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "support/TempFolder.h"

// The game's own main scene over a fresh save folder; StartUp runs its start sequence to the garage.
class MainSceneFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  MainSceneFixture() {
    engine::Device::Current().SetDataFolder(folder);
    Orvane::MainSceneBuilder::RegisterScenes(eng.scenes());
    eng.scenes().LoadScene("1_MainScene");
  }
  ~MainSceneFixture() override {
    Orvane::FileDataHelper::FlushSaves();
    std::filesystem::remove_all(folder);
  }

  // The save folder is read on a worker thread, so the start-up wait runs on the wall clock.
  bool StartUp() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!Orvane::RouteController::Instance()->InitDone() || eng.time().time < 9) {
      if (std::chrono::steady_clock::now() > end) return false;
      eng.Step(kFrame);
      std::this_thread::yield();
    }
    return true;
  }

  std::filesystem::path folder = testsupport::MakeTempFolder("orvane-main-scene");
  engine::LogCapture log;
  engine::Engine eng;
};
