/*
 * Drives a popup that shows a level's rewards and then slides through queued unlock panels, one
 * for each claim press. SetUpUi fills the reward rows and grants the rewards at once, while the
 * setters for feature, theme, bike and bonus fill a panel and append it to unlockList. The claim
 * buttons all lead to OnNext, which moves the panel in prev out and the queue's front in, or, once
 * the queue is empty, hides the popup and tells UIComplete. ShowStart resets the panels and prev
 * but leaves the queue as it is.
 */
#include "screens_earlier/UILevelUp.h"

#include "core/ui/Helpers.h"
#include "core/data/BikeModel.h"
#include "core/data/ExpLevelModel.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "ride/progression/ExpPlayerManager.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIComplete.h"
#include "screens_earlier/UIRewadLevelUpItem.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

void SetSprite(engine::Image* image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

}  // namespace

void UILevelUp::BindParts(const ScreenParts& parts) {
  LevelUp = parts.Object("LevelUp");
  txtLevel = parts.Get<engine::Text>("LevelUp/TxtLevel");
  btnClaimLvUp = parts.Get<engine::Button>("LevelUp/BtnClaim");
  RewardList = parts.Object("LevelUp/RewardList");
  UiRewardPrefab = parts.Object("LevelUp/RewardPrefab");
  if (UiRewardPrefab) {
    // The prefab stays inactive as a template; SetUpUi activates the copies it makes. The item
    // component is added here so that the copies carry one, which the GetComponent call there
    // looks for.
    UiRewardPrefab->SetActive(false);
    UiRewardPrefab->AddComponent<UIRewadLevelUpItem>()->BindParts();
  }
  UnlockFeature = parts.Object("UnlockFeature");
  txtFeatureName = parts.Get<engine::Text>("UnlockFeature/TxtName");
  thumbF1 = parts.Get<engine::Image>("UnlockFeature/Thumb1");
  thumbF2 = parts.Get<engine::Image>("UnlockFeature/Thumb2");
  btnClaimFeature = parts.Get<engine::Button>("UnlockFeature/BtnClaim");
  UnlockTheme = parts.Object("UnlockTheme");
  txtThemeName = parts.Get<engine::Text>("UnlockTheme/TxtName");
  thumbT1 = parts.Get<engine::Image>("UnlockTheme/Thumb1");
  thumbT2 = parts.Get<engine::Image>("UnlockTheme/Thumb2");
  btnClaimTheme = parts.Get<engine::Button>("UnlockTheme/BtnClaim");
  UnlockBike = parts.Object("UnlockBike");
  txtBikeName = parts.Get<engine::Text>("UnlockBike/TxtName");
  imgBikeThumb = parts.Get<engine::Image>("UnlockBike/Thumb");
  btnClaimBike = parts.Get<engine::Button>("UnlockBike/BtnClaim");
  BonusReward = parts.Object("BonusReward");
  txtBonus = parts.Get<engine::Text>("BonusReward/TxtBonus");
  btnClaimBonus = parts.Get<engine::Button>("BonusReward/BtnClaim");
}

void UILevelUp::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  for (auto* text : {&txtLevel, &txtFeatureName, &txtThemeName, &txtBikeName, &txtBonus}) visit(*text);
  for (auto* image : {&thumbF1, &thumbF2, &thumbT1, &thumbT2, &imgBikeThumb}) visit(*image);
  for (auto* button : {&btnClaimLvUp, &btnClaimFeature, &btnClaimTheme, &btnClaimBike, &btnClaimBonus}) {
    visit(*button);
  }
  for (auto* object :
       {&RewardList, &UiRewardPrefab, &LevelUp, &UnlockFeature, &UnlockTheme, &UnlockBike, &BonusReward, &prev}) {
    visit(*object);
  }
  // The deque holds refs of its own, so queued panels are visited as well as the named fields.
  for (auto& panel : unlockList) visit(panel);
}

void UILevelUp::ShowStart() {
  PopupBase::ShowStart();
  EarlierUi::SetActive(LevelUp.Get(), true);
  EarlierUi::MoveY(Helpers::RectOf(LevelUp.Get()), static_cast<float>(yShow));
  // The unlock panels are placed at yHide without a slide and switched off, which is where
  // ShowUiPart expects to start them from.
  for (engine::GameObject* panel : {UnlockFeature.Get(), UnlockTheme.Get(), UnlockBike.Get(), BonusReward.Get()}) {
    EarlierUi::MoveY(Helpers::RectOf(panel), static_cast<float>(yHide));
    EarlierUi::SetActive(panel, false);
  }
  // The first OnNext slides out whatever prev names, so it has to start as the level panel.
  prev = LevelUp;
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
}

void UILevelUp::SetupButtons() {
  PopupBase::SetupButtons();
  for (engine::Button* button :
       {btnClaimLvUp.Get(), btnClaimFeature.Get(), btnClaimTheme.Get(), btnClaimBike.Get(), btnClaimBonus.Get()}) {
    // A press grants nothing itself, as SetUpUi has already granted the rewards; it only moves the
    // popup on.
    EarlierUi::OnClick(button, this, [this] { OnNext(); });
  }
}

void UILevelUp::SetUpUi(int lvId) {
  // Clears the rows of an earlier level. The loop needs the immediate destroy: the child count
  // must fall on each pass for it to end.
  if (RewardList) {
    while (RewardList->childCount() > 0) engine::GameObject::DestroyImmediate(RewardList->GetChild(0));
  }
  const ExpPlayerManager* experience = ExpPlayerManager::Instance();
  const ExpLevelModel* level = experience ? experience->GetLevel(lvId) : nullptr;
  // An unknown level leaves the list empty, curLev unchanged and nothing granted.
  if (!level) return;
  // Has to be set before OnClaim below, which finds the level again through curLev.
  curLev = level->Id;
  EarlierUi::SetText(txtLevel.Get(), std::to_string(level->Id));
  if (RewardList && UiRewardPrefab) {
    for (const RewardModel& reward : level->ListReward) {
      engine::GameObject* row = engine::GameObject::Instantiate(*UiRewardPrefab, RewardList.Get());
      row->SetActive(true);
      if (auto* item = row->GetComponent<UIRewadLevelUpItem>()) item->SetUp(reward);
    }
  }
  OnClaim();
}

// Keeps no record of having run: a second call for the same level would grant the whole list
// again.
void UILevelUp::OnClaim() {
  const ExpPlayerManager* experience = ExpPlayerManager::Instance();
  const ExpLevelModel* level = experience ? experience->GetLevel(curLev) : nullptr;
  if (!level) return;
  for (const RewardModel& reward : level->ListReward) EarlierUi::Grant(reward, 1);
}

void UILevelUp::OnNext() {
  // With one panel queued, the first press shows it and the second finds the queue empty and ends
  // the popup.
  if (unlockList.empty()) {
    Hide();
    UIManager* ui = UIManager::Instance();
    if (UIComplete* result = ui ? ui->GetUI<UIComplete>() : nullptr) result->OnUnlockDone();
    return;
  }
  HideUiPart(prev.Get(), kSlideSeconds);
  // Copied out before pop_front, which destroys the element in the deque.
  engine::Ref<engine::GameObject> next = unlockList.front();
  unlockList.pop_front();
  ShowUiPart(next.Get(), kSlideSeconds);
  prev = next;
}

void UILevelUp::ShowUiPart(engine::GameObject* panel, float time) {
  if (!panel) return;
  panel->SetActive(true);
  EarlierUi::SlideY(Helpers::RectOf(panel), static_cast<float>(yShow), time, true);
}

void UILevelUp::HideUiPart(engine::GameObject* panel, float time) {
  if (!panel) return;
  engine::Ref<engine::GameObject> target(panel);
  // The panel stays active while it slides and is switched off in the callback, which holds its
  // own ref and tests it in case the panel has gone by then.
  EarlierUi::SlideY(Helpers::RectOf(panel), static_cast<float>(yHide), time, true, [target] {
    if (target) target->SetActive(false);
  });
}

// Panels appear in the order they were queued. A missing one is skipped here, as a null entry
// would cost a claim press with nothing to show.
void UILevelUp::Queue(engine::GameObject* panel) {
  if (panel) unlockList.emplace_back(panel);
}

void UILevelUp::SetFeature(const std::string& text1, const std::string& text2, const std::string& img1,
                           const std::string& img2) {
  EarlierUi::SetText(txtFeatureName.Get(), text1 + " - " + text2);
  SetSprite(thumbF1.Get(), img1);
  SetSprite(thumbF2.Get(), img2);
  Queue(UnlockFeature.Get());
}

void UILevelUp::SetTheme(const std::string& text1, const std::string& text2, const std::string& img1,
                         const std::string& img2) {
  EarlierUi::SetText(txtThemeName.Get(), text1 + " - " + text2);
  SetSprite(thumbT1.Get(), img1);
  SetSprite(thumbT2.Get(), img2);
  Queue(UnlockTheme.Get());
}

void UILevelUp::SetBike(const BikeModel& bike) {
  EarlierUi::SetText(txtBikeName.Get(), bike.Name);
  SetSprite(imgBikeThumb.Get(), bike.Thumb);
  Queue(UnlockBike.Get());
}

// An amount of 0 or less still sets the text but queues no panel, so the player isn't asked to
// claim it.
void UILevelUp::SetBonus(int gold) {
  EarlierUi::SetText(txtBonus.Get(), std::to_string(gold));
  if (gold > 0) Queue(BonusReward.Get());
}

}  // namespace Orvane
