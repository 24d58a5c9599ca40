/*
 * Fills one level card from its model and starts that level when tapped. BindParts finds the
 * card's children and SetData draws the level and remembers its model for the click handler set up
 * in Awake. A tap on an unlocked level stores it as the campaign's current level before the ride
 * is requested.
 */
#include "screens/ItemSelectLevel.h"

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/NumberHelper.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

void ItemSelectLevel::BindParts() {
  engine::GameObject* card = gameObject();
  // A missing child or component gives null, so a layout may leave a part out; SetData tests each
  // part before using it.
  auto image = [card](const char* path) {
    engine::GameObject* object = card->FindChild(path);
    return object ? object->GetComponent<engine::Image>() : nullptr;
  };
  auto text = [card](const char* path) {
    engine::GameObject* object = card->FindChild(path);
    return object ? object->GetComponent<engine::Text>() : nullptr;
  };
  unlockBG = card->FindChild("unlockBG");
  lockBG = card->FindChild("lockBG");
  thumbLevel = image("unlockBG/thumbLevel");
  icMedal = image("unlockBG/icMedal");
  numberLevel = text("numberLevel");
  rewardLevel = text("rewardLevel");
  selected = card->FindChild("selected");
}

void ItemSelectLevel::Awake() {
  ScreenButtons::OnClick(GetComponent<engine::Button>(), this, &ItemSelectLevel::OnSelectLevel);
}

void ItemSelectLevel::SetData(const LevelModel& levelModel, int currentLevel) {
  // Only the address is kept, so the model must stay alive and in place for as long as the card
  // can be tapped.
  currentLevelModel = &levelModel;
  if (unlockBG) unlockBG->SetActive(levelModel.Unlock);
  if (lockBG) lockBG->SetActive(!levelModel.Unlock);
  // The thumbnail and medal sit under unlockBG, which is hidden for a locked level, so they are
  // left alone then.
  if (levelModel.Unlock) {
    if (thumbLevel) {
      switch (levelModel.LevelType) {
        case LEVEL_TYPE::REACH_FINISH:
          thumbLevel->sprite = reachOverTime;
          break;
        case LEVEL_TYPE::REACH_NEARMISS:
          thumbLevel->sprite = reachNearMiss;
          break;
        case LEVEL_TYPE::REACH_SPEED:
          thumbLevel->sprite = reachSpeed;
          break;
        case LEVEL_TYPE::REACH_WHEELIES:
          thumbLevel->sprite = reachWheelies;
          break;
        default:
          // A level of another type keeps the sprite the thumbnail already has.
          break;
      }
      // Follows the sprite change because the size is taken from the sprite now set.
      thumbLevel->SetNativeSize();
    }
    if (icMedal) icMedal->sprite = levelModel.Medal ? medalComplete : medalNormal;
  }
  if (numberLevel) numberLevel->text = "LEVEL " + std::to_string(levelModel.ID);
  if (rewardLevel) rewardLevel->text = NumberHelper::ConvertToString(levelModel.BaseCash);
  // Levels are matched by ID, not by position: with a current level of 7, the card whose model has
  // ID 7 is marked.
  if (selected) selected->SetActive(currentLevel == levelModel.ID);
}

void ItemSelectLevel::OnSelectLevel() {
  // A tap before SetData has run has no level to start.
  if (!currentLevelModel) return;
  if (!currentLevelModel->Unlock) {
    ScreenActions::Notify("YOU NEED TO COMPLETE PREVIOUS LEVEL TO UNLOCK THIS ONE");
    return;
  }
  DataManager* manager = DataManager::Instance();
  CampaignModel* campaign = manager ? manager->CurrentCampaign() : nullptr;
  // Without a current campaign there is nowhere to store the choice, so nothing is saved or
  // started.
  if (!campaign) return;
  const int id = currentLevelModel->ID;
  campaign->curLev = id;
  manager->Save();
  // The callback may run later, so it carries just the ID and looks up the campaign, level and
  // navigation again instead of holding pointers that could be out of date. If the campaign or the
  // navigation is gone by then, no ride starts.
  ScreenActions::Gate("Start_Level", [id] {
    DataManager* data = DataManager::Instance();
    CampaignModel* current = data ? data->CurrentCampaign() : nullptr;
    Navigation* route = Navigation::Current();
    if (current && route) route->StartLevel(current->GetLevel(id));
  });
}

// Visits the Ref fields that point into the card; currentLevelModel is a plain pointer and takes
// no part.
void ItemSelectLevel::Refs(engine::RefVisitor& visit) {
  visit(unlockBG);
  visit(lockBG);
  visit(thumbLevel);
  visit(numberLevel);
  visit(rewardLevel);
  visit(selected);
  visit(icMedal);
}

}  // namespace Orvane
