#pragma once
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"

namespace Orvane {

class SelectCampaignUI;

// One campaign card: its progress and medals when open, its requirement when locked, and a lock
// that opens with an animation the first time the player taps an opened campaign.
class ItemSelectCampaign : public engine::ComponentOf<ItemSelectCampaign> {
 public:
  static constexpr float kLockScaleSeconds = 0.5f;
  static constexpr float kLockFadeSeconds = 1;

  int campaignMode = 0;
  int unlockCampagin = 0;
  engine::Ref<engine::GameObject> icLock, selected;
  engine::Ref<engine::Text> targetLevel, txtRequire, numberMedal;
  engine::Ref<engine::Button> btnSelectCampaign;
  engine::Ref<engine::TweenAnimation> animIconLock;
  engine::Ref<engine::Image> bgLock;
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<SelectCampaignUI> screen;

  void SetData(int currentCampaginMode);
  void OnSelectCampaign();
  void Refs(engine::RefVisitor& visit) override;

 private:
  void SetUnlocked();
  void SetLocked();
  void ShowLock(bool shown, bool animate);
  // The player's "opened once" flag of this campaign; null for campaigns without one.
  bool* OpenedFlag() const;
};

}  // namespace Orvane
