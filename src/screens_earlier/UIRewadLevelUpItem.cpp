/*
 * Binds a reward row to its Icon and Value children and writes a reward into them; BindParts has
 * to run before SetUp, which skips an icon that is not bound.
 */
#include "screens_earlier/UIRewadLevelUpItem.h"

#include "core/data/RewardModel.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

void UIRewadLevelUpItem::BindParts() {
  // A child that is not found leaves its reference unchanged.
  if (engine::GameObject* icon = gameObject()->FindChild("Icon")) Icon = icon->GetComponent<engine::Image>();
  if (engine::GameObject* value = gameObject()->FindChild("Value")) Value = value->GetComponent<engine::Text>();
}

void UIRewadLevelUpItem::SetUp(const RewardModel& reward) {
  if (Icon) Icon->sprite = reward.Icon;
  EarlierUi::SetText(Value.Get(), "+" + std::to_string(reward.Value));
}

}  // namespace Orvane
