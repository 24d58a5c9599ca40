/*
 * Builds a card for each level of the current campaign by cloning a template, scrolls to the last
 * unlocked one and grows the cards in. The clones live only for one showing: going back, going
 * home or being disabled destroys them, and InitLevel clears any that remain before it builds
 * anew. listItem follows the order of the campaign's levels, so an index into it serves as the
 * card's scroll point.
 */
#include "screens/SelectLevelCampaignUI.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Canvas.h"
#include "screens/ItemSelectLevel.h"
#include "screens/ScreenButtons.h"
#include "screens/ScreenTweens.h"
#include "screens/SelectCampaignUI.h"
#include "screens/SelectModeUI.h"

namespace Orvane {

float SelectLevelCampaignUI::ScrollRatio(float targetX, float holderWidth, float viewportWidth, size_t point,
                                         size_t count) {
  const float scrollable = holderWidth - viewportWidth;
  // The first card needs no scrolling, nor does content that fits the viewport; this also keeps
  // the division below away from zero.
  if (point == 0 || scrollable <= 0) return 0;
  // With the card at 600, a holder 2000 wide and a viewport of 800, the way to scroll is 1200 and
  // the ratio 0.5. The sign of the position is ignored.
  const float ratio = std::clamp(std::fabs(targetX) / scrollable, 0.0f, 1.0f);
  // The last card is nudged forward and the others back. This comes after the clamp, so the result
  // can lie outside 0..1.
  return ratio + (point + 1 == count ? kEdgeNudge : -kEdgeNudge);
}

void SelectLevelCampaignUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnBack.Get(), this, &SelectLevelCampaignUI::OnBack);
  ScreenButtons::OnClick(btnHome.Get(), this, &SelectLevelCampaignUI::OnHome);
}

void SelectLevelCampaignUI::ShowStart() {
  PopupBase::ShowStart();
  DataManager* manager = data();
  const CampaignModel* campaign = manager ? manager->CurrentCampaign() : nullptr;
  InitLevel(campaign ? campaign->curLev : 1);
  AnimShowLevels();
}

void SelectLevelCampaignUI::InitLevel(int currentLevel) {
  m_currentLevel = currentLevel;
  DataManager* manager = data();
  CampaignModel* campaign = manager ? manager->CurrentCampaign() : nullptr;
  // Leaves before the old cards are destroyed, so a failed call changes nothing but
  // m_currentLevel.
  if (!campaign || !ItemHolder || !ItemPrefab) return;
  DestroyLevels();
  int target = -1;
  for (const LevelModel& level : campaign->levels) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*ItemPrefab, ItemHolder.Get());
    copy->SetName("Level" + std::to_string(level.ID));  // "SelectLevelCampaignUI/.../Level2" in scripts
    copy->SetActive(true);
    auto* card = copy->AddComponent<ItemSelectLevel>();
    card->BindParts();
    card->SetData(level, m_currentLevel);
    // Read before the card is added, so size() is this card's own index. Later unlocked levels
    // overwrite it: with levels 1 to 3 of 5 unlocked, target ends at 2.
    if (level.Unlock) target = static_cast<int>(listItem.size());
    listItem.emplace_back(copy);
  }
  // Still -1 when no level is unlocked; the scroll position is then left alone.
  if (target >= 0) {
    if (auto* rect = listItem[static_cast<size_t>(target)]->GetComponent<engine::RectTransform>()) {
      ScrollToHorizontal(*rect, static_cast<size_t>(target));
    }
  }
}

void SelectLevelCampaignUI::AnimShowLevels() {
  for (size_t i = 0; i < listItem.size(); ++i) {
    const engine::Ref<engine::GameObject>& card = listItem[i];
    if (!card) continue;
    card->transform().localScale = {0, 0, 0};
    // The delay grows with the index, so the cards appear one after another. InitLevel has
    // normally just created them, so there is no earlier tween to kill.
    ScreenTweens::Scale(card, 1, kCardGrow, card.Get()).SetDelay(static_cast<float>(i) * kCardStagger);
  }
}

void SelectLevelCampaignUI::ScrollToHorizontal(engine::RectTransform& target, size_t point) {
  // The clones have only just been added, so the layout must be brought up to date before
  // positions and sizes are read from it.
  engine::Canvas::ForceUpdateCanvases();
  if (!scrollRect || !ItemHolder) return;
  auto* holder = ItemHolder->GetComponent<engine::RectTransform>();
  // Without a viewport of its own, the scroll view's own rectangle counts as the visible area.
  engine::RectTransform* viewport =
      scrollRect->viewport ? scrollRect->viewport.Get() : scrollRect->GetComponent<engine::RectTransform>();
  if (!holder || !viewport) return;
  scrollRect->SetHorizontalNormalizedPosition(
      ScrollRatio(target.anchoredPosition().x, holder->size().x, viewport->size().x, point, listItem.size()));
}

void SelectLevelCampaignUI::OnBack() {
  UIManager* ui = UIManager::Instance();
  DataManager* manager = data();
  // Time trial goes back to the mode choice, any other mode to the campaign cards.
  if (ui && manager && manager->playerModel().currentMode == static_cast<int>(MODE_TYPE::TIME_TRIAL)) {
    ui->ShowPopup<SelectModeUI>();
  } else if (ui) {
    ui->ShowPopup<SelectCampaignUI>();
  }
  DestroyLevels();
}

void SelectLevelCampaignUI::OnHome() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowGarage();
  DestroyLevels();
}

void SelectLevelCampaignUI::OnDisable() {
  PopupBase::OnDisable();
  // After OnBack or OnHome the list is already empty and this does nothing.
  DestroyLevels();
}

void SelectLevelCampaignUI::DestroyLevels() {
  for (const auto& card : listItem) {
    if (card) engine::GameObject::Destroy(card.Get());
  }
  // Emptied together with the objects, so indices start at 0 for the next build.
  listItem.clear();
}

void SelectLevelCampaignUI::BindParts(const ScreenParts& parts) {
  scrollRect = parts.Get<engine::ScrollRect>("Levels");
  ItemHolder = parts.Object("Levels/Viewport/Content");
  if (ItemHolder) gridLayout = ItemHolder->GetComponent<engine::GridLayoutGroup>();
  // InitLevel clones this object and activates each copy; the template itself is never made a
  // card.
  ItemPrefab = parts.Object("ItemPrefab");
  btnBack = parts.Get<engine::Button>("btnBack");
  btnHome = parts.Get<engine::Button>("btnHome");
}

}  // namespace Orvane
