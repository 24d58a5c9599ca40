/*
 * Builds a main scene and a race scene in its own engine, starts a ride and steps it frame by
 * frame. The constructor points the device at an empty temporary folder, seeds the shared random
 * generator, loads the main scene and waits for the player data. The public Start methods then
 * write the chosen mode into that data and meet in StartRide, which loads the race scene and waits
 * until the controls are on. The accessors at the end reach the ride through the level controller
 * kept from the main scene.
 */
#include "RideSandbox.h"

#include <stdlib.h>

#include <chrono>
#include <thread>

#include "core/data/FileDataHelper.h"
#include "core/data/GameCatalogue.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "ride/BikeController.h"
#include "ride/BotSpawnController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/scenes/RaceSceneBuilder.h"

namespace {

std::filesystem::path MakeTempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvane-ride-XXXXXX").string();
  // mkdtemp writes the generated name over the X's in place, so pattern then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::shared_ptr<const Orvane::GameCatalogue> Catalogue() {
  // Loaded on first use and shared by later sandboxes; const, as a change by one test would carry
  // over into the next.
  static auto catalogue = std::make_shared<const Orvane::GameCatalogue>(
      Orvane::GameCatalogue::Load(Orvane::GameCatalogue::DefaultFolder()));
  return catalogue;
}

// The save folder is read on a worker thread, so the wait is on the wall clock.
bool StepUntilLoaded(engine::Engine& eng, const Orvane::DataManager& data) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!data.dataLoaded) {
    if (std::chrono::steady_clock::now() > end) return false;
    // The load is a routine and needs frames to advance. Their number depends on the worker
    // thread, so a random draw in them could make two runs of one seed differ.
    eng.Step(RideSandbox::kFrame);
    std::this_thread::yield();
  }
  return true;
}

}  // namespace

RideSandbox::RideSandbox(uint64_t seed) : folder_(MakeTempFolder()) {
  engine::Device::Current().SetDataFolder(folder_);
  engine::Random::Shared().Seed(seed);
  // Static, so it would otherwise keep the angle an earlier ride left behind.
  InputController::steeringAngle = 0;
  record.Install();

  engine::SceneManager& scenes = eng.scenes();
  scenes.Register("1_MainScene", [this](engine::Scene&) {
    data_ = engine::GameObject::Create("DataManager")->AddComponent<Orvane::DataManager>();
    data_->catalogue = Catalogue();
    level_ = engine::GameObject::Create("LevelController")->AddComponent<LevelController>();
  });
  RaceSceneBuilder::RegisterAll(scenes);
  // Loading runs the builder registered above, which sets data_ and level_ before the next line
  // uses data_.
  scenes.LoadScene("1_MainScene");
  data_->StartRoutine(data_->DoLoadData());
  StepUntilLoaded(eng, *data_);
}

RideSandbox::~RideSandbox() {
  // Pending saves are flushed while the folder still exists; the error_code overload below keeps
  // remove_all from throwing out of the destructor.
  Orvane::FileDataHelper::FlushSaves();
  eng.scenes().UnloadAll();
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool RideSandbox::LoadRaceScene(MAP_TYPE map, MAP_TIME time) {
  std::string name = RaceSceneBuilder::SceneName(map, time);
  auto load = eng.scenes().LoadSceneAsync(name);
  if (!load || !eng.RunUntil([&] { return load->isDone; }, 5, kFrame)) return false;
  return eng.scenes().SetActiveScene(eng.scenes().GetSceneByName(name));
}

bool RideSandbox::StartRide(Orvane::LevelModel* level, MAP_TYPE map, MAP_TIME time) {
  if (!level || !LoadRaceScene(map, time)) return false;
  level_->isDay = time != MAP_TIME::NIGHT;
  level_->StartRoutine(level_->StartLevel(level));
  return RunUntil([] { return InputController::Instance() && InputController::Instance()->canControll; }, 5);
}

bool RideSandbox::StartCampaignLevel(CAMPAIGN_MODE_TYPE campaign, int levelId, std::optional<MAP_TYPE> sceneMap) {
  bool timeTrial = campaign == CAMPAIGN_MODE_TYPE::TIME_TRIAL;
  Orvane::PlayerModel& player = data_->playerModel();
  player.currentMode = static_cast<int>(timeTrial ? MODE_TYPE::TIME_TRIAL : MODE_TYPE::CAREER);
  Orvane::ModeModel* mode = data_->CurrentModeModel();
  if (!mode) return false;
  for (Orvane::CampaignModel& c : mode->campaigns) {
    if (c.Mode != campaign) continue;
    mode->curCampaign = static_cast<int>(campaign);
    Orvane::LevelModel* level = c.GetLevel(levelId);
    // Only the map can be overridden: Liberty level 2 asked for with WINTER loads the winter scene
    // at the level's own time of day.
    return level && StartRide(level, sceneMap.value_or(level->MapType), level->MapTime);
  }
  return false;
}

bool RideSandbox::StartRoadRide(MODE_TYPE modeType, ROAD_TYPE road, float trafficDensity, MAP_TYPE map) {
  Orvane::ModeModel* mode = data_->GetMode(modeType);
  if (!mode) return false;
  data_->playerModel().currentMode = static_cast<int>(modeType);
  mode->trafficDensity = trafficDensity;
  level_->SetCurLevelEndless(static_cast<int>(map), static_cast<int>(MAP_TIME::NOON), static_cast<int>(road));
  return StartRide(data_->GetLevelNonCareer(mode->ID), map, MAP_TIME::NOON);
}

void RideSandbox::ClearTraffic() {
  // The spawner stops first, so that it adds no car afterwards. The cars are deactivated, not
  // destroyed, and still count as children of BotHolder.
  Traffic().isPlay = false;
  engine::GameObject* holder = Traffic().BotHolder.Get();
  for (size_t i = 0; i < holder->childCount(); ++i) holder->GetChild(i)->SetActive(false);
}

void RideSandbox::Throttle(bool pressed) { Input().GasPressed(pressed); }
void RideSandbox::Brake(bool pressed) { Input().BrakePressed(pressed); }

void RideSandbox::HoldThrottle() {
  eng.AddHook(engine::FramePhase::Input, [] {
    InputController* input = InputController::Instance();
    if (input && input->canControll && !InputController::isGasPressed) input->GasPressed(true);
  });
}

BikeController& RideSandbox::Bike() { return *level_->bike; }
IngameCalculator& RideSandbox::Calculator() { return *level_->ingameCal; }
BotSpawnController& RideSandbox::Traffic() { return *level_->botSpawn; }
InputController& RideSandbox::Input() { return *level_->input; }
LevelController& RideSandbox::Level() { return *level_; }
Orvane::BikeModel& RideSandbox::CurrentBike() { return *data_->CurrentBike(); }
