/*
 * Runs the player's bike while isPlay is set. Each frame goes from input to speed, revs and gears,
 * then wheelie, lean and movement, and last the blinking and the road edges, which correct the
 * position just moved to. carStatus can change that: CRASHED replaces the normal frame with a
 * short slide, and BLINKING runs down a timer back to NORMAL. A crash pauses the level and starts
 * a routine chosen by ride mode, which after a wait revives the bike, offers a revive or fails the
 * level.
 */
#include "ride/BikeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "ride/BikeFrontSensor.h"
#include "ride/BikeSound.h"
#include "ride/BotSpawnController.h"
#include "ride/CameraController.h"
#include "ride/CameraCrashController.h"
#include "ride/Const.h"
#include "ride/HandAnimController.h"
#include "ride/InputController.h"
#include "ride/LaneDetection.h"
#include "ride/LevelController.h"
#include "ride/LightController.h"
#include "ride/ParticleManager.h"
#include "ride/RideExtras.h"
#include "ride/RideMode.h"
#include "ride/StateBike.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/services/RideServices.h"

using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;
using engine::Mathf::Lerp;
using engine::Quat;
using engine::Vec3;

namespace {

bool LiftRefilling() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  return calculator && calculator->isLiftRefill;
}

float SpeedCrash() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  return calculator ? static_cast<float>(calculator->speedCrash) : 80.0f;
}

// A missing level counts as ended, so code that finds this false may use
// LevelController::Instance() without a null check.
bool RideEnded() {
  LevelController* level = LevelController::Instance();
  return !level || level->IsRideEnded();
}

}  // namespace

void BikeController::Refs(engine::RefVisitor& visit) {
  visit(pivotOrbit);
  visit(camPivot);
  visit(headPivot);
  visit(bikeTransform);
  visit(bodyTransform);
  visit(steeringTransform);
  visit(laneDetection);
  visit(bikeFrontSensor);
  visit(lightController);
  visit(bikeSound);
  visit(camCrash);
  visit(meshes);
}

void BikeController::Start() { SetCarProperties(); }

// The half sizes come first because PrepareForGame takes halfWidth off the road: a roadWidth of 7
// and a halfWidth of 0.4 leave the bike's centre 6.6 either side of the middle.
void BikeController::SetCarProperties() {
  halfWidth = controllerData.size.x * 0.5f;
  halfLength = controllerData.size.y * 0.5f;
  PrepareForGame();
}

void BikeController::PrepareForGame() {
  controllerData.SetData();
  currentStrafeSpeed = controllerData.handling;
  if (!RideMode::IsTimeTrial()) availableRoadWidth = roadWidth - halfWidth;
  meshes.clear();
  for (engine::MeshRenderer* mesh : gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    meshes.emplace_back(mesh);
  }
  BuildGearTable();
  maxRPM = 5500;
  currentSpeed = baseSpeed;
}

// The speed at which each gear starts; the entry after the top gear is the top speed.
void BikeController::BuildGearTable() {
  // Two entries more than gears, so speedAtGears[currentGear + 1] exists in top gear too. With 5
  // gears and a top speed of 180 the marks are 30 apart: gear 1 has 30, gear 5 has 150 and the
  // last entry is 180.
  int gears = std::max(1, controllerData.maxEngineGear);
  float top = controllerData.maxSpeed;
  speedAtGears.assign(static_cast<size_t>(gears) + 2, 0.0f);
  if (gears >= 2) {
    for (int i = 0; i < gears + 2; ++i) speedAtGears[i] = static_cast<float>(i) * top / static_cast<float>(gears + 1);
  } else {
    speedAtGears[1] = 20;
    speedAtGears[2] = top;
  }
}

// Reading, moving, clamping and reviving go through this one transform, so they agree whether or
// not a separate bikeTransform is set.
engine::Transform& BikeController::Moving() const {
  return bikeTransform ? bikeTransform->transform() : transform();
}

Vec3 BikeController::GetPosition() const { return Moving().position(); }

int BikeController::LaneIndex() const { return laneDetection ? laneDetection->laneIndex : 0; }

void BikeController::Update() {
  if (isPlay) UpdatePlayer();
}

void BikeController::UpdatePlayer() {
  float dt = engine::Time::deltaTime();
  if (carStatus == CarStatus::CRASHED) {
    UpdateCrashed(dt);
    return;
  }
  float startSpeed = currentSpeed;
  steeringAngle = InputController::steeringAngle;
  UpdateSpeed(dt, startSpeed);
  currentRPM = RpmForSpeed();
  UpdateGears();
  // The speed change per second over 100, held to -1..1 and smoothed. Going from 50 to 51 in 0.02
  // s gives 0.5, and the value moves a tenth of the way there.
  acceleration = Lerp(acceleration, Clamp((currentSpeed - startSpeed) / (dt * 100), -1.0f, 1.0f), dt * 5);
  if (pivotOrbit) {
    auto& pivot = pivotOrbit->transform();
    pivot.localPosition = pivot.localPosition + (pivotPos - pivot.localPosition) * Clamp01(dt * 4);
  }
  UpdateWheelie(dt);
  UpdateWheelieHud();
  CameraController* camera = CameraController::Instance();
  if (camera && frontLiftDuration < 0.2f) camera->FrontDownChangeCam();
  if (pivotOrbit) {
    auto& pivot = pivotOrbit->transform();
    pivot.localRotation = Quat::Slerp(pivot.localRotation, Quat::Euler(frontLiftAngle * 25, 0, 0), Clamp01(dt * 30));
  }
  UpdateLean(dt);
  Move(dt);
  UpdateBlink(dt);
  UpdateRoadEdges();
  // Comes last so that the fixed x wins over this frame's steering and the road edges.
  if (isHitBot) {
    Vec3 p = Moving().position();
    Moving().SetPosition({tempX, p.y, p.z});
  }
}

// The brake wins over the throttle, and isNitroDown counts as throttle here although UpdateGears
// looks at the gas button alone. Thrust and drag both rest while a gear change is running.
void BikeController::UpdateSpeed(float dt, float startSpeed) {
  const BikeControllerData& data = controllerData;
  if (InputController::isBrakePressed) {
    totalGasDuration = 0;
    currentSpeed -= data.braking * dt;
    if (carStatus != CarStatus::SMALL_HIT) currentSpeed = std::max(currentSpeed, baseSpeed);
  } else if (InputController::isGasPressed || StateBike::isNitroDown) {
    totalGasDuration += dt;
    maxGasDuration = std::max(maxGasDuration, totalGasDuration);
    if (!isChangingGear) {
      float k = StateBike::isNitroActive ? 4.0f : 1.0f;
      if (data.maxEngineGear <= 1) {
        currentSpeed += k * dt * data.acceleration * acceleration1GearCurve.Evaluate(currentSpeed / data.maxSpeed);
      } else if (currentGear == 1) {
        currentSpeed += k * dt * data.acceleration;
      } else {
        float gain = k * dt * data.acceleration / static_cast<float>(currentGear);
        if (currentGear >= 3 && std::fabs(steeringAngle) > 0.3f) gain *= 0.5f;
        currentSpeed += gain;
      }
    }
    if (StateBike::isNitroActive) {
      currentSpeed = std::min(currentSpeed, data.maxSpeed + 50);
    } else if (startSpeed <= data.maxSpeed) {
      currentSpeed = std::min(currentSpeed, data.maxSpeed);
    } else {
      // Speed left over from nitro is not cut off at once. With a top speed of 180 and a current
      // speed of 220, throttle adds nothing and the drag below takes 5 per second, so it is back
      // at 180 after about 8 s.
      currentSpeed = startSpeed;
    }
  } else {
    totalGasDuration = 0;
  }
  if (currentSpeed > baseSpeed && !isChangingGear) currentSpeed -= 5 * dt;
}

// With marks 30 apart, gear 2 runs from 60 to 90: above 90 on gas it shifts up, below 60 on gas or
// below 40 off it shifts down. After a shift up the speed is above the new gear's mark, so the
// second test does not undo it.
void BikeController::UpdateGears() {
  bool gas = InputController::isGasPressed;
  // The clutch shows whenever the speed passes a gear's mark, also when there is no gear to go to.
  if (gas && currentSpeed > speedAtGears[currentGear + 1]) {
    if (currentGear < controllerData.maxEngineGear) currentGear += 1;
    // Stops the routine still running so that two do not change the revs at once; the new one sets
    // and clears isChangingGear itself.
    StopRoutine(gearUpDownEnumarator_);
    gearUpDownEnumarator_ = StartRoutine(GearUp(currentRPM));
  }
  // Off the throttle the gear drops 20 below its range (the routine restarts even in first gear); on
  // it, a bike slowed below its gear's range (a revive, a touch) drops too, or it would crawl in a
  // high gear.
  const bool slowedOffThrottle = !gas && currentSpeed < speedAtGears[currentGear] - 20;
  const bool slowedOnThrottle = gas && currentGear > 1 && currentSpeed < speedAtGears[currentGear];
  if (slowedOffThrottle || slowedOnThrottle) {
    if (currentGear > 1) currentGear -= 1;
    StopRoutine(gearUpDownEnumarator_);
    gearUpDownEnumarator_ = StartRoutine(GearDown(currentRPM));
  }
}

float BikeController::RpmForSpeed() const {
  const std::vector<float>& g = speedAtGears;
  if (controllerData.maxSpeed <= 1) return (currentSpeed - g[1] + 1) / g[2] * 2500 + 500;
  if (currentGear < 1) return 0;
  if (currentGear == 1) return (currentSpeed + 1) / (g[2] - g[1]) * 2500 + 500;
  size_t n = static_cast<size_t>(currentGear);
  // Gears above the first begin near 2000 and gain 1000 over their range: in gear 2 from 60 to 90,
  // a speed of 74 gives 15 / 30 * 1000 + 2000 = 2500.
  return (currentSpeed - g[n] + 1) / (g[n + 1] - g[n]) * 1000 + 2000;
}

// Started with this frame's revs, so each ends at its first step: the clutch shows, the speed
// keeps growing.
engine::Routine BikeController::GearUp(float newRPM) {
  isChangingGear = true;
  if (HandAnimController* hands = HandAnimController::Instance()) hands->ChangeGear();
  while (true) {
    co_await engine::EndOfFrame{};
    if (currentRPM <= newRPM) break;
    currentRPM -= acceleration * engine::Time::deltaTime() * 50;
  }
  isChangingGear = false;
}

engine::Routine BikeController::GearDown(float newRPM) {
  isChangingGear = true;
  if (HandAnimController* hands = HandAnimController::Instance()) hands->ChangeGear();
  while (true) {
    co_await engine::EndOfFrame{};
    if (currentRPM >= newRPM) break;
    currentRPM += acceleration * engine::Time::deltaTime() * 100;
  }
  isChangingGear = false;
}

void BikeController::FrontLift() {
  if (LiftRefilling()) return;
  frontLifting = true;
  frontLiftDowning = false;
}

void BikeController::FrontLiftDown() {
  if (LiftRefilling()) return;
  frontLiftDowning = true;
  frontLifting = false;
}

// A lift held past 0.7 s counts as a wheelie; one released earlier drops slowly without counting.
void BikeController::UpdateWheelie(float dt) {
  // frontLiftDuration is the position on the curves, up to 1. At 1 both flags are off and the
  // wheelie holds until FrontLiftDown.
  if (frontLifting) {
    frontLiftDuration += dt;
    frontLiftAngle = frontLiftCurve.Evaluate(frontLiftDuration);
    if (frontLiftDuration > 0.7f) frontLifted = true;
    if (frontLiftDuration >= 1) {
      frontLifting = false;
      frontLiftDuration = 1;
    }
  } else if (frontLiftDowning && frontLifted) {
    frontLiftDuration -= 1.3f * dt;
    frontLiftAngle = frontLiftDownCurve.Evaluate(frontLiftDuration);
    if (frontLiftDuration <= 0) {
      frontLiftDowning = false;
      frontLiftDuration = 0;
      frontLifted = false;
    }
  } else if (frontLiftDowning) {
    if (frontLiftAngle > 0) {
      // frontLiftDuration is kept until the angle has sunk to 0, so a new lift in the meantime
      // goes on from there.
      frontLiftAngle -= 0.2f * dt;
    } else {
      frontLiftAngle = 0;
      frontLiftDowning = false;
      frontLiftDuration = 0;
      frontLifted = false;
    }
  } else if (frontLifted) {
    if (pivotOrbit) {
      auto& pivot = pivotOrbit->transform();
      // UpdatePlayer pulls the pivot back to pivotPos at twice this rate in the same frame, so it
      // settles about a third of the way to frontLift.
      pivot.localPosition = pivot.localPosition + (frontLift - pivot.localPosition) * Clamp01(dt * 2);
    }
    if (CameraController* camera = CameraController::Instance()) camera->FrontLiftChangeCam();
  }
}

// Acts only when frontLifted changes: the countdown starts once per wheelie, and the refill and
// sound come once at its end.
void BikeController::UpdateWheelieHud() {
  if (frontLifted == frontLiftCheck) return;
  frontLiftCheck = frontLifted;
  IRideHud* hud = RideServices::Current().hud;
  if (frontLifted) {
    hud->CountDownLift();
  } else {
    hud->RefillLift();
    RideServices::Current().sound->PlaySound(Sound::End_Wheelie);
  }
}

// Angles within 0.1 of zero keep the bike upright. While the matching button is held the lean is 2
// degrees; once it is released with the angle still dying out, the lean swings 1.5 degrees the
// other way.
void BikeController::UpdateLean(float dt) {
  float lean = 0;
  if (steeringAngle > 0.1f) {
    lean = InputController::isSteerRightPressed ? -2.0f : 1.5f;
  } else if (steeringAngle < -0.1f) {
    lean = InputController::isSteerLeftPressed ? 2.0f : -1.5f;
  }
  zRotationAngle = Lerp(zRotationAngle, lean, dt * 10);
  targetRotation = Quat::Euler(frontLiftAngle * -35, yRotationAngleBike, zRotationAngle);
  if (bodyTransform) {
    auto& body = bodyTransform->transform();
    body.localRotation = Quat::Slerp(body.localRotation, targetRotation, Clamp01(dt * 5));
    body.localPosition.x = Lerp(body.localPosition.x, zRotationAngle * 0.01f, dt * 15);
  }
  yRotationAngle = steeringAngle * 9;
  if (steeringTransform) {
    auto& bar = steeringTransform->transform();
    Vec3 euler = bar.localEulerAngles();
    bar.SetLocalEulerAngles({euler.x, yRotationAngle * 1.3f, euler.z});
  }
}

// Sideways speed depends on handling, not on forward speed. A strafe speed of 200 at a
// steeringAngle of 1 moves 16 units per second across; a currentSpeed of 100 moves 47.5 ahead.
void BikeController::Move(float dt) {
  Vec3 p = Moving().position();
  p.x += dt * steeringAngle * currentStrafeSpeed * 0.08f;
  p.y = 0;
  p.z += dt * currentSpeed * 0.95f * 0.5f;
  Moving().SetPosition(p);
}

// Flickers about every 0.12 s and ends after 1.5 s in all. The timers are zeroed at the end, not
// at the start, so setting BLINKING again midway does not lengthen it.
void BikeController::UpdateBlink(float dt) {
  if (carStatus != CarStatus::BLINKING) return;
  if (currentBlinkDuration > singleblinkDuration) {
    ShowMeshes(!meshesVisible);
    currentBlinkDuration = 0;
  }
  currentBlinkDuration += dt;
  totalBlinkDuration += dt;
  if (totalBlinkDuration >= invulnerableDuration) MakeVulnerable();
}

void BikeController::ShowMeshes(bool visible) {
  meshesVisible = visible;
  for (auto& mesh : meshes) {
    if (mesh) mesh->SetEnabled(visible);
  }
}

void BikeController::MakeVulnerable() {
  ShowMeshes(true);
  currentBlinkDuration = 0;
  totalBlinkDuration = 0;
  carStatus = CarStatus::NORMAL;
}

// canHitRoadSide makes one touch count once. With an edge at 6.6 the bike is held there every
// frame, but the next hit counts only after it has been back inside 6.4.
void BikeController::UpdateRoadEdges() {
  bool timeTrial = RideMode::IsTimeTrial();
  float left = timeTrial ? 0.3f : -availableRoadWidth;
  float right = timeTrial ? roadWidth : availableRoadWidth;
  Vec3 p = Moving().position();
  if (!canHitRoadSide && p.x > left + 0.2f && p.x < right - 0.2f) {
    canHitRoadSide = true;
    if (ParticleManager* particles = ParticleManager::Instance()) particles->StopParticle(ParticleType::BikeRub);
  }
  bool pastRight = p.x > right;
  if (!pastRight && p.x >= left) return;
  p.x = pastRight ? right : left;
  Moving().SetPosition(p);
  Moving().localRotation = Quat::Identity();
  if (!canHitRoadSide) return;
  // Cleared before the routine starts, because RubRoutine runs only while it is false.
  canHitRoadSide = false;
  HitRoadSide();
  StartRoutine(RubRoutine(pastRight ? rightRubPos : leftRubPos));
}

void BikeController::HitRoadSide() {
  if (currentSpeed >= SpeedCrash()) {
    OnCrash();
    return;
  }
  if (CameraController* camera = CameraController::Instance()) camera->ShakeCam(currentSpeed >= 30);
  totalGasDuration = 0;
  currentSpeed = std::max(baseSpeed, currentSpeed - 15);
}

// Sparks while the bike rubs along the edge; they stop with a crash or a pause too.
engine::Routine BikeController::RubRoutine(engine::Vec3 offset) {
  while (!canHitRoadSide && isPlay && carStatus != CarStatus::CRASHED) {
    if (ParticleManager* particles = ParticleManager::Instance()) {
      particles->PlayParticle(ParticleType::BikeRub, GetPosition() + offset);
    }
    co_await engine::WaitForSeconds{0.5f};
  }
  if (ParticleManager* particles = ParticleManager::Instance()) particles->StopParticle(ParticleType::BikeRub);
}

void BikeController::UpdateCrashed(float dt) {
  totalGasDuration = 0;
  if (bodyTransform) bodyTransform->transform().localRotation = Quat::Identity();
  Vec3 p = Moving().position();
  p.z += dt * 0.5f * currentSpeed;
  Moving().SetPosition(p);
  currentSpeed = std::max(0.0f, currentSpeed - 200 * dt);
}

void BikeController::LaneAsk() {
  if (bikeFrontSensor) bikeFrontSensor->LaneAsk();
}

void BikeController::SetVolume(float volume) {
  if (!bikeSound) return;
  bikeSound->SetVolume(volume);
  bikeSound->ActiveSound(volume != 0);
}

void BikeController::ActiveSound(bool on) {
  if (bikeSound) bikeSound->ActiveSound(on);
}

void BikeController::ActiveHeadLight(bool on) {
  if (lightController) lightController->ActiveHeadLight(on);
}

// A crash after the end of the ride is ignored. Releasing the buttons keeps a held throttle from
// carrying over into the revive.
void BikeController::OnCrash() {
  LevelController* level = LevelController::Instance();
  if (!level || level->IsRideEnded()) return;
  if (InputController* input = level->input.Get()) input->ReleaseAll();
  RideServices& services = RideServices::Current();
  services.sound->PlaySound(Sound::Crash);
  services.hud->OnBreak(true);
  carStatus = CarStatus::CRASHED;
  if (camCrash) camCrash->OnCrash();
  level->OnPause();
  switch (RideMode::RideModeOfCalculator()) {
    case MODE_TYPE::CAREER:
    case MODE_TYPE::TIME_TRIAL: StartRoutine(CareerFail()); break;
    case MODE_TYPE::ENDLESS:
      StartRoutine(RideExtras::Current().lives ? EndLessFail() : NonCareerFail());
      break;
    case MODE_TYPE::RELAX: StartRoutine(ReviveRelax()); break;
    default: break;
  }
}

// The rest waits for the interstitial, in followUp. The ride may end or the bike may go while the
// ad is up, so each version first tests what it needs: self is a Ref that can be checked, where a
// bare this could not.
engine::Routine BikeController::CareerFail() {
  co_await engine::WaitForSeconds{0.8f};
  if (RideEnded()) co_return;
  RideServices& services = RideServices::Current();
  engine::Ref<BikeController> self(this);
  std::function<void()> followUp;
  if (RideMode::FreeReviveOnCrash()) {
    followUp = [] {
      if (RideEnded()) return;
      if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->ReviveAddTime();
      LevelController::Instance()->OnRevive();
    };
  } else {
    followUp = [self] {
      if (self) self->StartRoutine(self->ShowReviveOfferLater());
    };
  }
  services.adGate->ShowInter("gameplay_crash", followUp, services.adGate->IsInterCrash());
}

engine::Routine BikeController::ShowReviveOfferLater() {
  co_await engine::WaitForSecondsRealtime{2.5f};
  if (!RideEnded()) RideServices::Current().screens->ShowCrashReviveOffer();
}

engine::Routine BikeController::NonCareerFail() {
  co_await engine::WaitForSeconds{3};
  if (LevelController* level = LevelController::Instance()) level->FailLevel();
}

engine::Routine BikeController::ReviveRelax() {
  co_await engine::WaitForSeconds{3};
  if (RideEnded()) co_return;
  IRideHud* hud = RideServices::Current().hud;
  hud->OnBreak(false);
  hud->ShowIngameAnim(true);
  SetBikeHitsBot();
  LevelController::Instance()->OnResume();
}

engine::Routine BikeController::EndLessFail() {
  IngameCalculator* calculator = IngameCalculator::Instance();
  // The life goes first, so CheckLife sees what this crash leaves; without a calculator the ride
  // fails.
  if (calculator) calculator->MinusLife();
  if (calculator && calculator->CheckLife()) {
    co_await DelayRevive();
    co_return;
  }
  co_await engine::WaitForSeconds{3};
  if (LevelController* level = LevelController::Instance()) level->FailLevel();
}

engine::Routine BikeController::DelayRevive() {
  if (IngameCalculator* calculator = IngameCalculator::Instance()) calculator->MinusTimeCrash(3);
  SetBikeHitsBot();
  co_await engine::WaitForSeconds{3};
  if (RideEnded()) co_return;
  RideServices::Current().hud->ShowIngameAnim(false);
  LevelController::Instance()->OnResume();
}

void BikeController::RealignCar() {
  carStatus = CarStatus::BLINKING;
  currentSpeed = baseSpeed;
  currentGear = 1;
  StopRoutine(gearUpDownEnumarator_);
  // The stopped routine can no longer clear the flag, and UpdateSpeed gives no thrust while it is
  // set.
  isChangingGear = false;
  currentStrafeSpeed = controllerData.handling;
}

// Height and distance stay, x alone changes. Cars near the spot are cleared before the bike is put
// there, so it does not land in one.
void BikeController::SetBikeHitsBot() {
  carStatus = CarStatus::BLINKING;
  Vec3 p = Moving().position();
  Vec3 spot{Const::xLane1, p.y, p.z};
  LevelController* level = LevelController::Instance();
  if (BotSpawnController* traffic = level ? level->botSpawn.Get() : nullptr) traffic->ClearCarsAround(spot);
  Moving().SetPosition(spot);
  currentSpeed = baseSpeed;
  if (camCrash) camCrash->OnRevive();
}

void BikeController::ActiveMagnet() {
  // Picking it up again starts the full time over. Without the stop, the first routine would end
  // the new one early: for a 10 s time, pickups at 0 and 6 would end at 10 instead of 16.
  StopRoutine(magnet_);
  magnet_ = StartRoutine(MagnetRoutine());
}

engine::Routine BikeController::MagnetRoutine() {
  isActiveMagnet = true;
  co_await engine::WaitForSeconds{Const::MagnetTime};
  isActiveMagnet = false;
}

void BikeController::ActiveShield() {
  // Restarts like the magnet, on a handle of its own, so both can run together.
  StopRoutine(shield_);
  shield_ = StartRoutine(ShieldRoutine());
}

engine::Routine BikeController::ShieldRoutine() {
  isActiveShield = true;
  co_await engine::WaitForSeconds{Const::ShieldTime};
  isActiveShield = false;
}
