/*
 * Fills one career level row from the level's data and the player's save, and passes its presses
 * to the owning screen by level ID. SetUp keeps a copy of the level in curLv, which the power
 * check and both button handlers read afterwards, so it has to run before them.
 */
#include "screens_earlier/UILvCareerItem.h"

#include "core/data/DataManager.h"
#include "engine/core/GameObject.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UISelectCareer.h"

namespace Orvane {

namespace {

constexpr float kSpeedWeight = 0.8f;
constexpr float kPowerWeight = 1.2f;

}  // namespace

void UILvCareerItem::SetUp(const LevelModel& lv) {
  curLv = lv;
  DataManager* manager = DataManager::Instance();
  const LevelModelSave* saved = manager ? manager->GetLvCareerSave(lv.ID) : nullptr;
  // The save wins over the level's own flags, which serve only when there is no save for this ID.
  const bool unlocked = saved ? saved->Unlock : lv.Unlock;
  const bool completed = saved ? saved->Completed : lv.Compeleted;
  const bool bonus = saved ? saved->CompletedBonus : lv.CompletedBonus;
  EarlierUi::SetActive(Lock.Get(), !unlocked);
  // The two marks exclude each other: a completed level shows one or the other depending on its
  // bonus, an uncompleted one shows neither.
  EarlierUi::SetActive(DoneAll.Get(), completed && bonus);
  EarlierUi::SetActive(NotDoneBonus.Get(), completed && !bonus);
  EarlierUi::SetText(Name.Get(), "mission " + std::to_string(lv.ID));
  SetPowerRecommend();
  SetScore(saved ? saved->HighestScore : lv.HighestScore);
}

void UILvCareerItem::SetPowerRecommend() {
  DataManager* manager = DataManager::Instance();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  float power = 0;
  if (bike) {
    // Weighs the two upgrade factors: 50 for speed and 50 for power give 50 * 0.8 + 50 * 1.2 =
    // 100. A level needing 101 is then underpowered, one needing 99 is not.
    power = static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed)) * kSpeedWeight +
            static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Power)) * kPowerWeight;
  }
  // With no bike the power stays 0, so any level with a positive requirement counts as
  // underpowered.
  const bool underpowered = power < static_cast<float>(curLv.PowerNeeded);
  EarlierUi::SetActive(PowerPart.Get(), underpowered);
  EarlierUi::SetActive(PowerRequire.Get(), underpowered);
  EarlierUi::SetActive(InfoPart.Get(), !underpowered);
  EarlierUi::SetText(PowerRecomend.Get(), "power recommended: " + std::to_string(curLv.PowerNeeded));
}

void UILvCareerItem::SetScore(int score) {
  if (!HScore) return;
  // Hides the text's parent rather than the text, so whatever else sits under that parent
  // disappears with a score of 0.
  EarlierUi::SetActive(HScore->gameObject()->parent(), score > 0);
  HScore->text = std::to_string(score);
}

void UILvCareerItem::SetChoose(bool chosen) { EarlierUi::SetActive(Choose.Get(), chosen); }

void UILvCareerItem::OnChoose() {
  if (screen) screen->OnSelectLevel(curLv.ID);
}

void UILvCareerItem::Start() {
  EarlierUi::OnClick(btnChoose.Get(), this, [this] { OnChoose(); });
  EarlierUi::OnClick(btnRow.Get(), this, [this] {
    if (screen) screen->SnapToLevel(curLv.ID);
  });
}

void UILvCareerItem::Refs(engine::RefVisitor& visit) {
  visit(Lock);
  visit(Choose);
  visit(DoneAll);
  visit(NotDoneBonus);
  visit(PowerRequire);
  visit(PowerPart);
  visit(InfoPart);
  visit(Name);
  visit(HScore);
  visit(PowerRecomend);
  visit(btnChoose);
  visit(btnRow);
  visit(screen);
}

}  // namespace Orvane
