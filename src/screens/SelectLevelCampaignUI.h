#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Orvane {

// The levels of the current campaign (career campaigns and the time-trial campaign), made afresh
// at each show and scrolled to the last unlocked one.
class SelectLevelCampaignUI : public engine::ComponentOf<SelectLevelCampaignUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SelectLevelCampaignUI";
  static constexpr float kCardGrow = 0.3f;
  static constexpr float kCardStagger = 0.05f;
  static constexpr float kEdgeNudge = 0.1f;
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::GameObject> ItemHolder, ItemPrefab;
  int m_currentLevel = 1;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::GridLayoutGroup> gridLayout;
  std::vector<engine::Ref<engine::GameObject>> listItem;
  engine::Ref<engine::Button> btnBack, btnHome;

  // The scroll position that brings card `point` of `count` into view: 0 for the first card and
  // for a list no wider than its view, else the card's share of the scrollable width, nudged
  // 0.1 toward the end for the last card and 0.1 back for the others.
  static float ScrollRatio(float targetX, float holderWidth, float viewportWidth, size_t point, size_t count);

  void InitLevel(int currentLevel);
  void AnimShowLevels();
  void ScrollToHorizontal(engine::RectTransform& target, size_t point);
  void OnBack();
  void OnHome();
  void OnDisable() override;

 protected:
  void SetupButtons() override;
  void ShowStart() override;

 private:
  void DestroyLevels();
};

}  // namespace Orvane
