/*
 * Shows one calendar day: its name, amount, picture and a marker for taken or current. BindParts
 * must run before SetUp, and SetClaimToday after it, since SetUp sets both markers again from the
 * day numbers.
 */
#include "screens_earlier/UIDailyRItem.h"

#include "core/data/RewardModel.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

void UIDailyRItem::BindParts(engine::GameObject& row) {
  auto find = [&row](const char* path) { return row.FindChild(path); };
  if (engine::GameObject* name = find("Name")) Name = name->GetComponent<engine::Text>();
  if (engine::GameObject* value = find("Value")) Value = value->GetComponent<engine::Text>();
  if (engine::GameObject* thumb = find("Thumb")) Thumb = thumb->GetComponent<engine::Image>();
  Tick = find("Tick");
  Today = find("Today");
}

void UIDailyRItem::Refs(engine::RefVisitor& visit) {
  visit(Name);
  visit(Value);
  visit(Thumb);
  visit(Tick);
  visit(Today);
}

void UIDailyRItem::SetUp(const RewardModel& reward, int curDay, const std::string& bikeThumb) {
  const bool bike = reward.Type == REWARD_TYPE::BIKE;
  EarlierUi::SetText(Name.Get(), reward.Name);
  EarlierUi::SetText(Value.Get(), "+" + std::to_string(reward.Value));
  if (Value) Value->gameObject()->SetActive(!bike);
  // With curDay 3, rewards 1 and 2 get the tick, 3 gets the Today marker and later ones get
  // neither.
  EarlierUi::SetActive(Tick.Get(), reward.ID < curDay);
  EarlierUi::SetActive(Today.Get(), reward.ID == curDay);
  if (!Thumb) return;
  Thumb->sprite = bike ? bikeThumb : reward.Thumb;
  // The native size follows the sprite, so the sprite is set first. The scale is written for
  // ordinary rewards too, so a row that showed a bike returns to full size.
  Thumb->SetNativeSize();
  const float scale = bike ? kBikeThumbScale : 1.0f;
  Thumb->transform().localScale = {scale, scale, 1};
}

void UIDailyRItem::SetClaimToday() {
  EarlierUi::SetActive(Today.Get(), false);
  EarlierUi::SetActive(Tick.Get(), true);
}

}  // namespace Orvane
