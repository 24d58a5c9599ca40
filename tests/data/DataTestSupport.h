#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>

#include "core/data/FileDataHelper.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"

namespace datatest {

// Steps frames until the condition holds; work on the save threads runs in wall-clock time, so the
// limit is wall-clock too.
inline bool StepUntil(engine::Engine& eng, const std::function<bool()>& condition, double wallSeconds = 20) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    eng.Step(1.0f / 60.0f);
    std::this_thread::yield();
  }
  return true;
}

template <class T>
bool Ready(const std::shared_future<T>& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

inline std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-data-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// The game's own catalogues, read once for all tests.
inline std::shared_ptr<const Orvane::GameCatalogue> GameCatalogueForTests() {
  static auto catalogue =
      std::make_shared<const Orvane::GameCatalogue>(Orvane::GameCatalogue::Load(Orvane::GameCatalogue::DefaultFolder()));
  return catalogue;
}

// An engine and an empty data folder of its own; queued saves are finished before the engine goes.
class DataFolderFixture : public ::testing::Test {
 protected:
  DataFolderFixture() : folder(MakeTempFolder()) { engine::Device::Current().SetDataFolder(folder); }
  ~DataFolderFixture() override {
    Orvane::FileDataHelper::FlushSaves();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  std::filesystem::path SavePath(const std::string& fileName = "game") const { return folder / (fileName + ".gd"); }

  engine::Engine eng;
  std::filesystem::path folder;
};

}  // namespace datatest
