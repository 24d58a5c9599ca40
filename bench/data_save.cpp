// The main-thread cost of one save of a player who has played the whole game, and the time to load
// that save back.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <utility>

#include "core/data/DataManager.h"
#include "core/data/FileDataHelper.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {

using namespace Orvane;

std::filesystem::path TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
  // mkdtemp replaces the X's inside pattern with a unique suffix and creates the folder, so the
  // returned string is its real path.
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

// Needs loaded data, since it edits the modes, bikes and player model in place through references.
void PlayEverything(DataManager& data) {
  data.UnlockAll();
  for (ModeModel& mode : *data.GetListMode()) {
    for (CampaignModel& campaign : mode.campaigns) {
      for (LevelModel& level : campaign.levels) {
        level.Compeleted = level.Medal = level.CompletedBonus = true;
        level.FirstCompeleted = level.FirstCompletedBonus = false;
        level.HighestScore = 123456;
        level.PlayIndex = 12;
      }
    }
  }
  for (BikeModel& bike : *data.GetBikeList()) {
    for (auto* list : {&bike.color, &bike.decal, &bike.keychain}) {
      for (CustomModelSave& item : *list) item.Unlock = true;
    }
    bike.CurLvPower = bike.CurLvHandling = bike.CurLvBrake = bike.MaxLvUpgrade;
  }
  data.playerModel().currentCash = 1234567;
  data.playerModel().playerExpLv = 49;
}

// An engine with a loaded data manager in a folder of its own.
struct PlayedThrough {
  PlayedThrough() : folder(TempFolder()) {
    // Set before the load starts, so that loading and saving work in this folder.
    engine::Device::Current().SetDataFolder(folder);
    data = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    data->catalogue = GameCatalogue::Default();
    // The load is a routine that moves on as the engine steps, so the loop below runs frames until
    // dataLoaded is set; PlayEverything has to come after it.
    data->StartRoutine(data->DoLoadData());
    while (!data->dataLoaded) eng.Step(1.0f / 60.0f);
    PlayEverything(*data);
  }
  ~PlayedThrough() {
    // A write still waiting on the save thread has to finish before its folder is removed.
    FileDataHelper::FlushSaves();
    std::filesystem::remove_all(folder);
  }

  engine::Engine eng;
  std::filesystem::path folder;
  DataManager* data = nullptr;
};

void BM_SaveOnTheMainThread(benchmark::State& state) {
  PlayedThrough game;
  for (auto _ : state) {
    game.data->Save();
    // Waiting outside the timed part keeps disk time out of the result and starts the next save
    // with no write pending.
    state.PauseTiming();
    FileDataHelper::FlushSaves();  // the write itself runs on the save thread
    state.ResumeTiming();
  }
  state.counters["file_bytes"] =
      static_cast<double>(std::filesystem::file_size(FileDataHelper::GetPath(game.data->SAVEFILE)));
}
BENCHMARK(BM_SaveOnTheMainThread)->Unit(benchmark::kMicrosecond);

void BM_LoadTheSave(benchmark::State& state) {
  PlayedThrough game;
  game.data->Save();
  // Puts the whole file on disk before the timed loads begin.
  FileDataHelper::FlushSaves();
  for (auto _ : state) {
    // The timing covers the engine steps run while waiting as well as the read itself.
    auto task = FileDataHelper::LoadAsync<PlayerModel>(game.data->SAVEFILE);
    while (!task->Done()) game.eng.Step(1.0f / 60.0f);
    benchmark::DoNotOptimize(task->record);
  }
}
BENCHMARK(BM_LoadTheSave)->Unit(benchmark::kMicrosecond);

}  // namespace
