/*
 * A ride is built in one go by StartLevel and then runs through callbacks and coroutines that
 * share the bike, input, botSpawn and ingameCal references. PlaceBike sets the bike reference
 * first, and the wiring steps hand it on to the cameras and the traffic. CompleteLevel and
 * FailLevel both close the ride through rideEnded_, so whichever comes first decides the result.
 * The references are tested before use after a wait, because the scene's objects can be gone by
 * then.
 */
#include "ride/LevelController.h"

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "ride/BikeController.h"
#include "ride/BotSpawnController.h"
#include "ride/CameraController.h"
#include "ride/CameraCrashController.h"
#include "ride/Const.h"
#include "ride/InputController.h"
#include "ride/MapGenController.h"
#include "ride/ParticleManager.h"
#include "ride/RideAnalytics.h"
#include "ride/RideIdleFeatures.h"
#include "ride/WeatherController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/IngameCustomManager.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/Toast.h"
#include "ride/scenes/RidePrefabs.h"
#include "ride/services/RideServices.h"

using Orvane::DataManager;
using Orvane::LevelModel;

namespace {

constexpr const char* kStartFailedToast = "The ride could not start.";

bool IsCareerOrTimeTrial(MODE_TYPE mode) { return mode == MODE_TYPE::CAREER || mode == MODE_TYPE::TIME_TRIAL; }

float RemoteLevelOffset(int levelId) { return RideServices::Current().remote->LevelDifficultyOffset(levelId); }

}  // namespace

void LevelController::Awake() {
  PersistentSingleton<LevelController>::Awake();
  // The check keeps a controller that did not become the singleton from creating a calculator of
  // its own.
  if (IsInstance()) EnsureCalculator();
}

// The in-ride calculator lives under the controller, in the main scene.
void LevelController::EnsureCalculator() {
  if (gameObject()->GetComponentInChildren<IngameCalculator>(true)) return;
  engine::GameObject* child = engine::GameObject::Create("IngameCalculator", gameObject());
  child->AddComponent<IngameCalculator>();
}

void LevelController::Start() {
  // Awake has already made sure the calculator exists, so the search here finds it.
  ingameCal = engine::Ref<IngameCalculator>(gameObject()->GetComponentInChildren<IngameCalculator>(true));
  if (ingameCal) ingameCal->SetRideFlow(this);
}

// Has to be called before StartLevel for a ride that is neither career nor time trial, since the
// traffic takes its road type from here. The integers are cast unchecked and must be valid
// enumerator values.
void LevelController::SetCurLevelEndless(int map, int time, int road) {
  curEndLessLevel.MapType = static_cast<MAP_TYPE>(map);
  curEndLessLevel.MapTime = static_cast<MAP_TIME>(time);
  curEndLessLevel.RoadType = static_cast<ROAD_TYPE>(road);
}

float LevelController::OffsetHard(float remoteOffset, float hardLv) {
  // A harder level gives a smaller result: offsets of 0.2 and 0.3 give 0.5, while a sum of 4 would
  // give -3 and is held at -2.
  return engine::Mathf::Clamp(1 - (remoteOffset + hardLv), -2.0f, 5.0f);
}

bool LevelController::CareerOrTimeTrial() const { return level && IsCareerOrTimeTrial(level->Mode); }

const LevelModel& LevelController::RideDescription() const {
  // Without a level, CareerOrTimeTrial is false, so the null pointer is never dereferenced and the
  // endless description is used.
  return CareerOrTimeTrial() ? *level : curEndLessLevel;
}

float LevelController::PlayerSound() const {
  DataManager* data = DataManager::Instance();
  // Full volume when there is no data manager to ask.
  return data ? data->playerModel().sound : 1.0f;
}

// The exact reason goes to the log only; the player sees one general toast. Without a current
// route the screen does not change.
void LevelController::FailToStart(const std::string& message) {
  engine::Log::Error(message);
  ShowToast(kStartFailedToast);
  if (Orvane::Navigation* route = Orvane::Navigation::Current()) route->PrepareGarage();
}

engine::Routine LevelController::StartLevel(LevelModel* _level) {
  DataManager* data = DataManager::Instance();
  if (!_level) {
    FailToStart("==> StartLevel: _level is NULL");
    co_return;
  }
  if (!data) {
    FailToStart("==> DataManager.Instance is NULL");
    co_return;
  }
  // Cleared only once level and data are known to exist, so a refused start does not reopen the
  // ride that ended before.
  rideEnded_ = false;
  level = _level;
  level->PlayIndex += 1;
  data->Save();
  if (CareerOrTimeTrial()) {
    if (Orvane::ModeModel* career = data->GetMode(1)) career->curLev = level->ID;
  }
  RideAnalytics::LevelStart(*level);

  if (ingameCal) {
    ingameCal->ResetCalculator();
    ingameCal->SetMissionTarget(level);
    ingameCal->roadEndless = curEndLessLevel.RoadType;
  }
  if (MapGenController* map = MapGenController::Instance()) {
    // Clearing has to come first: the finish line and the fences are placed under the same holder
    // and would be destroyed with the old markers.
    map->ClearPointHolder();
    if (CareerOrTimeTrial()) map->GenFinishPoint(level->LevelDistance);
    if (level->Mode == MODE_TYPE::TIME_TRIAL) map->GenTrafficFence(level->LevelDistance);
  }
  // PlaceBike has already reported the failure and asked for the garage, so the routine just
  // stops.
  if (!PlaceBike(*level)) co_return;
  BikeController& b = *bike;
  RideIdleFeatures::OnRideStart(b, level->Mode);

  RideServices& services = RideServices::Current();
  services.hud->SetBike(&b);
  if (ingameCal) {
    ingameCal->SetBike(&b);
    Orvane::BikeModel* current = data->CurrentBike();
    ingameCal->bikeLife = current ? current->extraLive : 0;
  }
  // Looked up at each start because the input controller belongs to the race scene, while this
  // object outlives it.
  input = engine::Ref<InputController>(InputController::Instance());
  if (input) {
    // The bike is handed over before ReleaseAll, which uses it to set the headlight back to its
    // normal beam and lower the front wheel.
    input->bikeController = bike;
    input->ReleaseAll();
  }
  engine::Log::Info("[LevelController] Ride started: level " + std::to_string(level->ID) + " of mode " +
                    std::string(EnumName(level->Mode)));

  co_await engine::EndOfFrame{};
  // The bike is set playing with the input still locked: GasPressed and BrakePressed refuse
  // presses and Update reads nothing until control is switched on.
  if (input) input->canControll = false;
  if (bike) bike->isPlay = true;
  co_await engine::WaitForSeconds{0.5f};
  services.hud->Show();
  services.hud->StartIngameAnim();
}

// The ride's bike: a copy of the current bike's ride model, with its weather, sound, cameras, looks
// and traffic.
bool LevelController::PlaceBike(LevelModel& ridden) {
  DataManager* data = DataManager::Instance();
  Orvane::BikeModel* current = data->CurrentBike();
  const engine::GameObject* model = current ? RidePrefabs::Current().BikeIngame(current->BikeIngame) : nullptr;
  // A missing current bike and a bike without a ride model end in the same failure.
  if (!model) {
    FailToStart("==> CurrentBike or BikeIngame NULL! Can't Instantiate.");
    return false;
  }
  engine::GameObject* copy = engine::GameObject::Instantiate(*model);
  copy->transform().SetPosition({Const::xLane1, 0, 0});
  auto* b = copy->GetComponentInChildren<BikeController>();
  if (!b) {
    FailToStart("==> Add BikeController to bike prefab!");
    // The copy is already in the scene, so it is removed before giving up; otherwise a bike
    // without a controller would stay on the road.
    engine::GameObject::Destroy(copy);
    return false;
  }
  // Has to be set before WireCameras and WireTraffic, which pass on this member and not their
  // parameter.
  bike = engine::Ref<BikeController>(b);
  b->isActiveMagnet = false;
  b->isActiveShield = false;

  // Snow follows the map that was actually loaded (some career levels draw a random one).
  if (auto* weather = copy->GetComponentInChildren<WeatherController>()) {
    MapGenController* map = MapGenController::Instance();
    // The cast relies on MapName and MAP_TYPE numbering their maps alike, so a change to one enum
    // must be made in the other.
    weather->SetWeather(map ? static_cast<MAP_TYPE>(map->mapName) : RideDescription().MapType);
  }
  b->SetVolume(PlayerSound());
  WireCameras(*b);
  Dress(*copy);
  WireTraffic(*b, ridden);
  return true;
}

// The current bike's saved paint and key chain, and the player's glove.
void LevelController::Dress(engine::GameObject& bikeCopy) {
  DataManager* data = DataManager::Instance();
  auto* looks = bikeCopy.GetComponentInChildren<IngameCustomManager>();
  Orvane::BikeModelSave* saved = data->CurrentBikeSave();
  // Without a save record for the bike the copy keeps its prefab looks, and the glove is left
  // alone too.
  if (!looks || !saved) return;
  looks->SetColor(saved->Color);
  looks->SetKeyChain(saved->KeyChain);
  looks->SetGlove(data->playerModel().currentGlove);
}

// Both cameras are found by object name, so renaming MoveCam or CamCrash in the scene leaves them
// unwired without an error.
void LevelController::WireCameras(BikeController& b) {
  if (engine::GameObject* moveCam = engine::GameObject::Find("MoveCam")) {
    if (auto* camera = moveCam->GetComponent<CameraController>()) {
      camera->bikeController = bike;
      camera->pivot = b.pivotOrbit;
      camera->riderBody = engine::Ref<engine::GameObject>(b.gameObject()->FindChild("Bike/Rider"));
    }
  }
  if (engine::GameObject* camCrash = engine::GameObject::Find("CamCrash")) {
    if (auto* crash = camCrash->GetComponent<CameraCrashController>()) {
      crash->bike = bike;
      // The link goes both ways: the crash camera knows the bike and the bike knows its crash
      // camera.
      b.camCrash = engine::Ref<CameraCrashController>(crash);
    }
  }
}

void LevelController::WireTraffic(BikeController& b, const LevelModel& ridden) {
  engine::GameObject* spawnerObject = engine::GameObject::Find("BotSpawner");
  auto* spawner = spawnerObject ? spawnerObject->GetComponent<BotSpawnController>() : nullptr;
  // Stored even when no spawner was found, so that OnPause and OnResume do not use one from an
  // earlier scene.
  botSpawn = engine::Ref<BotSpawnController>(spawner);
  if (!spawner) return;
  spawner->bike = bike;
  if (!isDay) b.ActiveHeadLight(true);
  spawner->roadType = RideDescription().RoadType;
  // Bike, road type and difficulty are all in place before SpawnInitGame puts out the first
  // traffic.
  spawner->offsetHard = OffsetHard(RemoteLevelOffset(ridden.ID), ridden.HardLv);
  spawner->SpawnInitGame();
  spawner->SetPlayState(true);
}

// Stops scoring, traffic and bike, but not game time. It also serves as the final stop after a
// win, through PauseAfter.
void LevelController::OnPause() {
  if (ingameCal) ingameCal->StopCalculate();
  if (botSpawn) botSpawn->SetPlayState(false);
  if (BikeController* b = bike.Get()) {
    b->isPlay = false;
    b->ActiveSound(false);
  }
}

void LevelController::OnResume() {
  if (ingameCal) ingameCal->StartCalculate();
  if (botSpawn) botSpawn->SetPlayState(true);
  if (BikeController* b = bike.Get()) {
    b->isPlay = true;
    // The setting is read again, so a volume changed during the pause applies on resuming.
    b->SetVolume(PlayerSound());
  }
}

// Only the HUD animation starts here; the ride stays stopped until OnResume is called.
void LevelController::OnResumeDelay() { RideServices::Current().hud->AnimResume(); }

void LevelController::OnRevive() {
  IRideHud* hud = RideServices::Current().hud;
  hud->OnBreak(false);
  if (BikeController* b = bike.Get()) {
    b->SetBikeHitsBot();
    // The bike waits while the HUD counts down. ReleaseAll drops presses from before the crash,
    // and ReadKeyboard picks up pedal and steering keys that are still held once control is on.
    b->isPlay = false;
  }
  if (input) input->ReleaseAll();
  hud->AnimResume();
}

bool LevelController::MissionResult(const LevelModel& ridden, int totalNearMissCount, float timePlayed) {
  switch (ridden.LevelType) {
    // Time targets are strict and the near-miss target is not: with a target of 60 s, 59.9 passes
    // and 60 fails, while 10 near misses out of 10 pass. Level types without a target of their own
    // pass by reaching the finish.
    case LEVEL_TYPE::REACH_FINISH: return timePlayed < static_cast<float>(ridden.TargetFinishTime);
    case LEVEL_TYPE::REACH_NEARMISS: return totalNearMissCount >= ridden.TargetNearMiss;
    case LEVEL_TYPE::RIDE_IN_TIME: return timePlayed < static_cast<float>(ridden.TargetRideTime);
    default: return true;
  }
}

void LevelController::CompleteLevel() {
  // Guards against a second ending, for example a crash reported after the finish, which would pay
  // and report the ride twice.
  if (rideEnded_ || !level) return;
  rideEnded_ = true;
  RideIdleFeatures::OnRideEnd();
  if (BikeController* b = bike.Get()) b->isActiveShield = true;
  if (ingameCal) ingameCal->StopCalculate();
  if (input) {
    // Control goes off before ReleaseAll; otherwise a key still held would press its pedal again
    // on the next Update.
    input->SetControllActive(false);
    input->BrakePressed(true);
    input->ReleaseAll();
  }
  int nearMisses = ingameCal ? ingameCal->totalNearMissCount : 0;
  float timePlayed = ingameCal ? ingameCal->timePlayed : 0;
  bool passed = MissionResult(*level, nearMisses, timePlayed);
  IRideHud* hud = RideServices::Current().hud;
  hud->ShowWin();
  hud->SetTxtComplete(passed);
  if (DataManager* data = DataManager::Required("saving a completed ride")) {
    data->playerModel().isNewMode = false;
    data->Save();
  }
  engine::Log::Info("[LevelController] Ride completed: level " + std::to_string(level->ID) +
                    (passed ? ", mission passed" : ", mission failed"));
  StartRoutine(WinSequence(passed));
  RideAnalytics::LevelSuccess(*level, timePlayed, RideAnalytics::CampaignName());
}

engine::Routine LevelController::WinSequence(bool missionPassed) {
  co_await engine::WaitForSeconds{1.5f};
  if (LevelRewardCalculator* rewards = LevelRewardCalculator::Required("paying a won ride")) {
    rewards->SetOldExp();
    // True whatever missionPassed says: reaching the finish is paid as a won ride, and the
    // mission's outcome only picks the result shown.
    rewards->CalculateReward(true);
  }
  // The callback may run much later, so it holds a reference it can test instead of a bare this.
  // The fireworks and the result screen depend on that callback being run.
  engine::Ref<LevelController> self(this);
  RideServices::Current().adGate->ShowInter(
      "gameplay_win", [self, missionPassed] {
        if (self) self->StartRoutine(self->Fireworks(missionPassed));
      },
      true);
}

engine::Routine LevelController::Fireworks(bool missionPassed) {
  // Taken once, so the rows stay put while the bike rolls on. From z = 1000 the seven pairs appear
  // at 1050, 1065 and so on up to 1140.
  float startZ = bike ? bike->GetPosition().z : 0;
  for (int i = 0; i < 7; ++i) {
    if (ParticleManager* particles = ParticleManager::Instance()) {
      float z = startZ + 50 + 15 * static_cast<float>(i);
      particles->PlayParticle(ParticleType::FireworkWin, {-7, 0, z});
      particles->PlayParticle(ParticleType::FireworkWin, {7, 0, z});
    }
    // Outside the particle check, so the result screen comes after the same 1.4 s with or without
    // a particle manager.
    co_await engine::WaitForSeconds{0.2f};
  }
  RideServices::Current().screens->ShowMissionResult(missionPassed);
  StartRoutine(PauseAfter(1));
}

engine::Routine LevelController::PauseAfter(float realSeconds) {
  // Real time, so the second passes even if game time is slowed or stopped behind the result
  // screen.
  co_await engine::WaitForSecondsRealtime{realSeconds};
  OnPause();
}

void LevelController::FailLevel() {
  if (rideEnded_ || !level) return;
  rideEnded_ = true;
  RideIdleFeatures::OnRideEnd();
  RideServices& services = RideServices::Current();
  services.hud->HideBtnPause();
  totalLose += 1;
  LevelRewardCalculator* rewards = LevelRewardCalculator::Required("paying a failed ride");
  if (rewards) rewards->SetOldExp();
  // An endless ride has no finish to reach, so its crash is the normal ending: it is paid in full
  // and shows the ride result, not a failed mission.
  if (!CareerOrTimeTrial()) {
    if (rewards) rewards->CalculateReward(true);
    services.screens->ShowRideResult();
  } else {
    if (rewards) rewards->CalculateReward(false);
    services.screens->ShowMissionResult(false);
  }
  float timePlayed = ingameCal ? ingameCal->timePlayed : 0;
  engine::Log::Info("[LevelController] Ride failed: level " + std::to_string(level->ID));
  // Split differently from the payment above: only career reports a failure, while a time trial,
  // paid as lost, is reported along with the endless rides under "other".
  if (level->Mode == MODE_TYPE::CAREER) {
    RideAnalytics::LevelFail(*level, timePlayed);
  } else {
    RideAnalytics::LevelSuccess(*level, timePlayed, "other");
  }
}

void LevelController::OnReplay() {
  // Past this branch level is certain to be set, because CareerOrTimeTrial is false without one.
  if (!CareerOrTimeTrial()) {
    RideServices::Current().screens->RaceAgainFromTheme();
    return;
  }
  DataManager* data = DataManager::Required("finding the level to replay");
  Orvane::CampaignModel* campaign = data ? data->CurrentCampaign() : nullptr;
  Orvane::Navigation* route = Orvane::Navigation::Current();
  if (campaign && route) route->StartLevel(campaign->GetLevel(level->ID));
}

void LevelController::NextLevelCareer() {
  Orvane::Navigation* route = Orvane::Navigation::Current();
  DataManager* data = DataManager::Required("finding the next level");
  if (!route || !data || !level) return;
  // Career and time-trial levels live in campaigns: whether a next one exists is the campaign's
  // to say (below), so the last level of a campaign leads back to the mode selection.
  if (!CareerOrTimeTrial()) {
    route->PrepareGarage();
    return;
  }
  // CompleteLevel clears this flag, so it is true here only if it was set again after the finish.
  if (data->playerModel().isNewMode) {
    route->BackToSelectMode();
    return;
  }
  Orvane::CampaignModel* campaign = data->CurrentCampaign();
  // Relies on consecutive IDs within a campaign: after level 12 it asks for 13, and finding none
  // leads back to the mode selection.
  LevelModel* next = campaign ? campaign->GetLevel(level->ID + 1) : nullptr;
  if (next) {
    route->StartLevel(next);
  } else {
    route->BackToSelectMode();
  }
}

BikeController* LevelController::GetBike() const { return bike.Get(); }

bool LevelController::IsInterCrash() const {
  DataManager* data = DataManager::Instance();
  // With InterCrash at 3, the third failed ride is the first to return true.
  return data && totalLose >= data->Remote().InterCrash;
}

engine::Routine LevelController::CountResume() {
  RideServices::Current().hud->AnimResume();
  co_await engine::NextFrame{};
  OnResume();
}

void LevelController::LogLevelRestart() { RideAnalytics::ButtonEvent(RideAnalytics::Button::Restart); }
void LevelController::LogLevelRevive() { RideAnalytics::ButtonEvent(RideAnalytics::Button::Revive); }
void LevelController::LogLevelReplay() { RideAnalytics::ButtonEvent(RideAnalytics::Button::Replay); }
void LevelController::LogLevelNext() { RideAnalytics::ButtonEvent(RideAnalytics::Button::Next); }
