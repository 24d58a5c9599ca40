/*
 * Plays the level-up popup in a fixed order: a result screen calls CheckUnlockMode to store the
 * levels, ShowStart hides the reward, and ShowCompleted fills the bar and then pays. Payment hangs
 * on the end of the fill, so the new level number and the reward appear together. Continue closes
 * the popup and picks the next step from the player's level: a free bike, the garage, or a check
 * for unlocked bikes.
 */
#include "screens/LevelUpUI.h"

#include "core/data/DataManager.h"
#include "core/data/ExpLevelModel.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/UnlockBikeUI.h"
#include "screens/WinMissionUI.h"
#include "screens/WinUI.h"

namespace Orvane {

namespace {

constexpr MODE_TYPE kLevelModes[] = {MODE_TYPE::TIME_TRIAL, MODE_TYPE::ENDLESS, MODE_TYPE::RELAX};

bool OpensAMode(int lv) {
  DataManager* manager = DataManager::Instance();
  if (!manager) return false;
  for (MODE_TYPE type : kLevelModes) {
    const ModeModel* mode = manager->GetMode(type);
    // The price must equal the level, not merely be reached, so a mode that opened earlier is not
    // announced again: price 5 matches level 5 but not level 6.
    if (mode && mode->UnlockType == CURRENCY_TYPE::USER_LEVEL && mode->Price == lv) return true;
  }
  return false;
}

}  // namespace

void LevelUpUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(BtnContinue.Get(), this, &LevelUpUI::OnContinue);
}

void LevelUpUI::CheckUnlockMode(int lv, int previousLv) {
  // The old level stays on show while the bar fills; ShowCompleted swaps in curLv when the fill
  // ends.
  if (TxtLevel) TxtLevel->text = std::to_string(lv - 1);
  curLv = lv;
  fromLv = previousLv;
  const bool opens = OpensAMode(lv);
  if (TransNewMode) TransNewMode->SetActive(opens);
  // Only ever raised here; a level that opens nothing leaves an earlier true in place for its
  // reader.
  if (opens) isNotBackToNewMode = true;
}

void LevelUpUI::ShowStart() {
  PopupBase::ShowStart();
  if (TxtReward) TxtReward->gameObject()->SetActive(false);
}

void LevelUpUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  ScreenActions::Play(Sound::LevelUp);
  // Without a bar there is no tween to end, so the rewards are paid at once instead of being lost.
  if (!ImgFill) {
    PayRewards();
    return;
  }
  engine::Ref<LevelUpUI> self(this);
  engine::Ref<engine::Image> fill = ImgFill;
  engine::Engine::Current()
      .Get<engine::TweenManager>()
      .TweenFloat([fill] { return fill ? fill->fillAmount() : 1.0f; }, 1, kFillSeconds,
                  [fill](float amount) {
                    if (fill) fill->SetFillAmount(amount);
                  })
      .SetUpdate(true)
      .SetTarget(fill.Get())
      .OnComplete([self] {
        if (!self) return;
        if (self->TxtLevel) self->TxtLevel->text = std::to_string(self->curLv);
        if (self->ImgFill) self->ImgFill->SetFillAmount(0);
        self->PayRewards();
      });
}

void LevelUpUI::PayRewards() {
  ExpPlayerManager* levels = ExpPlayerManager::Instance();
  CurrencyManager* currencies = CurrencyManager::Instance();
  if (!levels || !currencies) return;
  int cash = 0, gems = 0;
  bool paid = false;
  // Going from level 3 to 5 pays levels 4 and 5. The lower bound of 1 keeps a negative fromLv from
  // asking for level 0 or below.
  for (int lv = std::max(fromLv + 1, 1); lv <= curLv; ++lv) {
    const ExpLevelModel* entry = levels->GetLevel(lv);
    if (!entry || entry->ListReward.size() < 2) continue;
    cash += entry->ListReward[0].Value;
    gems += entry->ListReward[1].Value;
    paid = true;
  }
  // With no payable level, the reward text stays hidden as ShowStart left it and no balance is
  // touched.
  if (!paid) return;
  if (TxtReward) {
    TxtReward->gameObject()->SetActive(true);
    TxtReward->text = "x" + std::to_string(gems);
  }
  currencies->ChangeCur(CURRENCY_TYPE::CASH, cash, false);
  currencies->ChangeCur(CURRENCY_TYPE::GOLD, gems, true);
}

void LevelUpUI::OnContinue() {
  Hide();
  AfterContinue();
}

void LevelUpUI::AfterContinue() {
  DataManager* manager = data();
  if (!manager) return;
  // The choice follows the saved player level, not curLv.
  switch (manager->playerModel().playerExpLv) {
    case kFreeBikeLevel:
      if (const BikeModel* bike = manager->GetBike(kFreeBikeId, 0)) {
        UnlockBikeUI::Announce(*bike);
        manager->UnlockBike(kFreeBikeId);
        manager->playerModel().currentBike = kFreeBikeId;
        manager->Save();
      }
      // Runs even when the bike is not found, so the result screen does not stay locked.
      EnableResultButtons();
      break;
    case 2:
      // This branch leaves for the garage, so it does not turn the result buttons back on.
      ScreenActions::Gate("gameplay_home", [] {
        if (Navigation* route = Navigation::Current()) route->PrepareGarage();
      });
      break;
    default:
      if (LevelRewardCalculator* rewards = LevelRewardCalculator::Instance()) rewards->CheckUnlockBike();
      EnableResultButtons();
      break;
  }
}

void LevelUpUI::EnableResultButtons() {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // The popup does not know which result screen opened it, so it tries both.
  if (WinMissionUI* mission = ui->GetUI<WinMissionUI>()) mission->ActiveButtons(true);
  if (WinUI* ride = ui->GetUI<WinUI>()) ride->ActiveButtons(true);
}

void LevelUpUI::BindParts(const ScreenParts& parts) {
  ImgFill = parts.Get<engine::Image>("Panel/ImgFill");
  TxtLevel = parts.Get<engine::Text>("Panel/TxtLevel");
  TxtExp = parts.Get<engine::Text>("Panel/TxtExp");
  TxtReward = parts.Get<engine::Text>("Panel/TxtReward");
  TransNewMode = parts.Object("Panel/TransNewMode");
  BtnContinue = parts.Get<engine::Button>("Panel/BtnContinue");
}

}  // namespace Orvane
