/*
 * Shows the campaign cards and records the player's choice. BindParts creates the card components
 * from the kCards table, and each showing hands them the current campaign and replays their
 * entrance. A choice is written to the current mode's model before the level screen opens, because
 * that screen asks DataManager for the current campaign as it starts to show.
 */
#include "screens/SelectCampaignUI.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "screens/ItemSelectCampaign.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenTweens.h"
#include "screens/SelectLevelCampaignUI.h"
#include "screens/SelectModeUI.h"

namespace Orvane {

namespace {

struct Card {
  // Also the card's object name under "Campaigns/" in the layout, for example "Campaigns/Dust".
  const char* name;
  CAMPAIGN_MODE_TYPE campaign;
  // Handed to the card as its unlockCampagin value.
  int medals;
};
constexpr Card kCards[] = {{"Liberty", CAMPAIGN_MODE_TYPE::LIBERTY, 0},
                           {"Dust", CAMPAIGN_MODE_TYPE::DUST, 10},
                           {"Midnight", CAMPAIGN_MODE_TYPE::MIDNIGHT, 20},
                           {"Aspen", CAMPAIGN_MODE_TYPE::ASPEN, 30}};

constexpr float kCardGrow = 0.3f;
// Delay added per card: the fourth starts after 0.3 s and is done at 0.6 s.
constexpr float kCardStagger = 0.1f;

}  // namespace

void SelectCampaignUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnBack.Get(), this, &SelectCampaignUI::OnBack);
}

void SelectCampaignUI::ShowStart() {
  PopupBase::ShowStart();
  DataManager* manager = data();
  // Without a manager or mode the previous value stays.
  if (const ModeModel* mode = manager ? manager->CurrentModeModel() : nullptr) curretCampaign = mode->curCampaign;
  InitData();
  AnimShowBtn();
}

void SelectCampaignUI::InitData() {
  for (const auto& card : itemSelectCampaign) {
    if (card) card->SetData(curretCampaign);
  }
}

void SelectCampaignUI::AnimShowBtn() {
  for (size_t i = 0; i < itemSelectCampaign.size(); ++i) {
    if (!itemSelectCampaign[i]) continue;
    engine::Ref<engine::GameObject> card(itemSelectCampaign[i]->gameObject());
    // Each card owns its tween, so reopening the screen mid-entrance drops the old growth before a
    // new one starts.
    ScreenTweens::Kill(card.Get());
    // Set at once, since a delayed card would otherwise stand at its old size until its turn.
    card->transform().localScale = {0, 0, 0};
    ScreenTweens::Scale(card, 1, kCardGrow, card.Get())
        .SetEase(engine::Ease::OutBack)
        .SetDelay(static_cast<float>(i) * kCardStagger);
  }
}

void SelectCampaignUI::OnSelectCampaignMode(int campaignMode) {
  DataManager* manager = data();
  if (ModeModel* mode = manager ? manager->CurrentModeModel() : nullptr) mode->curCampaign = campaignMode;
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectLevelCampaignUI>();
}

void SelectCampaignUI::OnBack() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectModeUI>();
}

void SelectCampaignUI::BindParts(const ScreenParts& parts) {
  btnBack = parts.Get<engine::Button>("btnBack");
  for (const Card& entry : kCards) {
    const std::string path = std::string("Campaigns/") + entry.name;
    engine::GameObject* object = parts.Object(path);
    // A card absent from the layout is skipped, so positions in itemSelectCampaign can differ from
    // those in kCards and the entrance delays close up.
    if (!object) continue;
    auto* card = object->AddComponent<ItemSelectCampaign>();
    card->campaignMode = static_cast<int>(entry.campaign);
    card->unlockCampagin = entry.medals;
    card->screen = this;
    card->btnSelectCampaign = object->GetComponent<engine::Button>();
    // The same object is fetched twice: as an object here and for its animation on the next line.
    card->icLock = parts.Object(path + "/icLock");
    card->animIconLock = parts.Get<engine::TweenAnimation>(path + "/icLock");
    card->selected = parts.Object(path + "/selected");
    card->targetLevel = parts.Get<engine::Text>(path + "/targetLevel");
    card->txtRequire = parts.Get<engine::Text>(path + "/Require/txtRequire");
    card->numberMedal = parts.Get<engine::Text>(path + "/numberMedal");
    card->bgLock = parts.Get<engine::Image>(path + "/bgLock");
    card->Lock = parts.Object(path + "/bgLock/Lock");
    itemSelectCampaign.emplace_back(card);
  }
}

}  // namespace Orvane
