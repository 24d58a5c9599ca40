#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/data/RewardData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

// The daily spin: a strip of reward cards that scrolls for 2 s and stops with the drawn reward
// under the marker; the receive screen grants it. One free spin a day, then a rewarded ad per
// spin; the very first spin gives a glove. The free spin counts as used only once its prize is
// handed over, so a spin cut short by hiding the screen loses nothing.
class SpinUI : public engine::ComponentOf<SpinUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SpinUI";
  static constexpr float kSpeed = 6000;
  static constexpr float kMoveSeconds = 2;
  static constexpr float kMarkerX = 1110;

  engine::Ref<engine::Button> btnSpin;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Button> btnInfoSpin;
  engine::Ref<engine::GameObject> SpinReward;
  // The card template, kept outside the screen (it holds a SpinItem).
  std::unique_ptr<engine::GameObject> SpinItemPrefab;
  engine::Ref<engine::Animator> SpinAnim;
  // The wheel's rewards, in strip order: a working copy that the first-spin and owned-bike rules
  // change for the rest of the run.
  std::optional<RewardData> spinData;
  bool isSpinning = false;
  engine::RoutineHandle movementCoroutine;
  int rewwardID = 0;
  std::vector<engine::Ref<engine::RectTransform>> spinItems;
  float itemWidth = 444;
  int itemCount = 8;
  float itemY = -225;
  float centerX = 222;
  // The draw's random source.
  engine::Random* random = &engine::Random::Shared();

  void BindParts(const ScreenParts& parts) override;
  void OnDestroy() override;

  void UpdateBtn();
  void ButtonInteract(bool active);
  void OnSpin();
  void BtnAdsSpinClick();
  void OnAdsSpin() { StartSpin(); }
  void OnClickInfoSpin();
  void StartSpin();
  int RandomReward();
  // The record whose ID is rewwardID, or null.
  const RewardModel* GetSelectedReward() const;
  void StopSpin();
  void OnClose();
  float GetTotalRewardRate() const;
  void LogRewardRates() const;
  // Validates the data, applies the first-spin and owned-bike rules and rebuilds the cards.
  void InitItemSpin();

  // The index the weighted walk picks for r: the first record whose running weight sum reaches r,
  // else the last.
  static size_t PickByWeight(const std::vector<RewardModel>& records, float r);

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void HideStart() override;
  void SetupButtons() override;

 private:
  bool ValidData() const;
  void BuildCards();
  // The first record of type from, made type to; false when there is none.
  bool ChangeFirst(REWARD_TYPE from, REWARD_TYPE to);
  engine::Routine Spin();
  engine::Routine StopAndAward();
  // Cards that went past the left edge join the strip's right end.
  void Wrap(bool withSound);
  RewardModel* Record(size_t index);
  void KillCardTweens();

  // The spin under way is today's free one (used up when its prize is handed over).
  bool freeSpinRunning_ = false;
};

}  // namespace Orvane
