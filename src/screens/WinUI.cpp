/*
 * Shows the figures of a finished ride and offers replay, doubling and moving on. BindParts finds
 * the widgets first, since every other method works through the references it fills. SetStartUI
 * then copies distance, score and times from the ride calculator and the cash amounts from the
 * reward calculator. The doubling and replay buttons trade places: OnEnable shows the first, and
 * ShowDoubled swaps in the second.
 */
#include "screens/WinUI.h"

#include "core/data/DataManager.h"
#include "core/ui/Helpers.h"
#include "core/ui/NumberText.h"
#include "core/ui/ScreenParts.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/EffectButtonClick.h"
#include "screens/IngameAnim.h"

namespace Orvane {

// Undoes the swap made by ShowDoubled, so a screen that is enabled again offers the doubling once
// more instead of opening with the replay button.
void WinUI::OnEnable() {
  RideResultScreen::OnEnable();
  if (BtnReplay) BtnReplay->SetActive(false);
  if (ObjectBtnX2) ObjectBtnX2->SetActive(true);
}

// Takes a snapshot: the texts don't follow the calculators afterwards, so both must hold their
// final values by this call. Each source is tested by itself, and when one is absent its texts
// keep what they showed before.
void WinUI::SetStartUI() {
  IngameCal = engine::Ref<IngameCalculator>(IngameCalculator::Instance());
  const IngameCalculator* calculator = IngameCal.Get();
  LevelRewardCalculator* rewards = LevelRewardCalculator::Instance();
  if (DataManager* manager = data()) Helpers::SetText(TxtLevel, std::to_string(manager->playerModel().playerExpLv));
  if (calculator) {
    Helpers::SetText(TxtScore, NumberText::Fixed(calculator->score, 0));
    Helpers::SetText(TxtDistance, NumberText::Fixed(calculator->distanceCur, 2) + " km");
    Helpers::SetText(TxtOvertake, std::to_string(calculator->totalNearMissCount));
    Helpers::SetText(TxtHighSpeed, NumberText::Fixed(calculator->totalTimeHighSpeed, 0) + " s");
    Helpers::SetText(TxtOppoDir, NumberText::Fixed(calculator->totalTimeOppoLane, 0) + " s");
  }
  if (rewards) {
    Helpers::SetText(TxtDistanceCash, NumberText::Grouped(rewards->cashDistance));
    Helpers::SetText(TxtOvertakeCash, NumberText::Grouped(rewards->cashNearMiss));
    Helpers::SetText(TxtHighSpeedCash, NumberText::Grouped(rewards->cashHighSpeed));
    Helpers::SetText(TxtOppoDirCash, NumberText::Grouped(rewards->cashOppoLane));
    Helpers::SetText(TxtTotal, NumberText::Grouped(rewards->cashTotal));
  }
}

void WinUI::ActiveButtons(bool active) {
  if (BtnHome) BtnHome->interactable = active;
  if (BtnX2) BtnX2->interactable = active;
  if (BtnNext) BtnNext->interactable = active;
}

void WinUI::OnNext() {
  // Logged before Leave is called, while the finished level is still the current one.
  if (LevelController* level = LevelController::Instance()) level->LogLevelNext();
  Leave("gameplay_nextLevel", [] {
    // The controller is looked up again when the callback runs, so no pointer from before the
    // screen left is kept.
    if (LevelController* level = LevelController::Instance()) level->OnReplay();
  });
}

void WinUI::ShowDoubled() {
  if (ObjectBtnX2) ObjectBtnX2->SetActive(false);
  if (BtnReplay) BtnReplay->SetActive(true);
}

// BtnReplay is held as an object because it is shown and hidden as a whole, so the button
// component is fetched on demand.
engine::Button* WinUI::ReplayButton() const { return BtnReplay ? BtnReplay->GetComponent<engine::Button>() : nullptr; }

void WinUI::BindParts(const ScreenParts& parts) {
  animationIn = PopupAnim::FadeIn;
  animationOut = PopupAnim::FadeOut;
  positionStart = MoveDirection::ParentPosition;
  AniWin = parts.Get<engine::Animator>("Panel");
  if (AniWin) AniWin->gameObject()->AddComponent<IngameAnim>();
  TxtLevel = parts.Get<engine::Text>("Panel/Level/TxtLevel");
  TxtScore = parts.Get<engine::Text>("Panel/Score/TxtScore");
  TxtDistance = parts.Get<engine::Text>("Panel/Distance/TxtValue");
  TxtDistanceCash = parts.Get<engine::Text>("Panel/Distance/TxtCash");
  TxtOvertake = parts.Get<engine::Text>("Panel/Overtake/TxtValue");
  TxtOvertakeCash = parts.Get<engine::Text>("Panel/Overtake/TxtCash");
  TxtHighSpeed = parts.Get<engine::Text>("Panel/HighSpeed/TxtValue");
  TxtHighSpeedCash = parts.Get<engine::Text>("Panel/HighSpeed/TxtCash");
  TxtOppoDir = parts.Get<engine::Text>("Panel/OppoDir/TxtValue");
  TxtOppoDirCash = parts.Get<engine::Text>("Panel/OppoDir/TxtCash");
  TxtTotal = parts.Get<engine::Text>("Panel/Total/TxtTotal");
  BtnHome = parts.Get<engine::Button>("BtnHome");
  BtnReplay = engine::Ref<engine::GameObject>(parts.Object("BtnReplay"));
  // The BtnX2 object is referenced twice: here to show or hide it, and below as a button to switch
  // its interactable flag.
  ObjectBtnX2 = engine::Ref<engine::GameObject>(parts.Object("BtnX2"));
  BtnX2 = parts.Get<engine::Button>("BtnX2");
  BtnNext = parts.Get<engine::Button>("BtnNext");
  mrecPos = parts.Object("MrecPos");
  EffectButtonClick::AddToButtons(parts.screen());
}

}  // namespace Orvane
