/*
 * Runs one mode card through its states: SetData puts it at rest, OnDeSelectMode settles it and
 * slides the title in, and OnHover highlights it or, on a card already highlighted, goes on to
 * OnSelectMode. A tap does not change the card directly; HoverMode passes it through a gate to the
 * screen. Delays live in routines and movement in tweens keyed by a target object, so a state
 * change first has to end what the previous state left running. The isHovered flag is what tells
 * the first tap from the second.
 */
#include "screens/ItemSelectMode.h"

#include "core/ui/Helpers.h"
#include "core/audio/Sound.h"
#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenTweens.h"
#include "screens/SelectModeUI.h"
#include "screens/UIChooseBtn.h"

namespace Orvane {

namespace {

constexpr int kFlashes = 4;
constexpr float kFlashOn = 0.09f;
constexpr float kFlashOff = 0.09f;
constexpr float kLastFlashOn = 0.045f;
constexpr float kAfterFlash = 0.5f;
constexpr float kTitleReach = 500;
constexpr float kTitleRise = 100;

}  // namespace

void ItemSelectMode::SetData(int currentMode, bool isFirst) {
  // Tweens and title are reset before the new data goes in, so a refilled card does not carry on
  // an old animation.
  isFirstLoad = isFirst;
  isHovered = false;
  ResetButtonStatus();
  if (btnChoose) {
    // Clearing first keeps a repeated SetData from stacking handlers, which would send several
    // hovers for one tap.
    btnChoose->onClick.Clear();
    engine::Ref<ItemSelectMode> self(this);
    btnChoose->onClick.Subscribe([self] {
      if (self) self->HoverMode();
    });
  }
  // Taps stay off here; Reveal later asks the screen to turn the buttons on again.
  SetButtonInteractable(false);
  DataManager* manager = DataManager::Instance();
  const ModeModel* record = manager ? manager->GetMode(static_cast<MODE_TYPE>(mode)) : nullptr;
  if (record) {
    isUnlock = record->Unlock || manager->playerModel().playerExpLv >= record->Price;
    if (txtUnlock && record->UnlockType == CURRENCY_TYPE::USER_LEVEL) {
      txtUnlock->text = "LV" + std::to_string(record->Price);
    }
  } else if (txtUnlock) {
    // With no mode record the label falls back to the card's own unlockLevel, and isUnlock keeps
    // the value it had.
    txtUnlock->text = "LV" + std::to_string(unlockLevel);
  }
  Helpers::SetActive(icLock, !isUnlock);
  Helpers::SetActive(selected, false);
  if (ChooseBtn) ChooseBtn->HideBtn();
  CurMode = currentMode;
}

void ItemSelectMode::HoverMode() {
  engine::Ref<ItemSelectMode> self(this);
  ScreenActions::Gate("HoverMode", [self] {
    if (self && self->screen) self->screen->OnHoverMode(self->mode);
  });
}

void ItemSelectMode::OnHover() {
  if (isHovered) {
    OnSelectMode();
    return;
  }
  ScreenActions::Play(Sound::CLick);
  isHovered = true;
  // Input is blocked until Reveal ends, so a quick second tap cannot choose the card before its
  // highlight is visible.
  if (screen) screen->SetAllButtonsInteractable(false);
  StartRoutine(Reveal());
  AnimateFill(1, kSettleFill);
  if (screen) screen->HideTutUnlockNewMode(false);
}

engine::Routine ItemSelectMode::Reveal() {
  co_await engine::WaitForSeconds{kRevealDelay};
  if (ChooseBtn) ChooseBtn->ShowBtn(isUnlock);
  Helpers::SetActive(selected, true);
  AnimBike(true);
  AnimTitle(true);
  if (screen) screen->SetAllButtonsInteractable(true);
}

void ItemSelectMode::OnSelectMode() {
  // A locked card, or one whose mode leads nowhere, stays as it is.
  if (!isUnlock || !SelectModeUI::Leads(mode)) return;
  ScreenActions::Play(Sound::Mode_Select);
  if (screen) screen->ExitUI();
  StartRoutine(Flash());
}

// Three flashes of 0.09 s on and 0.09 s off, a last one of 0.045 s on and 0.09 s off, then 0.5 s
// of rest: the screen is told about 1.175 s after the tap.
engine::Routine ItemSelectMode::Flash() {
  engine::GameObject* splash = selected && selected->childCount() > 0 ? selected->GetChild(0) : nullptr;
  engine::Ref<engine::GameObject> light(splash);
  for (int i = 0; i < kFlashes; ++i) {
    Helpers::SetActive(light, true);
    co_await engine::WaitForSeconds{i == kFlashes - 1 ? kLastFlashOn : kFlashOn};
    Helpers::SetActive(light, false);
    co_await engine::WaitForSeconds{kFlashOff};
  }
  co_await engine::WaitForSeconds{kAfterFlash};
  if (screen) screen->OnSelectMode(mode);
}

void ItemSelectMode::OnDeSelectMode() {
  // Must come before SlideTitleIn starts, or it would stop that too. It also drops a waiting
  // Reveal, which would otherwise highlight a card that has just been deselected.
  StopAllRoutines();
  isHovered = false;
  if (ChooseBtn) ChooseBtn->HideBtn();
  Helpers::SetActive(selected, false);
  StartRoutine(SlideTitleIn());
  AnimateFillTopBottom(kSettleFill);
  AnimBike(false);
  AnimTitle(false);
}

engine::Routine ItemSelectMode::SlideTitleIn() {
  co_await engine::WaitForSeconds{kTitleDelay};
  if (!Title) co_return;
  engine::Ref<ItemSelectMode> self(this);
  ScreenTweens::MoveLocal(Title, 0, 0, kTitleSlide, Title.Get()).OnComplete([self] {
    if (self) self->OnTitleTweenComplete();
  });
}

void ItemSelectMode::ExitSelectMode() {
  Helpers::SetActive(selected, false);
  if (ChooseBtn) ChooseBtn->ShowAnimHide();
  AnimateFill(1, 0.1f);
}

void ItemSelectMode::ResetButtonStatus() {
  ScreenTweens::Kill(this);
  if (Mask) Mask->SetFillAmount(1);
  if (Button) Button->SetFillAmount(1);
  if (Title) {
    ScreenTweens::Kill(Title.Get());
    Title->transform().localPosition = {titleHidePosX, 0, 0};
  }
}

void ItemSelectMode::SetButtonInteractable(bool state) {
  if (btnChoose) btnChoose->interactable = state;
}

void ItemSelectMode::AnimateFill(float value, float duration) {
  // Both fills share this card as tween target, so one kill comes before the pair; a kill between
  // them would cancel the Mask fill.
  ScreenTweens::Kill(this);
  ScreenTweens::Fill(Mask, value, duration, this);
  ScreenTweens::Fill(Button, value, duration, this);
}

void ItemSelectMode::AnimateFillTopBottom(float duration) {
  ScreenTweens::Kill(this);
  ScreenTweens::Fill(Mask, fillTop, duration, this);
  ScreenTweens::Fill(Button, fillBottom, duration, this);
}

void ItemSelectMode::AnimBike(bool isShow) {
  for (const auto& bike : {TransBike1, TransBike2}) {
    if (!bike) continue;
    ScreenTweens::Kill(bike.Get());
    if (isShow) {
      ScreenTweens::Scale(bike, kBikeScale, kBikeSeconds, bike.Get());
    } else {
      bike->transform().localScale = {1, 1, 1};
    }
  }
}

void ItemSelectMode::AnimTitle(bool isShow) {
  if (!TransTitle || !OriginPos) return;
  // The kill belongs here and not in PassTitle, because both axes use the same target and the
  // second pass would cancel the first.
  ScreenTweens::Kill(TransTitle.Get());
  if (!isShow) {
    TransTitle->transform().localPosition = OriginPos->transform().localPosition;
    return;
  }
  PassTitle(0, kTitleReach);
  PassTitle(1, kTitleRise);
}

// Out by offset along the axis, then in again from the other side.
void ItemSelectMode::PassTitle(int axis, float offset) {
  const engine::Vec3 origin = OriginPos->transform().localPosition;
  const float home = axis == 0 ? origin.x : origin.y;
  engine::Ref<engine::GameObject> title = TransTitle;
  ScreenTweens::MoveLocal(title, axis, home + offset, kTitlePass, title.Get()).OnComplete([title, axis, home, offset] {
    if (!title) return;
    engine::Vec3& p = title->transform().localPosition;
    (axis == 0 ? p.x : p.y) = home - offset;
    ScreenTweens::MoveLocal(title, axis, home, kTitlePass, title.Get());
  });
}

void ItemSelectMode::OnTitleTweenComplete() {
  DataManager* manager = DataManager::Instance();
  if (!manager) return;
  PlayerModel& player = manager->playerModel();
  const bool newModeCard = screen && screen->HasCard(static_cast<int>(player.TypeModeUnlock));
  if (player.isNewMode && newModeCard) {
    // While a newly unlocked mode has a card on this screen, only that card opens itself; the card
    // of the current mode gives way and stays settled.
    if (mode != static_cast<int>(player.TypeModeUnlock)) return;
    ScreenActions::Notify("NEW MODE UNLOCKED. TRY NOW!");
    OnHover();
    player.isNewMode = false;
    manager->Save();
    // The hint comes after OnHover because OnHover hides it.
    if (!player.isTutUnlockNewMode && screen) screen->ShowTutUnlockNewMode();
    isFirstLoad = false;
    return;
  }
  if (isFirstLoad && CurMode == mode) {
    OnHover();
    isFirstLoad = false;
  }
}

void ItemSelectMode::Refs(engine::RefVisitor& visit) {
  visit(txtUnlock);
  visit(Title);
  visit(Button);
  visit(Mask);
  visit(ChooseBtn);
  visit(icLock);
  visit(btnChoose);
  visit(selected);
  visit(TransBike1);
  visit(TransBike2);
  visit(TransTitle);
  visit(OriginPos);
  visit(screen);
}

}  // namespace Orvane
