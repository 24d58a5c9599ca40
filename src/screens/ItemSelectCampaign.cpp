/*
 * Draws one campaign card as locked or open and handles the tap on it. SetData picks the state
 * from the player's progress, and the flag found by OpenedFlag tells whether an unlocked campaign
 * has been entered before. The first tap on a flagged campaign sets that flag, saves it and plays
 * the lock away before the screen moves on, while later taps go through the ad gate call directly.
 */
#include "screens/ItemSelectCampaign.h"

#include "core/data/DataManager.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenTweens.h"
#include "screens/SelectCampaignUI.h"

namespace Orvane {

namespace {

// The campaign a locked one waits on, as its requirement row names it.
struct Requirement {
  CAMPAIGN_MODE_TYPE campaign;
  const char* label;
  // Whose medals are counted towards the requirement; the label is merely the text shown for that
  // campaign.
  CAMPAIGN_MODE_TYPE medalsFrom;
};
// The campaigns form a chain, each needing medals from the one before. LIBERTY comes first and has
// no row.
constexpr Requirement kRequirements[] = {
    {CAMPAIGN_MODE_TYPE::DUST, "LIBERTY", CAMPAIGN_MODE_TYPE::LIBERTY},
    {CAMPAIGN_MODE_TYPE::MIDNIGHT, "DUST", CAMPAIGN_MODE_TYPE::DUST},
    {CAMPAIGN_MODE_TYPE::ASPEN, "MID", CAMPAIGN_MODE_TYPE::MIDNIGHT},
};

}  // namespace

bool* ItemSelectCampaign::OpenedFlag() const {
  DataManager* manager = DataManager::Instance();
  if (!manager) return nullptr;
  PlayerModel& player = manager->playerModel();
  switch (static_cast<CAMPAIGN_MODE_TYPE>(campaignMode)) {
    case CAMPAIGN_MODE_TYPE::DUST:
      // The pointer leads into the player's data, so writing through it changes what the next Save
      // stores.
      return &player.UnlockDust;
    case CAMPAIGN_MODE_TYPE::MIDNIGHT:
      return &player.UnlockMidNight;
    case CAMPAIGN_MODE_TYPE::ASPEN:
      return &player.UnlockAspen;
    default:
      return nullptr;
  }
}

void ItemSelectCampaign::SetData(int currentCampaginMode) {
  DataManager* manager = DataManager::Instance();
  if (!manager) return;
  const auto campaign = static_cast<CAMPAIGN_MODE_TYPE>(campaignMode);
  if (manager->CheckUnlockCampaign(campaign, unlockCampagin)) {
    SetUnlocked();
  } else {
    SetLocked();
  }
  if (selected) selected->SetActive(currentCampaginMode == campaignMode);
}

void ItemSelectCampaign::ShowLock(bool shown, bool animate) {
  if (icLock) icLock->SetActive(shown);
  if (bgLock) bgLock->gameObject()->SetActive(shown);
  // Restart is asked for only when the lock is to draw attention; a locked card shows it still.
  if (animate && animIconLock) animIconLock->Restart();
}

// Expects the data manager to exist, which SetData has checked before calling.
void ItemSelectCampaign::SetUnlocked() {
  DataManager* manager = DataManager::Instance();
  const auto campaign = static_cast<CAMPAIGN_MODE_TYPE>(campaignMode);
  if (campaign == CAMPAIGN_MODE_TYPE::LIBERTY) {
    ShowLock(false, false);
  } else {
    const bool* opened = OpenedFlag();
    const bool show = !opened || !*opened;  // opened, but not yet by the player: the lock beckons
    ShowLock(show, show);
  }
  // One total serves both lines. With 12 levels, 5 completed and 3 medals, the card reads "LEVELS
  // 5/12" and "3/12".
  const std::string total = std::to_string(manager->TotalLevelCampaign(campaign));
  if (targetLevel) {
    targetLevel->text = "LEVELS " + std::to_string(manager->TotalCompletedCampaign(campaign)) + "/" + total;
    targetLevel->gameObject()->SetActive(true);
  }
  if (numberMedal) numberMedal->text = std::to_string(manager->TotalMedalCampaign(campaign)) + "/" + total;
  if (btnSelectCampaign) {
    btnSelectCampaign->interactable = true;
    // SetData can run again on the same card, and without clearing, one tap would then select the
    // campaign several times.
    btnSelectCampaign->onClick.Clear();
    engine::Ref<ItemSelectCampaign> self(this);
    btnSelectCampaign->onClick.Subscribe([self] {
      if (self) self->OnSelectCampaign();
    });
  }
  if (txtRequire && txtRequire->gameObject()->parent()) txtRequire->gameObject()->parent()->SetActive(false);
}

void ItemSelectCampaign::SetLocked() {
  if (animIconLock) {
    animIconLock->Pause();
    // Pausing can catch the icon in mid-turn, so its rotation is set back to upright.
    animIconLock->transform().SetLocalEulerAngles({0, 0, 0});
  }
  ShowLock(true, false);
  if (btnSelectCampaign) btnSelectCampaign->interactable = false;
  if (txtRequire && txtRequire->gameObject()->parent()) txtRequire->gameObject()->parent()->SetActive(true);
  if (targetLevel) targetLevel->gameObject()->SetActive(false);
  DataManager* manager = DataManager::Instance();
  for (const Requirement& requirement : kRequirements) {
    if (static_cast<int>(requirement.campaign) != campaignMode) continue;
    if (txtRequire) txtRequire->text = requirement.label;
    if (numberMedal) {
      // For DUST with unlockCampagin at 10 and 4 medals won in LIBERTY, this reads "Require 4/10"
      // with the first word in red.
      numberMedal->text = "<color=#FF0000>Require</color> " +
                          std::to_string(manager->TotalMedalCampaign(requirement.medalsFrom)) + "/" +
                          std::to_string(unlockCampagin);
    }
  }
}

void ItemSelectCampaign::OnSelectCampaign() {
  DataManager* manager = DataManager::Instance();
  bool* flag = OpenedFlag();
  const bool liberty = campaignMode == static_cast<int>(CAMPAIGN_MODE_TYPE::LIBERTY);
  // The flag must be read before the next line sets it, or the first tap would look like a later
  // one and skip the animation.
  const bool opened = liberty || (flag && *flag);
  if (flag) *flag = true;
  engine::Ref<ItemSelectCampaign> self(this);
  const int campaign = campaignMode;
  if (opened) {
    if (manager) manager->Save();
    ScreenActions::Gate("SelectCampaign", [self, campaign] {
      if (self && self->screen) self->screen->OnSelectCampaignMode(campaign);
    });
    return;
  }
  // Saved before the animation starts, so the opened state is kept even if the player leaves while
  // it plays.
  if (manager) manager->Save();
  ScreenTweens::Scale(Lock, 0, kLockScaleSeconds, this);
  // The screen moves on when the fade ends and not the scaling, because the fade takes 1 second
  // and the scaling 0.5.
  ScreenTweens::Alpha(engine::Ref<engine::Graphic>(bgLock.Get()), 0, kLockFadeSeconds, this).OnComplete([self, campaign] {
    if (self && self->screen) self->screen->OnSelectCampaignMode(campaign);
  });
}

void ItemSelectCampaign::Refs(engine::RefVisitor& visit) {
  visit(icLock);
  visit(selected);
  visit(targetLevel);
  visit(txtRequire);
  visit(numberMedal);
  visit(btnSelectCampaign);
  visit(animIconLock);
  visit(bgLock);
  visit(Lock);
  visit(screen);
}

}  // namespace Orvane
