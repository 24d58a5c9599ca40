/*
 * Runs the in-ride screen from the count-down to the win or lose banner. BindParts fills the
 * references from the layout, ShowStart resets the screen and registers it with IngameCalculator,
 * and StartIngameAnim plays the count-down. CountDownDoneAnim then starts the ride or, after a
 * pause, resumes it; isOutChallenge tells the two apart. From there FixedUpdate copies the
 * calculator's figures into the texts, while the calculator calls back for panels, needle and
 * labels. Delayed steps run as routines or tween callbacks, so they test their references when
 * they fire.
 */
#include "screens/GameplayUI.h"

#include <cmath>

#include "core/audio/MusicManager.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/FillTween.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/Helpers.h"
#include "core/ui/NumberText.h"
#include "core/ui/ScoreAddUISpawner.h"
#include "core/ui/ScoreNearMiss.h"
#include "core/ui/ScorePopUps.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens/ChanllengeUIAnim.h"
#include "screens/EffectButtonClick.h"
#include "screens/IngameAnim.h"
#include "screens/PausedUI.h"
#include "screens/SecondChangeUI.h"
#include "services/ads/LoadingInter.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

void PlaySound(Sound sound) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

bool IsMissionMode(MODE_TYPE mode) { return mode == MODE_TYPE::CAREER || mode == MODE_TYPE::TIME_TRIAL; }

std::string Whole(float value) { return NumberText::Fixed(value, 0); }

}  // namespace

void GameplayUI::OnDestroy() {
  // The engine may already be gone at shutdown, hence TryCurrent. Killing by target also reaches
  // tweens whose handle is not kept, such as the drain in CountDownLift.
  if (engine::Engine::TryCurrent()) engine::TweenManager::Current().KillTarget(this);
  PopupBase::OnDestroy();
}

void GameplayUI::SetupButtons() {
  PopupBase::SetupButtons();
  if (!BtnPause) return;
  // The button's handler holds a Ref and tests it, so a click after this screen is destroyed does
  // nothing.
  engine::Ref<GameplayUI> self(this);
  BtnPause->onClick.Subscribe([self] {
    if (self) self->OnPause();
  });
}

void GameplayUI::ShowStart() {
  PopupBase::ShowStart();
  SetUIStart();
  // Has to follow SetUIStart, which sets ingameCal and writes the level's name; the mission text
  // then replaces that name if there is one.
  SetMissionName();
  HideAllTut();
  SetMusicIngame();
}

bool GameplayUI::MissionMode() const {
  return ingameCal && ingameCal->LevelCal && IsMissionMode(ingameCal->LevelCal->Mode);
}

void GameplayUI::SetUIStart() {
  ingameCal = engine::Ref<IngameCalculator>(IngameCalculator::Instance());
  // From here on the calculator can call this screen through ICalculatorHud.
  if (ingameCal) ingameCal->SetHud(this);
  bikeInput = engine::Ref<InputController>(InputController::Instance());
  // Cleared so that the next count-down to end counts as the start of a ride, not as a resume.
  isOutChallenge = false;
  Helpers::SetActive(TransWin, false);
  Helpers::SetActive(TransLose, false);
  Helpers::SetActive(TransBreak, false);
  ShowOppoLane(false);
  ShowHighSpeed(false);
  ShowCombo(false);
  SetBoostScore(0);
  // Nothing to pause until the count-down has ended.
  ShowPauseButton(false);
  if (engine::Image* fill = liftFillImg.Get()) fill->SetFillAmount(kLiftEmpty);
  if (engine::Slider* progress = misFill.Get()) progress->SetValueWithoutNotify(0);
  const LevelModel* level = ingameCal ? ingameCal->LevelCal : nullptr;
  if (level) {
    Helpers::SetText(txtMissionName, level->Name);
    Helpers::SetText(txtMissionNameChallenge, level->Name);
    MODE_TYPE mode = level->Mode;
    // CAREER and TIME_TRIAL show progress and remaining but no score, RELAX shows none of the
    // three, and the other modes show the score alone. Without a level the three stay as they
    // were.
    Helpers::SetActive(TransProgress, IsMissionMode(mode));
    Helpers::SetActive(TransRemain, IsMissionMode(mode));
    Helpers::SetActive(TransScore, !IsMissionMode(mode) && mode != MODE_TYPE::RELAX);
  }
  Helpers::SetActive(TransTimeLeft, false);
  if (GameStateManager* states = GameStateManager::Instance()) states->ChangeGameState(GAME_STATE::Ingame);
}

// A REACH_FINISH level with a TargetFinishTime of 60 gives "Finish level in 60 s". Types without a
// case give "", which SetMissionName takes as a sign to keep the level's name.
std::string GameplayUI::MissionText(const LevelModel& level) {
  switch (level.LevelType) {
    case LEVEL_TYPE::REACH_FINISH:
      return "Finish level in " + std::to_string(level.TargetFinishTime) + " s";
    case LEVEL_TYPE::REACH_NEARMISS:
      return "Near miss " + std::to_string(level.TargetNearMiss) + " vehicles";
    case LEVEL_TYPE::REACH_SPEED:
      return "Reach a top speed of " + std::to_string(level.TargetSpeed) + " km/h";
    case LEVEL_TYPE::RIDE_IN_TIME:
      return "Ride " + std::to_string(level.TargetRideDis) + " km in " + std::to_string(level.TargetRideTime) + " s";
    default:
      return "";
  }
}

void GameplayUI::SetMissionName() {
  const LevelModel* level = ingameCal ? ingameCal->LevelCal : nullptr;
  if (!level) return;
  std::string mission = MissionText(*level);
  if (mission.empty()) return;
  Helpers::SetText(txtMissionName, mission);
  Helpers::SetText(txtMissionNameChallenge, mission);
}

void GameplayUI::SetMusicIngame() {
  MusicManager* music = MusicManager::Instance();
  if (!music) return;
  music->SetMusic(BG_MUSIC::INGAME);
  // Without player data the volume falls back to 1.
  music->SetVolume(_player ? _player->music : 1, 0);
  music->PlayMusic(false);
  music->PlayMusic(true);
}

void GameplayUI::HideAllTut() {
  Helpers::SetActive(TransTutGas, false);
  Helpers::SetActive(TransTutHighSpeed, false);
}

void GameplayUI::ShowPauseButton(bool show) {
  if (BtnPause) BtnPause->gameObject()->SetActive(show);
}

void GameplayUI::StartIngameAnim() {
  // Rewinds the ride controls and holds them there until ShowIngameAfter lets them play.
  ShowIngameAnim(false);
  ShowPauseButton(false);
  if (MissionMode() && AniChallengeUI) AniChallengeUI->Play(challengeIn, -1, 1);
  if (AniCountDown) AniCountDown->Play(countdown);
}

void GameplayUI::CountDownDoneAnim() {
  // Under the pause menu the count-down's end starts nothing: the menu's continue plays it again.
  UIManager* ui = UIManager::Instance();
  PausedUI* pause = ui ? ui->GetUI<PausedUI>() : nullptr;
  // Returning here leaves isOutChallenge as it is, so the replayed count-down takes the same
  // branch this one would have taken.
  if (pause && pause->isShow) return;
  LevelController* level = LevelController::Instance();
  // True once a count-down has ended in this ride, so this one followed a pause or a revive-like
  // stop: the level resumes and calculation is not started again.
  if (isOutChallenge) {
    showIngame_ = StartRoutine(ShowIngameAfter(0.2f));
    if (level) level->OnResume();
  } else {
    // First count-down of the ride: the player gets the controls, the calculator starts and the
    // wheelie gauge begins to fill from empty.
    isOutChallenge = true;
    if (bikeInput) bikeInput->SetControllActive(true);
    if (ingameCal) ingameCal->StartCalculate();
    RefillLift();
    if (MissionMode() && AniChallengeUI) AniChallengeUI->Play(challengeOut);
    // The handle is kept so that AnimResume can cancel the wait if a new count-down starts within
    // it.
    showIngame_ = StartRoutine(ShowIngameAfter(0.5f));
    if (_player && !_player->isShowTutGas) {
      _player->isShowTutGas = true;
      if (DataManager* manager = data()) manager->Save();
    }
  }
  // In the very first race the pause button stays hidden when the count-down ends. The flag is
  // cleared and saved at once, so the end of the next count-down shows the button.
  if (_player && _player->isFirstRace) {
    ShowPauseButton(false);
    _player->isFirstRace = false;
    if (DataManager* manager = data()) manager->Save();
  } else {
    ShowPauseButton(true);
  }
}

engine::Routine GameplayUI::ShowIngameAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  ShowIngameAnim(true);
}

void GameplayUI::ShowIngameAnim(bool play) {
  if (!AniIngame) return;
  // Both cases restart the clip from time 0. False is therefore a rewind and hold, not a pause at
  // the current frame.
  AniIngame->Play(ingame, -1, 0);
  AniIngame->speed = play ? 1.0f : 0.0f;
}

void GameplayUI::OnBreak(bool isBrake) {
  Helpers::SetActive(TransBreak, isBrake);
  // A false call shows the pause button whatever had hidden it, so HideBtnPause has to come after
  // this call to keep it away.
  ShowPauseButton(!isBrake);
}

// A show of the controls still waiting from the last count-down does not cut into this one.
void GameplayUI::AnimResume() {
  StopRoutine(showIngame_);
  ShowPauseButton(false);
  ShowIngameAnim(false);
  // isOutChallenge is already true once the ride has started, so CountDownDoneAnim takes its
  // resume branch for this count-down.
  if (AniCountDown) AniCountDown->Play(countdown);
}

void GameplayUI::ShowWin() {
  Helpers::SetActive(TransWin, true);
  if (AniMissionWin) AniMissionWin->Play(result);
}

void GameplayUI::ShowLose() {
  Helpers::SetActive(TransLose, true);
  if (AniMissionLose) AniMissionLose->Play(result);
}

void GameplayUI::SetTxtComplete(bool passed) {
  // The text is bound under TransWin, so the red "MISSION FAILED!" also appears on that banner,
  // not on TransLose.
  if (engine::Text* text = txtComplete.Get()) {
    text->text = passed ? "MISSION PASSED!" : "MISSION FAILED!";
    text->color = passed ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
  }
}

void GameplayUI::HideBtnPause() { ShowPauseButton(false); }

void GameplayUI::OnPause() {
  // Captures nothing and looks up the manager and the level when it runs, because LoadingInter may
  // call it later, when this screen could be gone.
  auto pause = [] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<PausedUI>(false);
    if (LevelController* level = LevelController::Instance()) level->OnPause();
  };
  if (LoadingInter* gate = LoadingInter::Instance()) {
    gate->ShowInter("Gameplay_Pause", pause, true);
  } else {
    pause();
  }
}

// Pauses at once, without passing through LoadingInter as OnPause does.
void GameplayUI::OnPauseOpenApp() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<PausedUI>(false);
  if (LevelController* level = LevelController::Instance()) level->OnPause();
}

void GameplayUI::ChangeColorScore(int index) {
  // The index counts from 1: with the two default colours, 1 picks ScoreColor[0] and 2 picks
  // ScoreColor[1], while 0 and 3 leave the text's colour alone.
  if (txtScore && index >= 1 && index <= static_cast<int>(ScoreColor.size())) {
    txtScore->color = ScoreColor[static_cast<size_t>(index - 1)];
  }
}

// The phone's back button presses the pause button while it shows.
void GameplayUI::Update() {
  if (!engine::Engine::Current().input().GetKeyDown("Escape")) return;
  engine::Button* pause = BtnPause.Get();
  // The click event is raised directly below, so the conditions for a real press are tested here:
  // the button is visible and interactable and the popup is not animating.
  if (!pause || !pause->gameObject()->activeInHierarchy() || !pause->interactable || animating) return;
  UIManager* ui = UIManager::Instance();
  PausedUI* menu = ui ? ui->GetUI<PausedUI>() : nullptr;
  // With the pause menu already up, the key must not pause a second time.
  if (menu && menu->isShow) return;
  pause->onClick.Raise();
}

void GameplayUI::FixedUpdate() {
  const IngameCalculator* calculator = ingameCal.Get();
  if (!calculator) return;
  // The texts follow the calculator even while it is not calculating; the progress bar and the
  // remaining text below move only while it is.
  UpdateTexts(*calculator);
  const LevelModel* level = calculator->LevelCal;
  if (!calculator->isCaluculate || !level) return;
  if (IsMissionMode(level->Mode) && misFill && level->LevelDistance > 0) {
    // The share of the level ridden: 1.5 of a LevelDistance of 3 sets the slider to 0.5. The test
    // above keeps a zero distance out of the division.
    misFill->SetValueWithoutNotify(calculator->distanceCur / level->LevelDistance);
  }
  std::string remaining = RemainingText(*level, *calculator);
  if (!remaining.empty()) Helpers::SetText(txtRemaining, remaining);
}

void GameplayUI::UpdateTexts(const IngameCalculator& calculator) {
  Helpers::SetText(txtDSpeed, std::to_string(calculator.SpeedShown()));
  Helpers::SetText(txtHighSpeed, NumberText::Fixed(calculator.timeHighSpeed, 1));
  Helpers::SetText(txtOppoLane, NumberText::Fixed(calculator.TimeOppoLane, 1));
  Helpers::SetText(txtCurDis, NumberText::Fixed(calculator.distanceCur, 2) + "km");
  Helpers::SetText(txtTimeLeft, NumberText::Fixed(calculator.timeLeft, 1));
  Helpers::SetText(txtCombo, std::to_string(calculator.comboCount));
  Helpers::SetText(txtScore, Whole(calculator.score));
}

std::string GameplayUI::RemainingText(const LevelModel& level, const IngameCalculator& calculator) {
  auto of = [](const std::string& done, int target) { return done + "/" + std::to_string(target); };
  // Once the task is complete the target itself is shown, so a count that runs on does not pass
  // it: 12 near misses for a target of 10 read "10/10". REACH_FINISH ignores the flag and keeps
  // showing the time played.
  bool complete = calculator.isCompleteTask;
  switch (level.LevelType) {
    case LEVEL_TYPE::REACH_FINISH:
      return of(Whole(calculator.timePlayed), level.TargetFinishTime);
    case LEVEL_TYPE::REACH_NEARMISS:
      return of(std::to_string(complete ? level.TargetNearMiss : calculator.totalNearMissCount), level.TargetNearMiss);
    case LEVEL_TYPE::REACH_SPEED:
      return of(complete ? std::to_string(level.TargetSpeed) : Whole(calculator.speedDisplay), level.TargetSpeed);
    case LEVEL_TYPE::RIDE_IN_TIME:
      return of(complete ? std::to_string(level.TargetRideTime) : Whole(calculator.timePlayed), level.TargetRideTime);
    default:
      return "";
  }
}

void GameplayUI::UpdateNeedle(float speed) {
  if (!ingameCal || !ingameCal->isCaluculate || !TransSpeedNeedle) return;
  DataManager* manager = data();
  BikeModel* current = manager ? manager->CurrentBike() : nullptr;
  // The dial's full scale is the current bike's MaxSpeed factor, so the same speed turns the
  // needle less after an upgrade that raises it.
  int top = current ? UpgradeBikeManager::CurBikeFactor(*current, UPGRADE_TYPE::MaxSpeed) : 0;
  // No bike gives 0, which would otherwise be the divisor below.
  if (top <= 0) return;
  // At 100 with a top of 200 the angle is 0.5 * -230 = -115 degrees. The ratio is not clamped, so
  // a speed above the top turns the needle past -230.
  TransSpeedNeedle->transform().SetLocalEulerAngles({0, 0, speed / static_cast<float>(top) * maxAng});
}

void GameplayUI::ShowHighSpeed(bool show) {
  Helpers::SetActive(TransHighSpeed, show);
  // The panel has already been switched; what follows is the one-time hint. Its flag is set and
  // saved as soon as the routine starts, so later calls stop here.
  if (!show || !_player || _player->isShowTutHighSpeed) return;
  StartRoutine(TutHighSpeed());
  _player->isShowTutHighSpeed = true;
  if (DataManager* manager = data()) manager->Save();
  FirebaseLogger::RegularEvent("ShowTutHighSpeed");
}

engine::Routine GameplayUI::TutHighSpeed() {
  FirebaseLogger::RegularEvent("Tutorial_HighSpeed");
  Helpers::SetActive(TransTutHighSpeed, true);
  if (TransTutHighSpeed) {
    if (auto* hint = TransTutHighSpeed->GetComponent<engine::TweenAnimation>()) hint->Restart();
  }
  co_await engine::WaitForSeconds{4};
  // Replays the controls' clip from its start once the hint's 4 s are over.
  ShowIngameAnim(true);
  HideAllTut();
  if (BtnPause) BtnPause->interactable = true;
  StartRoutine(LogAfterRealtime("HideTutHighSpeed", 4));
}

// The event is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time it is logged. The wait uses real time, so frozen game time does not
// hold it up.
engine::Routine GameplayUI::LogAfterRealtime(std::string event, float seconds) {
  co_await engine::WaitForSecondsRealtime{seconds};
  FirebaseLogger::RegularEvent(event);
}

// The hint appears 3 s after the start and goes 5 s later. HideAllTut takes down the high-speed
// hint too if it is showing then.
engine::Routine GameplayUI::OnTutGas() {
  co_await engine::WaitForSeconds{3};
  FirebaseLogger::RegularEvent("Tutorial_Gas");
  Helpers::SetActive(TransTutGas, true);
  if (TransTutGas) {
    if (auto* hint = TransTutGas->GetComponent<engine::TweenAnimation>()) hint->Restart();
  }
  co_await engine::WaitForSeconds{5};
  HideAllTut();
}

void GameplayUI::ShowOppoLane(bool show) { Helpers::SetActive(TransOppoLane, show); }

void GameplayUI::ShowCombo(bool show) { Helpers::SetActive(TransCombo, show); }

void GameplayUI::SetBoostScore(int lv) {
  // At most one marker is lit: all go off first, then level 2 lights TransBoost[1]. Level 0, or
  // one above the number of markers, leaves them all off.
  for (auto& marker : TransBoost) Helpers::SetActive(marker, false);
  if (lv >= 1 && lv <= static_cast<int>(TransBoost.size()))
    Helpers::SetActive(TransBoost[static_cast<size_t>(lv - 1)], true);
}

void GameplayUI::CountDownCombo() {
  engine::Image* fill = comboFillImg.Get();
  if (!fill) return;
  // A combo extended before its time is up restarts from full; with the old drain still alive, two
  // tweens would write the same fill.
  comboDrain_.Kill();
  fill->SetFillAmount(1);
  // The drain lasts as long as the calculator's combo limit, or 4 s without a calculator.
  comboDrain_ = FillTween::FromTo(fill, 1, 0, ingameCal ? ingameCal->timeLimitCombo : 4, this);
}

void GameplayUI::SpawnLabel(int dirIndex, const std::string& label, const engine::Color& color) {
  ScorePopUps::Spawn(*gameObject(), scoreSpawner.Get(), scoreNearMiss.Get(),
                     ScorePopUps::Anchor(dirIndex, leftPos, centerPos, rightPos), label, color);
}

void GameplayUI::SpawnScoreUI(int dirIndex, int score) {
  // The spawn methods index ScoreColor without a size test, so it must keep at least two entries:
  // the first for points, the second for time and near-miss labels.
  SpawnLabel(dirIndex, "+" + std::to_string(score), ScoreColor[0]);
}

void GameplayUI::SpawnTimeUI(int dirIndex, float time) {
  SpawnLabel(dirIndex, "+" + NumberText::General(time) + "s", ScoreColor[1]);
}

void GameplayUI::SpawnTextUI(int dirIndex) { SpawnLabel(dirIndex, "+Near Miss", ScoreColor[1]); }

void GameplayUI::ParticleCompleteMission() {
  if (ParComplete) ParComplete->Play();
  // Replaces only the line in the ride HUD; the challenge banner keeps the mission text.
  Helpers::SetText(txtMissionName, "Go to destination!");
  PlaySound(Sound::Finish_Task);
}

void GameplayUI::ShowTimeOutOffer() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The lose type is set through the callback, on the screen that ShowPopup passes to it.
  ui->ShowPopup<SecondChangeUI>([](SecondChangeUI* offer) { offer->SetLoseType(LoseType::Timeout); }, false);
}

// Starts the gauge's cycle: it fills, WheelieReadyPulse signals that it is ready, CountDownLift
// drains it, and the end of the drain calls this again. isLiftRefill is true for the length of the
// fill.
void GameplayUI::RefillLift() {
  // Stops an earlier refill, whose completion would otherwise clear isLiftRefill while this one is
  // still running.
  Lifting.Kill();
  engine::Image* fill = liftFillImg.Get();
  if (fill) fill->SetFillAmount(kLiftEmpty);
  if (ingameCal) ingameCal->isLiftRefill = true;
  engine::Ref<GameplayUI> self(this);
  Lifting =
      FillTween::FromTo(fill, kLiftEmpty, kLiftFull, ingameCal ? ingameCal->timeRefill : 10, this).OnComplete([self] {
        if (!self) return;
        // The pulse routine starts only on an active object, but isLiftRefill is cleared in either
        // case, or the gauge would count as refilling for good.
        if (self->gameObject()->activeInHierarchy()) {
          // Ends the loop left from the previous refill so that two pulses do not drive
          // AnimWheelie together.
          self->StopRoutine(self->pulse_);
          self->pulse_ = self->StartRoutine(self->WheelieReadyPulse());
        }
        if (self->ingameCal) self->ingameCal->isLiftRefill = false;
      });
}

// The drain is not kept in Lifting: a refill started meanwhile does not stop it.
void GameplayUI::CountDownLift() {
  engine::Ref<GameplayUI> self(this);
  FillTween::To(liftFillImg.Get(), kLiftEmpty, ingameCal ? ingameCal->maxTimeLift : 5, this).OnComplete([self] {
    if (!self) return;
    // The bike arrives through SetBike and may be unset or gone; the refill starts regardless.
    if (self->bike) self->bike->FrontLiftDown();
    self->RefillLift();
  });
}

engine::Routine GameplayUI::WheelieReadyPulse() {
  while (true) {
    if (AnimWheelie) AnimWheelie->Restart();
    // Runs beside this loop, so its 2 s lie within the 10 s wait: the animation goes forward at 0
    // s, back at 2 s and forward again at 10 s.
    StartRoutine(PlayWheelieBackwardsAfter(2));
    co_await engine::WaitForSeconds{10};
    // Read once per 10 s pass, so the loop can outlast the start of a refill, and a short refill
    // can slip between two reads. The StopRoutine in RefillLift covers that case.
    if (ingameCal && ingameCal->isLiftRefill) co_return;
  }
}

engine::Routine GameplayUI::PlayWheelieBackwardsAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  if (AnimWheelie) AnimWheelie->PlayBackwards();
}

void GameplayUI::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::None;
  animationOut = PopupAnim::None;
  AniChallengeUI = parts.Get<engine::Animator>("ChallengeUI");
  txtMissionNameChallenge = parts.Get<engine::Text>("ChallengeUI/TxtMission");
  AniCountDown = parts.Get<engine::Animator>("CountDown");
  AniIngame = parts.Get<engine::Animator>("Ingame");
  txtMissionName = parts.Get<engine::Text>("Ingame/Mission/TxtMission");
  TransProgress = parts.Object("Ingame/Mission/Progress");
  misFill = parts.Get<engine::Slider>("Ingame/Mission/Progress/Slider");
  TransRemain = parts.Object("Ingame/Mission/Remain");
  txtRemaining = parts.Get<engine::Text>("Ingame/Mission/Remain/TxtRemaining");
  TransTimeLeft = parts.Object("Ingame/TimeLeft");
  txtTimeLeft = parts.Get<engine::Text>("Ingame/TimeLeft/TxtTimeLeft");
  txtCurDis = parts.Get<engine::Text>("Ingame/Distance/TxtCurDis");
  TransScore = parts.Object("Ingame/Score");
  txtScore = parts.Get<engine::Text>("Ingame/Score/TxtScore");
  // The order matters: SetBoostScore lights entry lv - 1, so Boost1 has to come first.
  for (const char* marker : {"Ingame/Score/Boost1", "Ingame/Score/Boost2", "Ingame/Score/Boost3"}) {
    TransBoost.emplace_back(parts.Object(marker));
  }
  TransHighSpeed = parts.Object("Ingame/Panels/HighSpeed");
  txtHighSpeed = parts.Get<engine::Text>("Ingame/Panels/HighSpeed/TxtValue");
  TransOppoLane = parts.Object("Ingame/Panels/OppoLane");
  txtOppoLane = parts.Get<engine::Text>("Ingame/Panels/OppoLane/TxtValue");
  TransCombo = parts.Object("Ingame/Panels/Combo");
  txtCombo = parts.Get<engine::Text>("Ingame/Panels/Combo/TxtValue");
  comboFillImg = parts.Get<engine::Image>("Ingame/Panels/Combo/Fill");
  liftFillImg = parts.Get<engine::Image>("Ingame/Wheelie/Fill");
  AnimWheelie = parts.Get<engine::TweenAnimation>("Ingame/Wheelie");
  txtDSpeed = parts.Get<engine::Text>("Ingame/Speedometer/TxtSpeed");
  TransSpeedNeedle = parts.Object("Ingame/Speedometer/NeedleZero/Needle");
  ParComplete = parts.Get<engine::UiParticleSystem>("Ingame/Mission/ParComplete");
  BtnPause = parts.Get<engine::Button>("BtnPause");
  TransBreak = parts.Object("TransBreak");
  TransWin = parts.Object("TransWin");
  AniMissionWin = parts.Get<engine::Animator>("TransWin");
  txtComplete = parts.Get<engine::Text>("TransWin/TxtComplete");
  TransLose = parts.Object("TransLose");
  AniMissionLose = parts.Get<engine::Animator>("TransLose");
  TransTutGas = parts.Object("TutGas");
  TransTutHighSpeed = parts.Object("TutHighSpeed");
  leftPos = parts.Object("Anchors/Left");
  rightPos = parts.Object("Anchors/Right");
  centerPos = parts.Object("Anchors/Center");

  // scoreSpawner and scoreNearMiss are handed in to be set up here; SpawnLabel later passes both
  // on for each floating label.
  ScorePopUps::MakePool(parts.Object("ScorePool"), parts.Object("ScoreNearMiss"), scoreSpawner, scoreNearMiss);
  EffectButtonClick::AddToButtons(parts.screen());
  // The count-down and the win banner share one helper type, each on the object that carries its
  // animator; the challenge banner gets its own type.
  if (AniCountDown) AniCountDown->gameObject()->AddComponent<IngameAnim>();
  if (AniMissionWin) AniMissionWin->gameObject()->AddComponent<IngameAnim>();
  if (AniChallengeUI) AniChallengeUI->gameObject()->AddComponent<ChanllengeUIAnim>();
}

}  // namespace Orvane
