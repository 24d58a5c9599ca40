/*
 * Shows the result of a mission ride, won or lost. SetStartUI fills the texts and decides which
 * buttons are visible, and the flags it sets then steer ActiveButtons, NextAfter and LogSuffix.
 * After a win, Next is enabled through ActiveButtons, or half a second after OnLevelUpPLayer when
 * the ride raised no player level. OnNext leaves the screen and moves on to the next career level.
 */
#include "screens/WinMissionUI.h"

#include "core/data/DataManager.h"
#include "core/ui/NumberText.h"
#include "core/ui/ScreenParts.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/EffectButtonClick.h"
#include "screens/IngameAnim.h"

namespace Orvane {

namespace {

void SetShown(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

void WinMissionUI::SetStartUI(bool win) {
  isWin = win;
  doubled_ = false;
  // Taken before the distance and mission name are written, since both read it; with no calculator
  // the distance shows as 0 and the mission name is left alone.
  IngameCal = engine::Ref<IngameCalculator>(IngameCalculator::Instance());
  LevelRewardCalculator* rewards = LevelRewardCalculator::Instance();
  DataManager* manager = data();
  if (TxtMissionName) TxtMissionName->color = win ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1};
  if (TxtLevel && manager) TxtLevel->text = std::to_string(manager->playerModel().playerExpLv);
  if (TxtExp) TxtExp->text = std::to_string(rewards ? rewards->expReward : 0);
  if (TxtWinLose) TxtWinLose->text = win ? strWin : strLose;
  if (particleWin) {
    SetShown(particleWin->gameObject(), win);
    if (win) particleWin->Play();
  }
  if (TxtDistance) TxtDistance->text = NumberText::Fixed(IngameCal ? IngameCal->distanceCur : 0, 2) + " km";
  if (TxtReward) TxtReward->text = NumberText::Grouped(CashTotal());
  // x2 is offered after a win and replay after a loss; ShowDoubled brings replay back once the
  // reward has been doubled.
  if (BtnX2) {
    SetShown(BtnX2->gameObject(), win);
    BtnX2->interactable = win;
  }
  if (BtnReplay) SetShown(BtnReplay->gameObject(), !win);
  SetMissionName();
}

// The mode is tested before the level type, so a time trial gets its own text whatever its
// LevelType. Types not listed give an empty string, which SetMissionName takes as a sign to leave
// the label unchanged.
std::string WinMissionUI::MissionText(const LevelModel& level) {
  if (level.Mode == MODE_TYPE::TIME_TRIAL) {
    return "Congratulations on covering this distance in " + std::to_string(level.BaseTime) + "s";
  }
  switch (level.LevelType) {
    case LEVEL_TYPE::REACH_FINISH:
      return "FINISH LEVEL IN " + std::to_string(level.TargetFinishTime) + " S";
    case LEVEL_TYPE::REACH_NEARMISS:
      return "NEAR MISS " + std::to_string(level.TargetNearMiss) + " VEHICLES";
    case LEVEL_TYPE::REACH_SPEED:
      return "REACH A TOP OF SPEED" + std::to_string(level.TargetSpeed) + " KM/H";
    case LEVEL_TYPE::RIDE_IN_TIME:
      return "FINISH LEVEL IN " + std::to_string(level.TargetRideTime) + " S";
    default:
      return "";
  }
}

void WinMissionUI::SetMissionName() {
  const LevelModel* level = IngameCal ? IngameCal->LevelCal : nullptr;
  if (!level || !TxtMissionName) return;
  std::string mission = MissionText(*level);
  if (!mission.empty()) TxtMissionName->text = mission;
}

// Next leads on only from a won ride; x2 stays off once taken.
void WinMissionUI::ActiveButtons(bool active) {
  if (BtnHome) BtnHome->interactable = active;
  if (BtnReplay) BtnReplay->interactable = active;
  if (BtnX2) BtnX2->interactable = active && isWin && !doubled_;
  SetInteractBtnNext(active && isWin);
}

void WinMissionUI::SetInteractBtnNext(bool interactable) {
  if (BtnNext) BtnNext->interactable = interactable;
}

void WinMissionUI::OnLevelUpPLayer() {
  RideResultScreen::OnLevelUpPLayer();
  // Next is turned on from here only if the ride raised no player level; otherwise this method
  // leaves the button as it is.
  if (!RideRaisedPlayerLevel()) StartRoutine(NextAfter(0.5f));
}

engine::Routine WinMissionUI::NextAfter(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  // isWin is read after the wait, and a loss keeps Next off even though the routine ran.
  SetInteractBtnNext(isWin);
}

void WinMissionUI::checkIconRank() { SetShown(iconPoint.Get(), isWin); }

void WinMissionUI::OnNext() {
  if (LevelController* level = LevelController::Instance()) level->LogLevelNext();
  // If the screen is gone when the callback runs, the Ref skips the flag, while the move to the
  // next level still goes ahead.
  engine::Ref<WinMissionUI> self(this);
  Leave("gameplay_nextLevel", [self] {
    if (self) self->isBackToSellect = true;
    if (LevelController* level = LevelController::Instance()) level->NextLevelCareer();
  });
}

void WinMissionUI::ShowDoubled() {
  // Remembered so that a later ActiveButtons(true) does not make x2 pressable again.
  doubled_ = true;
  if (BtnX2) SetShown(BtnX2->gameObject(), false);
  if (BtnReplay) SetShown(BtnReplay->gameObject(), true);
}

std::string WinMissionUI::LogSuffix(MODE_TYPE mode) const {
  // Only career rides tell a win from a loss: a won one gives "_win", while a ride in another mode
  // gets an empty suffix.
  if (mode != MODE_TYPE::CAREER) return "";
  return isWin ? "_win" : "_lose";
}

void WinMissionUI::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::FadeIn;
  animationOut = PopupAnim::FadeOut;
  positionStart = MoveDirection::ParentPosition;
  AniWin = parts.Get<engine::Animator>("Panel");
  if (AniWin) AniWin->gameObject()->AddComponent<IngameAnim>();
  TxtWinLose = parts.Get<engine::Text>("Panel/TxtWinLose");
  TxtMissionName = parts.Get<engine::Text>("Panel/TxtMissionName");
  TxtLevel = parts.Get<engine::Text>("Panel/Level/TxtLevel");
  TxtExp = parts.Get<engine::Text>("Panel/Exp/TxtExp");
  TxtDistance = parts.Get<engine::Text>("Panel/Distance/TxtDistance");
  TxtReward = parts.Get<engine::Text>("Panel/Reward/TxtReward");
  iconPoint = parts.Object("Panel/IconPoint");
  particleWin = parts.Get<engine::UiParticleSystem>("Panel/ParticleWin");
  // The buttons and MrecPos sit beside Panel in the layout, not under it, so their paths have no
  // Panel prefix.
  BtnHome = parts.Get<engine::Button>("BtnHome");
  BtnReplay = parts.Get<engine::Button>("BtnReplay");
  BtnX2 = parts.Get<engine::Button>("BtnX2");
  BtnNext = parts.Get<engine::Button>("BtnNext");
  mrecPos = parts.Object("MrecPos");
  EffectButtonClick::AddToButtons(parts.screen());
}

}  // namespace Orvane
