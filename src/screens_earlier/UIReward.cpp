/*
 * Shows one prize and accepts a single claim for it. SetUp stores the prize and opens the claim;
 * OnClaim closes it, passes certain kinds on and hides the popup. SetUp has to run for each prize,
 * because the claim is closed at the start and after each use.
 */
#include "screens_earlier/UIReward.h"

#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UISpin.h"

namespace Orvane {

namespace {

constexpr float kThumbScale = 0.9f;

}  // namespace

void UIReward::BindParts(const ScreenParts& parts) {
  btnClaim = parts.Get<engine::Button>("Panel/btnClaim");
  Value = parts.Get<engine::Text>("Panel/Value");
  Thumb = parts.Get<engine::Image>("Panel/Thumb");
  ValueThumb = parts.Get<engine::Image>("Panel/ValueThumb");
}

void UIReward::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnClaim.Get(), this, [this] { OnClaim(); });
}

void UIReward::SetUp(const RewardModel& reward) {
  curReward = reward;
  claimable_ = true;
  EarlierUi::SetText(Value.Get(), "+" + std::to_string(reward.Value));
  if (Thumb) {
    Thumb->sprite = reward.Thumb;
    Thumb->SetNativeSize();
    // The scale comes on top of the native size, so a picture 200 wide is drawn 180 wide.
    Thumb->transform().localScale = {kThumbScale, kThumbScale, 1};
  }
  if (ValueThumb) {
    ValueThumb->sprite = reward.Icon;
    ValueThumb->SetNativeSize();
  }
}

void UIReward::OnClaim() {
  if (!claimable_) return;
  // Cleared before any other step, so a second press while the popup is going away finds the claim
  // closed.
  claimable_ = false;
  UIManager* ui = UIManager::Instance();
  const bool rewardManagerPays = curReward.Type == REWARD_TYPE::CASH || curReward.Type == REWARD_TYPE::GOLD ||
                                 curReward.Type == REWARD_TYPE::BIKE || curReward.Type == REWARD_TYPE::NONE;
  if (ui && !rewardManagerPays) ui->ShowReward(curReward);
  // The wheel gets its buttons back for every kind of prize, not just for those passed on above.
  if (UISpin* wheel = ui ? ui->GetUI<UISpin>() : nullptr) wheel->ButtonInteract(true);
  Hide();
}

void UIReward::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnClaim);
  visit(Value);
  visit(Thumb);
  visit(ValueThumb);
}

}  // namespace Orvane
