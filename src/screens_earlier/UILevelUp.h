#pragma once
#include <deque>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ride/progression/ILevelUpAnnouncer.h"

namespace Orvane {

// The earlier level-up popup: the level's rewards, then one queued panel per claim press (an
// unlocked feature, theme or bike, a bonus); the press that finds the queue empty closes it and
// frees the result popup's buttons.
class UILevelUp : public engine::ComponentOf<UILevelUp, PopupBase>, public ILevelUpAnnouncer {
 public:
  static constexpr const char* kLayout = "UILevelUp";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Button> btnClaimLvUp;
  engine::Ref<engine::GameObject> RewardList;
  engine::Ref<engine::GameObject> UiRewardPrefab;
  engine::Ref<engine::Text> txtFeatureName;
  engine::Ref<engine::Image> thumbF1;
  engine::Ref<engine::Image> thumbF2;
  engine::Ref<engine::Button> btnClaimFeature;
  engine::Ref<engine::Text> txtThemeName;
  engine::Ref<engine::Image> thumbT1;
  engine::Ref<engine::Image> thumbT2;
  engine::Ref<engine::Button> btnClaimTheme;
  engine::Ref<engine::Text> txtBikeName;
  engine::Ref<engine::Image> imgBikeThumb;
  engine::Ref<engine::Button> btnClaimBike;
  engine::Ref<engine::Text> txtBonus;
  engine::Ref<engine::Button> btnClaimBonus;
  engine::Ref<engine::GameObject> LevelUp;
  engine::Ref<engine::GameObject> UnlockFeature;
  engine::Ref<engine::GameObject> UnlockTheme;
  engine::Ref<engine::GameObject> UnlockBike;
  engine::Ref<engine::GameObject> BonusReward;
  int yShow = -480;
  int yHide = 420;
  // The level on show (its Id), 0 before SetUpUi.
  int curLev = 0;
  std::deque<engine::Ref<engine::GameObject>> unlockList;
  engine::Ref<engine::GameObject> prev;

  // Shows the level's rewards and grants them once.
  void SetUpUi(int lvId);
  void OnClaim();
  void OnNext();
  void ShowUiPart(engine::GameObject* panel, float time);
  void HideUiPart(engine::GameObject* panel, float time);
  void SetFeature(const std::string& text1, const std::string& text2, const std::string& img1,
                  const std::string& img2) override;
  void SetTheme(const std::string& text1, const std::string& text2, const std::string& img1,
                const std::string& img2) override;
  void SetBike(const BikeModel& bike) override;
  void SetBonus(int gold);
  bool HasQueuedPanels() const { return !unlockList.empty(); }

  void Refs(engine::RefVisitor& visit) override;

  static constexpr float kSlideSeconds = 0.5f;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  void Queue(engine::GameObject* panel);
};

}  // namespace Orvane
